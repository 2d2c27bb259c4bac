#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <utility>

#include "platform/dateien.h"
#include "platform/eigentum.h"

using namespace kronel;

namespace {

Eigentum Mein(unsigned rechte, bool gruppeEigen = false) {
    return {true, gruppeEigen, rechte};
}

}  // namespace

TEST(NurVomBenutzerAenderbar, EntscheidetNachBesitzUndRechten) {
    // A closed folder protects any file in it; otherwise no one else may write either.
    EXPECT_TRUE(NurVomBenutzerAenderbar(Mein(0700), Mein(0666)));
    EXPECT_TRUE(NurVomBenutzerAenderbar(Mein(0755), Mein(0644)));
    EXPECT_FALSE(NurVomBenutzerAenderbar(Mein(0701), Mein(0666)));
    EXPECT_FALSE(NurVomBenutzerAenderbar(Mein(0775), Mein(0644)));
    EXPECT_FALSE(NurVomBenutzerAenderbar(Mein(0755), Mein(0664)));
    // A group of the user's own name without another member counts as the user.
    EXPECT_TRUE(NurVomBenutzerAenderbar(Mein(0770, true), Mein(0666)));
    EXPECT_TRUE(NurVomBenutzerAenderbar(Mein(0775, true), Mein(0664, true)));
    EXPECT_FALSE(NurVomBenutzerAenderbar(Mein(0775, true), Mein(0664)));
    EXPECT_FALSE(NurVomBenutzerAenderbar(Mein(0777, true), Mein(0600)));
    // Someone else's folder or file: never, however closed.
    EXPECT_FALSE(NurVomBenutzerAenderbar(Eigentum{false, false, 0700}, Mein(0600)));
    EXPECT_FALSE(NurVomBenutzerAenderbar(Mein(0700), Eigentum{false, false, 0600}));
}

// Decided on the descriptors the file was read through.
bool Geschuetzt(const QString& pfad) {
    Herkunft h;
    return DateiStueckweiseLesen(
               pfad, [](QByteArrayView) {}, &h) &&
           NurVomBenutzerAenderbar(h.ordner, h.datei);
}

TEST(NurVomBenutzerAenderbar, PrueftDieDateiHinterDenVerknuepfungen) {
    QTemporaryDir tmp;
    const QString zu = tmp.path() + QStringLiteral("/zu/Kronel.PlD");
    const QString offen = tmp.path() + QStringLiteral("/offen/Kronel.PlD");
    for (const auto& [datei, rechte] : {std::pair{zu, 0700}, std::pair{offen, 0757}}) {
        QDir().mkpath(QFileInfo(datei).path());
        ::chmod(QFile::encodeName(QFileInfo(datei).path()).constData(), rechte);
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                         QFile::ReadOther);
    }
    EXPECT_TRUE(Geschuetzt(zu));
    EXPECT_FALSE(Geschuetzt(offen));
    EXPECT_FALSE(Geschuetzt(zu + QStringLiteral(".fehlt")));
    // A link in the open folder to the closed one's file, and the other way round.
    QFile::link(zu, offen + QStringLiteral(".zu"));
    QFile::link(offen, zu + QStringLiteral(".offen"));
    EXPECT_TRUE(Geschuetzt(offen + QStringLiteral(".zu")));
    EXPECT_FALSE(Geschuetzt(zu + QStringLiteral(".offen")));
}
