#include <gtest/gtest.h>

#include "common/dreiwege.h"
#include "testsupport/utf8.h"

using namespace kronel;
using test::L;

namespace {

// The merged list: the lines of mein that stay, then those taken from fremd.
QStringList Ergebnis(const QStringList& basis, const QStringList& mein, const QStringList& fremd,
                     DreiwegeErgebnis* e = nullptr) {
    auto text = [](const QStringList& zeilen) {
        QByteArray t;
        for (const QString& z : zeilen) {
            t += z.toLatin1() + "\r\n";
        }
        return t;
    };
    const QByteArray b = text(basis);
    const QByteArray m = text(mein);
    const QByteArray f = text(fremd);
    // Lines that share their first letter are versions of one line.
    const DreiwegeErgebnis r = DreiwegeZusammenfuehren(
        ZeilenVon(b), ZeilenVon(m), ZeilenVon(f),
        [](QByteArrayView z) { return QList<QByteArray>{z.first(1).toByteArray()}; });
    QStringList zeilen;
    for (qsizetype i = 0; i < mein.size(); ++i) {
        if (r.meinBleibt[static_cast<size_t>(i)]) {
            zeilen.append(mein[i]);
        }
    }
    for (const qsizetype i : r.fremdDazu) {
        zeilen.append(fremd[i]);
    }
    if (e != nullptr) {
        *e = r;
    }
    return zeilen;
}

}  // namespace

// What one side alone added, deleted or changed follows that side.
TEST(Dreiwege, EineSeiteAllein) {
    const QStringList b{L("a"), L("b"), L("c")};
    DreiwegeErgebnis e;
    EXPECT_EQ(Ergebnis(b, b, {L("a"), L("b"), L("c"), L("d")}, &e),
              (QStringList{L("a"), L("b"), L("c"), L("d")}));
    EXPECT_EQ(e.uebernommen, 1);
    EXPECT_EQ(Ergebnis(b, b, {L("a"), L("c")}, &e), (QStringList{L("a"), L("c")}));
    EXPECT_EQ(e.entfernt, 1);
    EXPECT_EQ(Ergebnis(b, {L("a"), L("c")}, b), (QStringList{L("a"), L("c")}));
    EXPECT_EQ(Ergebnis(b, {L("a"), L("b2"), L("c")}, b), (QStringList{L("a"), L("b2"), L("c")}));
    EXPECT_EQ(Ergebnis(b, b, {L("a"), L("b2"), L("c")}, &e),
              (QStringList{L("a"), L("c"), L("b2")}));
    EXPECT_EQ(e.uebernommen, 1);
    EXPECT_EQ(e.entfernt, 1);
    EXPECT_EQ(e.doppelt, 0);
}

// Both did the same: once. Both changed one line each their own way: both
// versions stand and are counted; an unrelated new line is not.
TEST(Dreiwege, BeideSeiten) {
    const QStringList b{L("a"), L("b")};
    EXPECT_EQ(Ergebnis(b, {L("a"), L("b"), L("n")}, {L("a"), L("b"), L("n")}),
              (QStringList{L("a"), L("b"), L("n")}));
    EXPECT_EQ(Ergebnis(b, {L("a")}, {L("a")}), (QStringList{L("a")}));
    DreiwegeErgebnis e;
    EXPECT_EQ(Ergebnis(b, {L("a"), L("b1")}, {L("a"), L("b2"), L("x")}, &e),
              (QStringList{L("a"), L("b1"), L("b2"), L("x")}));
    EXPECT_EQ(e.doppelt, 1);
    EXPECT_EQ(e.uebernommen, 2);
    // Both deleted it and added something else: no two versions of it.
    Ergebnis(b, {L("a"), L("x")}, {L("a"), L("y")}, &e);
    EXPECT_EQ(e.doppelt, 0);
}

// Counts, not sets: copies stay copies; a copy on one side against a deletion
// on the other keeps the larger count, so nothing is lost.
TEST(Dreiwege, MehrfacheZeilen) {
    EXPECT_EQ(Ergebnis({L("a"), L("a")}, {L("a"), L("a")}, {L("a")}), (QStringList{L("a")}));
    EXPECT_EQ(Ergebnis({L("a")}, {L("a"), L("a")}, {L("a")}), (QStringList{L("a"), L("a")}));
    EXPECT_EQ(Ergebnis({L("a")}, {L("a"), L("a")}, {}), (QStringList{L("a"), L("a")}));
    EXPECT_EQ(Ergebnis({}, {L("a")}, {L("a"), L("a")}), (QStringList{L("a"), L("a")}));
    EXPECT_EQ(Ergebnis({}, {}, {}), QStringList{});
}
