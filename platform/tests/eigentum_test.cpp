#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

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

TEST(NurVomBenutzerAenderbar, PrueftDieDateiHinterDenVerknuepfungen) {
    QTemporaryDir tmp;
    const QString zu = tmp.path() + QStringLiteral("/zu");
    const QString offen = tmp.path() + QStringLiteral("/offen");
    QDir().mkpath(zu);
    QDir().mkpath(offen);
    ::chmod(QFile::encodeName(zu).constData(), 0700);
    ::chmod(QFile::encodeName(offen).constData(), 0757);
    for (const QString& ordner : {zu, offen}) {
        QFile f(ordner + QStringLiteral("/Kronel.PlD"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ::chmod(QFile::encodeName(f.fileName()).constData(), 0644);
    }
    EXPECT_TRUE(NurVomBenutzerAenderbar(zu + QStringLiteral("/Kronel.PlD")));
    EXPECT_FALSE(NurVomBenutzerAenderbar(offen + QStringLiteral("/Kronel.PlD")));
    EXPECT_FALSE(NurVomBenutzerAenderbar(zu + QStringLiteral("/fehlt")));
    // A link in the open folder to the closed one's file, and the other way round.
    QFile::link(zu + QStringLiteral("/Kronel.PlD"), offen + QStringLiteral("/zu.PlD"));
    QFile::link(offen + QStringLiteral("/Kronel.PlD"), zu + QStringLiteral("/offen.PlD"));
    EXPECT_TRUE(NurVomBenutzerAenderbar(offen + QStringLiteral("/zu.PlD")));
    EXPECT_FALSE(NurVomBenutzerAenderbar(zu + QStringLiteral("/offen.PlD")));
}
