#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "book/termindatei.h"
#include "common/datenpfade.h"
#include "common/einstellungen.h"
#include "common/modul.h"
#include "platform/text.h"
#include "reminder/erinnerung.h"
#include "termine.h"
#include "testsupport/sonderdateien.h"
#include "testsupport/testsupport.h"
#include "testsupport/utf8.h"

using namespace kronel;

namespace {

using test::L;

using test::Termin;

class Fenster final : public ErinnerungsAnzeige {
public:
    void StatusZeigen(const QString& text) override { status.append(text); }
    void ProgrammEnde() override { ++beendet; }
    void BerichtZeigen(const QString& titel, const QString& text) override {
        berichtTitel = titel;
        berichte.append(text);
    }
    QStringList status;
    int beendet = 0;
    QString berichtTitel;
    QStringList berichte;
};

class Reminder : public ::testing::Test {
protected:
    Reminder() {
        IniSchreiben({}, L("Kronel"), L("DirData"), umgebung.daten());
        Datei({});
        logik.Daten = DatenPfadeSetzen(LeereTermindatei());
        Um(QDate(1999, 3, 12), 8, 0);
    }

    void Datei(const QStringList& termine, const char* kopf = "..Kronelin 8.010090") {
        QString text = L(kopf) + L("\r\n");
        for (const QString& t : termine) {
            text += t + L("\r\n");
        }
        umgebung.schreiben(umgebung.daten() + L("/Kronel.PlD"), NachCp1252(text));
    }
    void Um(QDate d, int h, int m, int s = 0) { umgebung.uhr.setzen(QDateTime(d, QTime(h, m, s))); }
    void Um(int h, int m, int s = 0) { Um(umgebung.uhr.heute(), h, m, s); }
    // Ticks every five seconds up to the given time.
    void TickenBis(int h, int m) {
        const QDateTime ende(umgebung.uhr.heute(), QTime(h, m));
        while (umgebung.uhr.jetzt() < ende) {
            umgebung.uhr.weiter(5);
            logik.Zeit_Timer();
        }
    }
    QString Archiv() const {
        return AusCp1252(umgebung.lesen(umgebung.daten() + L("/Kronel.Old")));
    }

    test::TestUmgebung umgebung{L("Kronelol")};
    Fenster fenster;
    Erinnerung logik{fenster};
};

const QString kLadefehler =
    QString::fromUtf8("Es ist ein Fehler beim Laden der Termine aufgetreten.");

}  // namespace

TEST_F(Reminder, TerminErscheintNeunMinutenVorherUndSchaltetDenAlarmEin) {
    Datei({Termin("19990312", "-", "-", "08:30 Zahnarzt"),
           Termin("19990312", "-", "-", "11:00 Post")});
    Um(8, 20, 30);
    logik.Zeit_Timer();
    EXPECT_EQ(fenster.status.value(0), L("Lese Termine..."));
    EXPECT_EQ(logik.bezDatum, L("12.03.1999"));
    EXPECT_TRUE(logik.Liste.isEmpty());
    EXPECT_FALSE(logik.ZeitAlarm);
    EXPECT_EQ(logik.Titel, L("Kronel Online - keine Meldungen"));
    EXPECT_EQ(logik.PanelStatus, L("Noch 2 Termine."));
    EXPECT_EQ(logik.PanelDatum, L(" Freitag, 12. März 1999, 10. Woche "));
    EXPECT_EQ(logik.PanelZeit, L(" 08:20 "));

    TickenBis(8, 21);
    EXPECT_EQ(logik.Liste, QStringList{L("12.03.1999 (Fr)* 08:30 Zahnarzt")});
    EXPECT_TRUE(logik.ZeitAlarm);
    EXPECT_EQ(logik.Titel, L("Kronel Online 08:21, 1 Meldung"));
    EXPECT_EQ(logik.PanelStatus, L("Noch 1 Termin."));

    // Due once: later ticks add nothing more.
    TickenBis(8, 40);
    EXPECT_EQ(logik.Liste.size(), 1);
    EXPECT_EQ(fenster.status.count(L("Lese Termine...")), 1);
}

