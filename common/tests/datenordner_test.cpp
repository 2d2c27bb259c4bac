#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/datenordner.h"
#include "testsupport/testsupport.h"
#include "testsupport/utf8.h"

using namespace kronel;
using test::L;

namespace {

class DatenordnerTest : public ::testing::Test {
protected:
    QString in(const QString& name) const { return umgebung.daten() + L("/") + name; }

    test::TestUmgebung umgebung;
    Datenordner daten{umgebung.daten()};
};

}  // namespace

TEST_F(DatenordnerTest, NamenImOrdnerInDerSchreibweiseAufDerPlatte) {
    EXPECT_EQ(daten.termine(), in(L("Kronel.PlD")));
    EXPECT_EQ(daten.sicherung(), in(L("Kronel.BAK")));
    EXPECT_EQ(daten.termineNeu(), in(L("Kronel.PlD.neu")));
    umgebung.schreiben(in(L("KRONEL.OLD")), "");
    EXPECT_EQ(daten.archiv(), in(L("KRONEL.OLD")));
    EXPECT_TRUE(Datenordner().termine().isEmpty());
}

TEST_F(DatenordnerTest, GehoertZumDatenordner) {
    // Every file of the programs there, in any case, with its lock, the
    // temporary file of its rewrite and the versions a save kept of it.
    for (const char* name :
         {"Kronel.PlD", "kronel.pld", "Kronel.BAK", "Kronel.Old", "Kronel.Txt", "Kronel.Rest",
          "Kronel.Dat", "Notizen.Txt", "NetWatch.Ini", "Kronel.PlD.neu", "Kronel.PlD.lock",
          "Kronel.Txt.lock", "Kronel.Old.lock", "NetWatch.Ini.lock", "Kronel.BAK.tmp-4711-0",
          "Kronel.PlD.20261213-101500", "Kronel.Txt.20261213-101500-12",
          "Kronel.PlD.20261213-101500.tmp-4711-3"}) {
        EXPECT_TRUE(daten.gehoert(in(L(name)))) << name;
    }
    // A file of the user's own, even one named like them, and theirs elsewhere.
    for (const char* name : {"KR261213.Txt", "Kronel.PlD.txt", "Kronel.PlD.2026", "Kronel.lock",
                             "Kronel.PlD.20261213-1015", "Kronel.PlD.tmp-x-1"}) {
        EXPECT_FALSE(daten.gehoert(in(L(name)))) << name;
    }
    EXPECT_FALSE(daten.gehoert(umgebung.programm() + L("/Kronel.PlD")));
    EXPECT_FALSE(Datenordner().gehoert(in(L("Kronel.PlD"))));
}

TEST_F(DatenordnerTest, GehoertAuchUeberEinenVerweis) {
    // A link elsewhere to the book, and the folder reached through a link.
    const QString verweis = umgebung.programm() + L("/mein.txt");
    ASSERT_TRUE(QFile::link(in(L("Kronel.PlD")), verweis));
    EXPECT_TRUE(daten.gehoert(verweis));
    const QString ordnerVerweis = umgebung.programm() + L("/daten");
    ASSERT_TRUE(QFile::link(umgebung.daten(), ordnerVerweis));
    EXPECT_TRUE(daten.gehoert(ordnerVerweis + L("/Kronel.Old.lock")));
    EXPECT_TRUE(Datenordner(ordnerVerweis).gehoert(in(L("Kronel.Txt"))));
}
