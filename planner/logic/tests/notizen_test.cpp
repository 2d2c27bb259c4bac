#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <optional>

#include "planner/notizen.h"
#include "planner/sonderzeichen.h"
#include "platform/dateien.h"
#include "platform/dienste.h"
#include "testsupport/sonderdateien.h"
#include "testsupport/testsupport.h"
#include "testsupport/utf8.h"

using namespace kronel;

namespace {

using test::L;

class NotizenTest : public ::testing::Test {
protected:
    QString datei() const { return umgebung.daten() + L("/Kronel.Txt"); }
    void laden(const QByteArray& inhalt) {
        umgebung.schreiben(datei(), inhalt);
        liste.Laden(datei());
    }

    test::TestUmgebung umgebung;
    NotizenListe liste;
};

}  // namespace

TEST_F(NotizenTest, LeereDateiWirdAusDerKuerzellisteGefuellt) {
    umgebung.schreiben(umgebung.programm() + L("/KUERZEL.LST"),
                       "mfg\tMit freundlichen Gr\xfc\xdf"
                       "en\r\nohne Tabulator\r\n");
    laden("");
    EXPECT_EQ(liste.Zeilen(), QStringList({L("Mit freundlichen Grüßen")}));
    EXPECT_EQ(liste.Markiert(), 0);
    // an existing notes file wins, its empty line included
    laden("b\r\n\r\nA\r\n");
    EXPECT_EQ(liste.Zeilen(), QStringList({L(""), L("A"), L("b")}));
}

TEST_F(NotizenTest, AufnehmenUndLoeschen) {
    laden("Gleich\r\nZebra\r\nAnfang\r\n");
    liste.Aufnehmen(L("Gleich"));
    EXPECT_EQ(liste.Zeilen(), QStringList({L("Anfang"), L("Gleich"), L("Gleich"), L("Zebra")}));
    EXPECT_EQ(liste.Markiert(), 2);  // the later of the equal lines
    EXPECT_EQ(liste.Position(), L("3/4"));
    liste.Aufnehmen({});
    EXPECT_EQ(liste.Zeilen().size(), 4);

    liste.Markieren(3);
    liste.Loeschen();
    EXPECT_EQ(liste.Markiert(), 2);  // the new last line
    liste.Markieren(-1);
    liste.Loeschen();  // without a selection: nothing
    EXPECT_EQ(liste.Zeilen().size(), 3);
    EXPECT_FALSE(liste.LoeschenFrei());
    EXPECT_FALSE(liste.EinfuegenFrei());

    laden("nur\r\n");
    liste.Loeschen();
    EXPECT_TRUE(liste.Zeilen().isEmpty());
    EXPECT_EQ(liste.Markiert(), -1);
}

TEST_F(NotizenTest, SpeichernLaesstDieDateiBeiLeererListeUndInAdressenStehen) {
    laden("alt\r\n");
    liste.Aufnehmen(L("Grüße"));
    EXPECT_TRUE(liste.Speichern(datei(), true).ok());  // read-only: nothing written
    EXPECT_EQ(umgebung.lesen(datei()), "alt\r\n");
    EXPECT_TRUE(liste.Speichern(datei(), false).ok());
    EXPECT_EQ(umgebung.lesen(datei()),
              "alt\r\nGr\xfc\xdf"
              "e\r\n");

    liste.Loeschen();
    liste.Loeschen();
    EXPECT_TRUE(liste.Speichern(datei(), false).ok());
    EXPECT_EQ(umgebung.lesen(datei()),
              "alt\r\nGr\xfc\xdf"
              "e\r\n");

    umgebung.schreiben(umgebung.daten() + L("/buch.dat"), "1\tMaier\tEva\t\t\t\t\t040 123\r\n");
    liste.Aufnehmen(L("neu"));
    liste.AdressbuchLaden(umgebung.daten() + L("/buch.dat"));
    EXPECT_EQ(liste.Zeilen(), QStringList({L("Maier, Eva - 040 123")}));
    EXPECT_EQ(liste.Position(), L("Suchtext"));
    EXPECT_TRUE(liste.Speichern(datei(), false).ok());
    EXPECT_EQ(umgebung.lesen(datei()),
              "alt\r\nGr\xfc\xdf"
              "e\r\n");
}