TEST_F(Reminder, StartNachDemSpaetfensterVerpasstDenTermin) {
    Datei({Termin("19990312", "-", "-", "08:30 Zahnarzt")});
    Um(8, 33);
    logik.Zeit_Timer();
    TickenBis(10, 0);
    EXPECT_TRUE(logik.Liste.isEmpty());
    EXPECT_FALSE(logik.ZeitAlarm);
    EXPECT_EQ(logik.PanelStatus, L("Noch 1 Termin."));
}

TEST_F(Reminder, ZweiTermineZurSelbenZeitGebenDieMehrzahl) {
    Datei({Termin("19990312", "-", "-", "08:30 Zahnarzt"),
           Termin("19990312", "-", "-", "08:30 Bank")});
    Um(8, 21);
    logik.Zeit_Timer();
    EXPECT_EQ(logik.Liste, (QStringList{L("12.03.1999 (Fr)* 08:30 Bank"),
                                        L("12.03.1999 (Fr)* 08:30 Zahnarzt")}));
    EXPECT_EQ(logik.Titel, L("Kronel Online 08:21, 2 Meldungen"));
    EXPECT_EQ(logik.PanelStatus, L("Keine Termine mehr."));
}

TEST_F(Reminder, AenderungssignalLiestNeuUndSetztEsZurueck) {
    Datei({Termin("19990312", "-", "-", "08:30 Zahnarzt")});
    Um(8, 21);
    logik.Zeit_Timer();
    ASSERT_EQ(logik.Liste.size(), 1);

    // A file another account's planner changed is read again without the
    // signal, which only this user's planner sets.
    Datei({Termin("19990312", "-", "-", "08:30 Zahnarzt"),
           Termin("19990312", "-", "-", "08:35 Bank")});
    logik.Zeit_Timer();
    EXPECT_EQ(logik.ListeHeute, QStringList{L("0858 12.03.1999 (Fr)* 08:35 Bank")});
    EXPECT_EQ(fenster.status.count(L("Lese Termine...")), 2);
    TickenBis(8, 22);
    EXPECT_EQ(fenster.status.count(L("Lese Termine...")), 2);  // unchanged: not again

    logik.mnuReset_Click();
    EXPECT_EQ(IniLesen({}, L("Kronel"), L("OLneu"), {}), L("1"));
    logik.Zeit_Timer();
    EXPECT_EQ(IniLesen({}, L("Kronel"), L("OLneu"), {}), L("0"));
    // Read again: the entry still inside the window comes due (and rings) again.
    EXPECT_EQ(logik.Liste, QStringList{L("12.03.1999 (Fr)* 08:30 Zahnarzt")});
    EXPECT_TRUE(logik.ZeitAlarm);
    EXPECT_EQ(logik.ListeHeute, QStringList{L("0858 12.03.1999 (Fr)* 08:35 Bank")});
    EXPECT_EQ(fenster.status.count(L("Lese Termine...")), 3);

    // The planner's save sets the same key.
    IniSchreiben({}, L("Kronel"), L("OLneu"), L("1"));
    Datei({});
    logik.Zeit_Timer();
    EXPECT_TRUE(logik.Liste.isEmpty());
    EXPECT_FALSE(logik.ZeitAlarm);
    EXPECT_EQ(IniLesen({}, L("Kronel"), L("OLneu"), {}), L("0"));
}