TEST_F(NotizenTest, SucheGehtReihumUndLaesstDieAuswahlStehen) {
    laden("anna\r\nbernd\r\nberta\r\n");
    liste.Markieren(1);
    liste.Suchen(L("B"));
    EXPECT_EQ(liste.Markiert(), 2);
    liste.Suchen(L("b"));
    EXPECT_EQ(liste.Markiert(), 1);  // round past anna
    liste.Suchen(L("x"));
    EXPECT_EQ(liste.Markiert(), 1);
    liste.Markieren(-1);
    liste.Suchen(L("x"));
    EXPECT_EQ(liste.Markiert(), 2);  // none found from no line: the last
    laden("allein\r\n");
    liste.Markieren(-1);
    liste.Suchen(L("x"));
    EXPECT_EQ(liste.Markiert(), 0);
}

TEST(Zeichensaetze, NamenUndGroessen) {
    const std::vector<Zeichensatz>& saetze = Zeichensaetze();
    ASSERT_EQ(saetze.size(), 6u);
    EXPECT_EQ(saetze[0].name, L("Alle"));
    EXPECT_EQ(saetze[0].zeichen.size(), 224);
    EXPECT_EQ(saetze[0].zeichen.front(), QChar(u' '));
    EXPECT_EQ(saetze[0].zeichen[0x80 - 32], QChar(0x20AC));  // the euro sign
    EXPECT_EQ(saetze[0].zeichen[0x81 - 32], QChar(0x81));    // no character there
    EXPECT_EQ(saetze[2].name, L("Dänisch"));
    EXPECT_EQ(saetze[2].zeichen.size(), 6);
    EXPECT_EQ(saetze[4].zeichen.size(), 24);
    EXPECT_EQ(saetze[4].zeichen.back(), QChar(u'~'));
}

TEST_F(NotizenTest, UnlesbareDateiWirdNichtUeberschrieben) {
    umgebung.schreiben(datei(), "alt\r\n");
    ASSERT_TRUE(QFile::setPermissions(datei(), QFileDevice::WriteOwner));
    // root reads every file: read as nobody, who cannot even enter the folder
    const bool root = geteuid() == 0;
    ASSERT_TRUE(!root || seteuid(65534) == 0);
    liste.Laden(datei());
    ASSERT_TRUE(!root || seteuid(0) == 0);
    liste.Aufnehmen(L("neu"));
    EXPECT_FALSE(liste.Speichern(datei(), false).ok());
    EXPECT_TRUE(liste.Speichern(datei(), true).ok());  // read-only: nothing to write anyway
    ASSERT_TRUE(QFile::setPermissions(datei(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(umgebung.lesen(datei()), "alt\r\n");
}

// A notes file that is a FIFO is named with its reason, without waiting for a
// writer; the list is not seeded as if there were no notes, and stays unsaved.
TEST_F(NotizenTest, UnlesbareDateiWirdGenanntUndNichtErsetzt) {
    umgebung.schreiben(umgebung.programm() + L("/Kuerzel.lst"), "mfg\tGruss\r\n");
    test::FifoAnlegen(datei());
    bool blockiert = false;
    test::OhneBlockieren(
        datei(), [&] { return (liste.Laden(datei()), 0); }, blockiert);
    EXPECT_FALSE(blockiert);
    ASSERT_TRUE(liste.Lesefehler());
    EXPECT_TRUE(liste.Lesefehler()->beschreibung.contains(L("»") + datei() +
                                                          L("« ist keine gewöhnliche Datei")));
    EXPECT_TRUE(liste.Zeilen().isEmpty());
    liste.Aufnehmen(L("neu"));
    const Status s = liste.Speichern(datei(), false);
    ASSERT_FALSE(s);
    EXPECT_TRUE(s.fehler().beschreibung.startsWith(L("»") + datei() + L("« konnte beim Öffnen")));
    EXPECT_FALSE(QFileInfo(datei()).isFile());
}

// Notes another program saved after the window read them: taken in line by
// line when the window writes its own (a note it deleted stays deleted); left
// as they are when the list is unchanged.
TEST_F(NotizenTest, FremdeNotizenWerdenUebernommen) {
    laden("alt\r\nbleibt\r\n");
    umgebung.schreiben(datei(), "bleibt\r\nfremd\r\n");
    EXPECT_TRUE(liste.Speichern(datei(), false).ok());
    EXPECT_EQ(umgebung.lesen(datei()), "bleibt\r\nfremd\r\n");
    liste.Aufnehmen(L("neu"));
    EXPECT_TRUE(liste.Speichern(datei(), false).ok());
    EXPECT_EQ(umgebung.lesen(datei()), "bleibt\r\nfremd\r\nneu\r\n");
    EXPECT_EQ(liste.Zeilen(), (QStringList{L("bleibt"), L("fremd"), L("neu")}));
    EXPECT_EQ(liste.Gewaehlt(), L("neu"));
    EXPECT_TRUE(QDir(umgebung.daten()).entryList({L("Kronel.Txt.2*")}).isEmpty());
    // Its own file again: the next save keeps nothing.
    liste.Aufnehmen(L("mehr"));
    EXPECT_TRUE(liste.Speichern(datei(), false).ok());
}

// Another program's notes cut off in their last line, or emptied, delete
// nothing here; notes it wrote in UTF-8 are the same notes, so one it deleted
// stays deleted and none stands twice.
TEST_F(NotizenTest, AbgeschnitteneLeereUndAndersKodierteNotizen) {
    const QByteArray eigene =
        "alt\r\nbleibt\r\n\xdc"
        "brig\r\n";
    for (const QByteArray& fremd : {QByteArray("bleibt\r\nfre"), QByteArray()}) {
        laden(eigene);
        umgebung.schreiben(datei(), fremd);
        liste.Aufnehmen(L("neu"));
        EXPECT_TRUE(liste.Speichern(datei(), false).ok());
        QStringList erwartet{L("alt"), L("bleibt"), L("neu"), L("Übrig")};
        if (!fremd.isEmpty()) {
            erwartet.insert(2, L("fre"));
        }
        EXPECT_EQ(liste.Zeilen(), erwartet) << fremd.constData();
    }
    laden(eigene);
    umgebung.schreiben(datei(),
                       "bleibt\n\xc3\x9c"
                       "brig\n");
    liste.Aufnehmen(L("neu"));
    EXPECT_TRUE(liste.Speichern(datei(), false).ok());
    EXPECT_EQ(liste.Zeilen(), (QStringList{L("bleibt"), L("neu"), L("Übrig")}));
}

// While another program holds the notes' lock the status line names it, and
// says "Bereit" once the save went on.
TEST_F(NotizenTest, WartenAufDieSperreWirdGezeigt) {
    laden("alt\r\n");
    std::optional<DateiSperre> andere(std::in_place, datei());
    QStringList status;
    liste.StatusSetzen([&](const QString& text) {
        status.append(text);
        EXPECT_EQ(umgebung.zeiger.aktuell(), Zeiger::Sanduhr);
        andere.reset();
    });
    liste.Aufnehmen(L("neu"));
    EXPECT_TRUE(liste.Speichern(datei(), false).ok());
    EXPECT_EQ(status, (QStringList{L("Ein anderes Programm hält »Kronel.Txt.lock« – warten …"),
                                   L("Bereit")}));
    EXPECT_EQ(umgebung.lesen(datei()), "alt\r\nneu\r\n");
}