// Another account saves: what came due stays listed and ringing, what the
// user cleared does not come back; equal records are counted.
TEST_F(Reminder, FremdesSpeichernBehaeltDasFaelligeUndDenAlarm) {
    const QString zahnarzt = Termin("19990312", "-", "-", "08:30 Zahnarzt");
    QStringList termine{zahnarzt, zahnarzt, Termin("19990312", "-", "-", "08:31 Anruf"),
                        Termin("19990312", "-", "-", "09:00 Post")};
    Datei(termine);
    Um(8, 21);
    logik.Zeit_Timer();
    logik.mnuListeClear_Click();
    TickenBis(8, 22);
    const QStringList liste{L("12.03.1999 (Fr)* 08:31 Anruf")};
    ASSERT_EQ(logik.Liste, liste);

    // A third equal record and a changed one are new.
    termine[3] = Termin("19990312", "-", "-", "08:29 Post");
    Datei(termine + QStringList{zahnarzt});
    logik.Zeit_Timer();
    EXPECT_EQ(fenster.status.count(L("Lese Termine...")), 2);
    EXPECT_EQ(logik.Liste, (liste + QStringList{L("12.03.1999 (Fr)* 08:29 Post"),
                                                L("12.03.1999 (Fr)* 08:30 Zahnarzt")}));
    EXPECT_TRUE(logik.ZeitAlarm);
    EXPECT_TRUE(logik.ListeHeute.isEmpty());
}

// The book cannot be read at another's save: copy, candidates and alarm stay,
// and the next entry still comes due. "Termine neu einlesen" tries again.
TEST_F(Reminder, UnlesbaresBuchNachFremdemSpeichernBehaeltDieKopie) {
    const QString buch = umgebung.daten() + L("/Kronel.PlD");
    Datei({Termin("19990312", "-", "-", "08:30 Zahnarzt"),
           Termin("19990312", "-", "-", "08:40 Bank")});
    Um(8, 21);
    logik.Zeit_Timer();
    const QStringList termine = logik.ListeTermine;
    QFile::remove(buch);
    test::FifoAnlegen(buch);  // another account put a pipe at the book's name
    logik.Zeit_Timer();
    EXPECT_EQ(logik.ListeTermine, termine);
    EXPECT_TRUE(logik.ZeitAlarm);
    ASSERT_EQ(fenster.berichte.size(), 1);
    EXPECT_TRUE(fenster.berichte[0].contains(L("»") + buch + L("« ist keine gewöhnliche Datei")));
    TickenBis(8, 31);
    EXPECT_EQ(logik.Liste.size(), 2);

    logik.mnuReset_Click();
    logik.Zeit_Timer();
    EXPECT_EQ(fenster.berichte.size(), 2);
    EXPECT_TRUE(logik.ListeTermine.isEmpty());
}

TEST_F(Reminder, LeerenStopptDenAlarmNeueTermineSchaltenIhnWiederEin) {
    Datei({Termin("19990312", "-", "-", "08:30 Zahnarzt"),
           Termin("19990312", "-", "-", "09:00 Post")});
    umgebung.schreiben(umgebung.programm() + L("/Kronelol.wav"), "RIFF");
    Um(8, 21);
    logik.Zeit_Timer();
    ASSERT_TRUE(logik.ZeitAlarm);
    logik.ZeitAlarm_Timer();
    EXPECT_EQ(umgebung.ton.aufrufe.value(0),
              L("spiel ") + umgebung.programm() + L("/Kronelol.wav"));

    logik.mnuListeClear_Click();
    EXPECT_TRUE(logik.Liste.isEmpty());
    EXPECT_FALSE(logik.ZeitAlarm);
    TickenBis(8, 50);
    EXPECT_TRUE(logik.Liste.isEmpty());
    EXPECT_FALSE(logik.ZeitAlarm);
    TickenBis(8, 51);
    EXPECT_EQ(logik.Liste, QStringList{L("12.03.1999 (Fr)* 09:00 Post")});
    EXPECT_TRUE(logik.ZeitAlarm);
}

TEST_F(Reminder, UmMitternachtBisTagesendeUndAbTagesbeginn) {
    Datei({Termin("19990312", "-", "-", "23:58 spät"), Termin("19990313", "-", "-", "00:02 früh"),
           Termin("19990313", "-", "-", "00:00 Mitternacht")});
    Um(23, 55);
    logik.Zeit_Timer();
    EXPECT_EQ(logik.Liste, QStringList{L("12.03.1999 (Fr)* 23:58 spät")});
    logik.mnuListeClear_Click();

    // The day change builds the next day's list; its window starts at 00:00.
    Um(QDate(1999, 3, 13), 0, 1);
    logik.Zeit_Timer();
    EXPECT_EQ(logik.bezDatum, L("13.03.1999"));
    EXPECT_EQ(logik.Liste, (QStringList{L("13.03.1999 (Sa)* 00:00 Mitternacht"),
                                        L("13.03.1999 (Sa)* 00:02 früh")}));
}

TEST_F(Reminder, AbgelaufeneGehenBeiJedemLesenInsArchiv) {
    const QString gestern = Termin("19990312", "-", "-", "08:00 gestern");
    const QString heute = Termin("19990312", "-", "1T", "09:00 bis heute");
    Datei({gestern, heute, Termin("19990312", "-", "-", "{ZyklusZähler:4}. Jahrestag", "1J"),
           Termin("19990301", "-", "-", "kein Schritt", "1X"),
           Termin("19990301", "-", "-", "kein Schritt", "0W"),
           Termin("19990301", "-", "-", "rückwärts", "-1W")});
    Um(QDate(1999, 3, 13), 7, 0);
    logik.Zeit_Timer();
    EXPECT_EQ(Archiv(), L("12.03.1999 08:00 gestern\r\n"));
    EXPECT_EQ(logik.ListeTermine,
              (QStringList{heute, Termin("20000312", "-", "-", "{ZyklusZähler:5}. Jahrestag", "1J"),
                           Termin("19990301", "-", "-", "kein Schritt", "1X"),
                           Termin("19990301", "-", "-", "kein Schritt", "0W"),
                           Termin("19990301", "-", "-", "rückwärts", "-1W")}));
    // The data file stays as it was, so the next reading archives the same line again.
    logik.mnuReset_Click();
    logik.Zeit_Timer();
    EXPECT_EQ(Archiv(), L("12.03.1999 08:00 gestern\r\n12.03.1999 08:00 gestern\r\n"));
    EXPECT_TRUE(fenster.berichte.isEmpty());
}

// Every save by anyone brings a reading that finds the archive as it was: the
// report asks nothing and is told again only when the user asks for a
// reading or its text changes.
TEST_F(Reminder, ArchivfehlerWirdOhneFrageUndNurEinmalBerichtet) {
    const QString archiv = umgebung.daten() + L("/Kronel.Old");
    QDir().mkpath(archiv);  // an archive nothing can append to
    QStringList termine{Termin("19990301", "-", "-", "eins"), Termin("19990302", "-", "-", "zwei")};
    Datei(termine);
    Um(QDate(1999, 3, 13), 7, 0);
    logik.Zeit_Timer();
    ASSERT_EQ(fenster.berichte.size(), 1);
    EXPECT_EQ(fenster.berichtTitel, L("Fehler in Kronelol"));
    EXPECT_TRUE(fenster.berichte[0].startsWith(
        kLadefehler + L("\r\n\r\n2 abgelaufene Termine konnten nicht ins Archiv »") + archiv +
        L("« geschrieben werden, zuerst: »01.03.1999 Mo: eins«. Sie bleiben in der Termindatei "
          "und kommen ins Archiv, sobald ein Programm dort schreiben kann.\r\n\r\nGrund: ")));

    Datei(termine + QStringList{Termin("19990313", "-", "-", "10:00 neu")});
    logik.Zeit_Timer();
    IniSchreiben({}, L("Kronel"), L("OLneu"), L("1"));  // this user's own save
    logik.Zeit_Timer();
    EXPECT_EQ(fenster.berichte.size(), 1);
    logik.mnuReset_Click();
    logik.Zeit_Timer();
    EXPECT_EQ(fenster.berichte.size(), 2);
    Datei(termine + QStringList{Termin("19990304", "-", "-", "drei")});
    logik.Zeit_Timer();
    EXPECT_EQ(fenster.berichte.size(), 3);
    EXPECT_TRUE(umgebung.meldungen.boxen.empty());
}

// A record of 30 KB the archive did not take: the report and the error record
// in the settings file quote its first 80 characters and say how long it is.
TEST_F(Reminder, LangerTerminImArchivfehlerWirdAngefangenUndGemessen) {
    QDir().mkpath(umgebung.daten() + L("/Kronel.Old"));
    const QString lang = Termin("19990301", "-", "-", "") + QString(30000, QLatin1Char('x'));
    Datei({lang});
    Um(QDate(1999, 3, 13), 7, 0);
    logik.Zeit_Timer();
    ASSERT_EQ(fenster.berichte.size(), 1);
    const QString& text = fenster.berichte[0];
    EXPECT_TRUE(text.contains(L("geschrieben werden: »01.03.1999 Mo: ") +
                              QString(65, QLatin1Char('x')) +
                              L("…«. Er bleibt in der Termindatei und kommt ins Archiv, sobald ein "
                                "Programm dort schreiben kann.\r\n\r\nGrund: ")))
        << qPrintable(text.left(300));
    EXPECT_TRUE(text.contains(L("ist ein Ordner, keine Datei")));
    EXPECT_LT(text.size(), 600);
    EXPECT_LT(QFileInfo(umgebung.riviror()).size(), 2000);
}

// A record with a broken date: the report names it, not just the error number.
TEST_F(Reminder, KaputterTerminWirdBeimNamenGenannt) {
    Datei({L("2099x231-   -   -         -   Alle   kaputt"), Termin("19990312", "-", "-", "gut")});
    logik.Zeit_Timer();
    ASSERT_EQ(fenster.berichte.size(), 1);
    EXPECT_TRUE(fenster.berichte[0].contains(L("»2099x231-   -   -         -   Alle   kaputt«")))
        << qPrintable(fenster.berichte[0]);
}

TEST_F(Reminder, FehlendeDateiWirdBerichtet) {
    QFile::remove(umgebung.daten() + L("/Kronel.PlD"));
    logik.Zeit_Timer();
    EXPECT_EQ(fenster.berichte.size(), 1);
    EXPECT_TRUE(logik.ListeTermine.isEmpty());
    EXPECT_EQ(logik.PanelStatus, L("Keine Termine mehr."));
    EXPECT_FALSE(logik.Beendet);
}

// A file beyond the reading limit is named; the copy stays empty.
TEST_F(Reminder, ZuGrosseDateiWirdGenannt) {
    const QString pfad = umgebung.daten() + L("/Kronel.PlD");
    test::GrosseDateiAnlegen(pfad, kLeseGrenze + 1, "..Kronelin 8.010090\r\n");
    logik.TermineLaden();
    ASSERT_EQ(fenster.berichte.size(), 1);
    EXPECT_TRUE(fenster.berichte[0].contains(L("»") + pfad + L("« ist größer als 256 MB")));
    EXPECT_TRUE(logik.ListeTermine.isEmpty());
}

TEST_F(Reminder, AlteDatenBeendenDasProgrammAndereVersionenBleibenLeer) {
    Datei({Termin("19990312", "-", "-", "08:30 Zahnarzt")}, "..Kronelin 3.800000");
    Um(8, 21);
    logik.Zeit_Timer();
    EXPECT_TRUE(umgebung.meldungen.boxen.empty());
    EXPECT_TRUE(logik.ListeTermine.isEmpty());
    EXPECT_FALSE(logik.Beendet);

    Datei({Termin("19990312", "-", "-", "08:30 Zahnarzt")}, "..Kronelin 3.490000");
    logik.mnuReset_Click();
    logik.Zeit_Timer();
    ASSERT_EQ(umgebung.meldungen.boxen.size(), 1u);
    const test::Box& b = umgebung.meldungen.boxen[0];
    EXPECT_EQ(b.titel, L("Alte Termine"));
    EXPECT_EQ(b.text, L("Die Termine stammen von einer älteren Version. Bitte zuerst das Programm "
                        "Kronelin starten."));
    EXPECT_EQ(b.stil, Box::OK | Box::Ausrufezeichen);
    EXPECT_EQ(b.tonVorher, QStringList{L("#SystemExclamation")});
    EXPECT_TRUE(logik.Beendet);
    EXPECT_EQ(fenster.beendet, 1);
    logik.Zeit_Timer();
    EXPECT_EQ(umgebung.meldungen.boxen.size(), 1u);
}

TEST_F(Reminder, UngueltigesTagesdatumWirdGemeldet) {
    logik.bezDatum = L("31.02.1999");
    logik.ListeHeute = {L("0850 x")};
    logik.TermineSuchen();
    ASSERT_EQ(umgebung.meldungen.boxen.size(), 1u);
    EXPECT_EQ(umgebung.meldungen.boxen[0].titel, L("Terminsuche"));
    EXPECT_EQ(umgebung.meldungen.boxen[0].text, L("»31.02.1999« ist kein gültiges Datum."));
    EXPECT_EQ(logik.ListeHeute, QStringList{L("0850 x")});
}

TEST_F(Reminder, OptionenWerdenBegrenztUndOhneAenderungssignalGelesen) {
    test::FakeFenster f;
    f.m = {100, 200, 4000, 3000};
    logik.OptionenLesen(f);
    EXPECT_EQ(logik.laufWarn, (std::array<int, 2>{9, 2}));
    EXPECT_TRUE(logik.strgNoBereich);
    EXPECT_EQ(f.m.links, 100);
    EXPECT_EQ(f.m.oben, 200);

    for (const auto& [k, w] : {std::pair{"OL0", "500"},
                               {"OL1", "0"},
                               {"OLnoBereich", "0"},
                               {"OLleft", "-50"},
                               {"OLTop", "99999"}}) {
        IniSchreiben({}, L("Kronel"), L(k), L(w));
    }
    logik.OptionenLesen(f);
    EXPECT_EQ(logik.laufWarn, (std::array<int, 2>{300, 1}));
    EXPECT_FALSE(logik.strgNoBereich);
    EXPECT_EQ(f.m.links, 0);
    EXPECT_EQ(f.m.oben, 11520 - 3000);  // kept on the screen
    EXPECT_EQ(IniLesen({}, L("Kronel"), L("OLneu"), L("nie")), L("nie"));

    // Minimized, the last position stays stored.
    logik.laufWarn = {15, 5};
    f.z = FensterZustand::Minimiert;
    f.m.links = 700;
    logik.OptionenSpeichern(f);
    EXPECT_EQ(IniLesen({}, L("Kronel"), L("OLleft"), {}), L("-50"));
    EXPECT_EQ(IniLesen({}, L("Kronel"), L("OL0"), {}), L("15"));
    EXPECT_EQ(IniLesen({}, L("Kronel"), L("OL1"), {}), L("5"));
    EXPECT_EQ(IniLesen({}, L("Kronel"), L("OLnoBereich"), {}), L("0"));
    f.z = FensterZustand::Normal;
    logik.OptionenSpeichern(f);
    EXPECT_EQ(IniLesen({}, L("Kronel"), L("OLleft"), {}), L("700"));
    EXPECT_EQ(IniLesen({}, L("Kronel"), L("OLTop"), {}), L("8520"));
}
