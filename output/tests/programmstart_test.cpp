#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "output/programmstart.h"
#include "testsupport/testsupport.h"

using namespace kronel;

namespace {

QStringList Liste(std::initializer_list<const char*> teile) {
    QStringList l;
    for (const char* t : teile) {
        l.append(QString::fromUtf8(t));
    }
    return l;
}

void ArgumenteSindWie(const char* zeile, std::initializer_list<const char*> erwartet) {
    const Befehl b = BefehlszeileZerlegen(QString::fromUtf8(zeile));
    EXPECT_EQ(b.programm, QStringLiteral("prog")) << zeile;
    EXPECT_EQ(b.argumente, Liste(erwartet)) << zeile;
}

class ProgrammStart : public ::testing::Test {
protected:
    // An executable file in the test's program folder (or below it).
    QString Programm(const QString& relativ) {
        const QString pfad = umgebung.programm() + QLatin1Char('/') + relativ;
        umgebung.schreiben(pfad, "#!/bin/sh\n");
        QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return pfad;
    }
    // The first of two runs of text, answered Yes and then No: only Yes starts.
    test::Box JaUndNein(const QString& text, bool buchGeschuetzt) {
        umgebung.meldungen.antworten({Antwort::Ja, Antwort::Nein});
        for (int i = 0; i < 2; ++i) {
            QString t = text;
            EXPECT_EQ(ProgrammAusTerminStarten(t, buchGeschuetzt), QString());
        }
        EXPECT_EQ(umgebung.meldungen.boxen.size(), 2u);
        EXPECT_EQ(umgebung.prozesse.starts.size(), 1u);
        return umgebung.meldungen.boxen.at(0);
    }
    test::TestUmgebung umgebung{QStringLiteral("Kronel")};
};

}  // namespace

TEST(Befehlszeile, SplitsAsWindowsCommandLines) {
    // The rules' own examples of the Windows runtime.
    ArgumenteSindWie(R"(prog "a b c" d e)", {"a b c", "d", "e"});
    ArgumenteSindWie(R"(prog "ab\"c" "\\" d)", {"ab\"c", "\\", "d"});
    ArgumenteSindWie(R"(prog a\\\b d"e f"g h)", {"a\\\\\\b", "de fg", "h"});
    ArgumenteSindWie(R"(prog a\\\"b c d)", {"a\\\"b", "c", "d"});
    ArgumenteSindWie(R"(prog a\\\\"b c" d e)", {"a\\\\b c", "d", "e"});
    ArgumenteSindWie(R"(prog a"b"" c d)", {"ab\" c d"});
    // Empty quotes are an empty argument; tabs and runs of blanks separate.
    ArgumenteSindWie("  prog \"\" x\t\ty  ", {"", "x", "y"});
    ArgumenteSindWie("prog", {});
}

TEST(Befehlszeile, TheProgramRunsToTheNextQuoteOrBlank) {
    Befehl b =
        BefehlszeileZerlegen(QStringLiteral(R"("C:\Programme\Mein Werkzeug\w.exe" -a "x y")"));
    EXPECT_EQ(b.programm, QStringLiteral(R"(C:\Programme\Mein Werkzeug\w.exe)"));
    EXPECT_EQ(b.argumente, Liste({"-a", "x y"}));
    // No escapes in the program name: the backslash before the quote stays.
    b = BefehlszeileZerlegen(QStringLiteral(R"("c:\ordner\" weiter)"));
    EXPECT_EQ(b.programm, QStringLiteral(R"(c:\ordner\)"));
    EXPECT_EQ(b.argumente, Liste({"weiter"}));
    b = BefehlszeileZerlegen(QStringLiteral(R"(c:\werkzeuge\w.exe c:\daten\brief.txt)"));
    EXPECT_EQ(b.programm, QStringLiteral(R"(c:\werkzeuge\w.exe)"));
    EXPECT_EQ(b.argumente, Liste({R"(c:\daten\brief.txt)"}));
}

TEST(TerminProgramm, TheThreeForms) {
    EXPECT_FALSE(TerminProgrammLesen(QStringLiteral("Zahnarzt @ 10 Uhr")));

    auto p = TerminProgrammLesen(QStringLiteral("@werkzeug -a"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->befehlszeile, QStringLiteral("werkzeug -a"));
    EXPECT_FALSE(p->frage);

    p = TerminProgrammLesen(QStringLiteral("@Sicherung machen?°°°°@sichern /alles"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->frage, QStringLiteral("Sicherung machen?"));
    EXPECT_EQ(p->befehlszeile, QStringLiteral("sichern /alles"));

    p = TerminProgrammLesen(QStringLiteral("@@/usr/bin/werkzeug"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->frage, QString());
    EXPECT_EQ(p->befehlszeile, QStringLiteral("/usr/bin/werkzeug"));
}

TEST_F(ProgrammStart, ATextWithoutTheMarkIsTheResultItself) {
    QString text = QStringLiteral("Zahnarzt");
    EXPECT_EQ(ProgrammAusTerminStarten(text, true), QStringLiteral("Zahnarzt"));
    EXPECT_TRUE(umgebung.prozesse.starts.empty());
}

TEST_F(ProgrammStart, ABareNameStartsAtOnceInTheProgramFolder) {
    const QString pfad = Programm(QStringLiteral("werkzeug"));
    QString text = QStringLiteral("@Werkzeug.exe");
    EXPECT_EQ(ProgrammAusTerminStarten(text, true), QString());
    EXPECT_EQ(text, QStringLiteral("Werkzeug.exe"));
    EXPECT_TRUE(umgebung.meldungen.boxen.empty());
    ASSERT_EQ(umgebung.prozesse.starts.size(), 1u);
    EXPECT_EQ(umgebung.prozesse.starts[0].programm, pfad);
    EXPECT_TRUE(umgebung.prozesse.starts[0].argumente.isEmpty());
    EXPECT_EQ(umgebung.prozesse.starts[0].arbeitsordner, umgebung.programm());
}

// In the user's own book the author's question is asked as written, "Ja" the
// default; from a book others can change the program as it is started follows
// it, "Nein" the default.
TEST_F(ProgrammStart, AQuestionIsAskedFirstAndOnlyYesStarts) {
    const QString pfad = Programm(QStringLiteral("sichern"));
    const QString termin = QStringLiteral("@Sicherung machen?°°@sichern -z \"Eigene Dateien\"");
    test::Box box = JaUndNein(termin, true);
    EXPECT_EQ(box.text, QStringLiteral("Sicherung machen?"));
    EXPECT_EQ(box.titel, QStringLiteral("Kronel Programmstart"));
    EXPECT_EQ(box.stil, Box::JaNein | Box::Frage);
    EXPECT_EQ(box.tonVorher, QStringList{QStringLiteral("#SystemQuestion")});
    EXPECT_EQ(umgebung.prozesse.starts.at(0).argumente, Liste({"-z", "Eigene Dateien"}));

    umgebung.meldungen.boxen.clear();
    umgebung.prozesse.starts.clear();
    box = JaUndNein(termin, false);
    EXPECT_EQ(box.text, QStringLiteral("Sicherung machen?\r\rGestartet wird das Programm »") +
                            pfad + QStringLiteral("« mit den Argumenten »-z« »Eigene Dateien«."));
    EXPECT_EQ(box.stil, Box::JaNein | Box::Frage | Box::Standard2);
}

TEST_F(ProgrammStart, AFullPathRunsInItsOwnFolderWhateverTheArgumentsName) {
    const QString pfad = Programm(QStringLiteral("werkzeuge/bild"));
    umgebung.meldungen.antworten({Antwort::Ja});
    QString text = QStringLiteral("@@") + pfad + QStringLiteral(" /tmp/anderswo/datei.txt");
    EXPECT_EQ(ProgrammAusTerminStarten(text, true), QString());
    EXPECT_EQ(umgebung.meldungen.boxen.at(0).text,
              QStringLiteral("Soll das Programm »") + pfad +
                  QStringLiteral(" /tmp/anderswo/datei.txt« gestartet werden?"));
    EXPECT_EQ(umgebung.meldungen.boxen.at(0).stil, Box::JaNein | Box::Frage);
    ASSERT_EQ(umgebung.prozesse.starts.size(), 1u);
    EXPECT_EQ(umgebung.prozesse.starts[0].programm, pfad);
    EXPECT_EQ(umgebung.prozesse.starts[0].arbeitsordner,
              umgebung.programm() + QStringLiteral("/werkzeuge"));
    EXPECT_EQ(umgebung.prozesse.starts[0].argumente, Liste({"/tmp/anderswo/datei.txt"}));
    // The output program's own working folder stays where it was.
    EXPECT_NE(QDir::currentPath(), umgebung.programm() + QStringLiteral("/werkzeuge"));
}

TEST_F(ProgrammStart, AWindowsPathCountsFromTheProgramFolderWithoutRegardToCase) {
    const QString pfad = Programm(QStringLiteral("Werkzeuge/Bild"));
    QString text = QStringLiteral(R"(@werkzeuge\bild.exe x)");
    EXPECT_EQ(ProgrammAusTerminStarten(text, true), QString());
    ASSERT_EQ(umgebung.prozesse.starts.size(), 1u);
    EXPECT_EQ(umgebung.prozesse.starts[0].programm, pfad);
    EXPECT_EQ(umgebung.prozesse.starts[0].arbeitsordner,
              umgebung.programm() + QStringLiteral("/Werkzeuge"));
}

TEST_F(ProgrammStart, AFailedStartGivesAReportLine) {
    QString text = QStringLiteral("@fehlt.exe -x");
    EXPECT_EQ(ProgrammAusTerminStarten(text, true),
              QStringLiteral(" !!! Fehler beim Starten von »fehlt.exe -x«, Datei nicht gefunden."));
    text = QStringLiteral(R"(@C:\Programme\w.exe)");
    EXPECT_EQ(ProgrammAusTerminStarten(text, true),
              QStringLiteral(
                  " !!! Fehler beim Starten von »C:\\Programme\\w.exe«, Pfad nicht gefunden."));
    text = QStringLiteral("@");
    EXPECT_TRUE(ProgrammAusTerminStarten(text, true)
                    .startsWith(QStringLiteral(" !!! Fehler beim Starten von »«")));

    Programm(QStringLiteral("werkzeug"));
    umgebung.prozesse.naechsterFehler = Fehler(FehlerNr::ZugriffVerweigert);
    text = QStringLiteral("@werkzeug");
    EXPECT_EQ(ProgrammAusTerminStarten(text, true),
              QStringLiteral(" !!! Fehler beim Starten von »werkzeug«, Zugriff verweigert."));
    EXPECT_TRUE(umgebung.prozesse.starts.empty());
    // A file that may not be run is not handed to the start at all.
    umgebung.schreiben(umgebung.programm() + QStringLiteral("/notizen.txt"), "x");
    text = QStringLiteral("@notizen.txt");
    EXPECT_EQ(ProgrammAusTerminStarten(text, true),
              QStringLiteral(" !!! Fehler beim Starten von »notizen.txt«, Zugriff verweigert."));
    EXPECT_TRUE(umgebung.prozesse.starts.empty());
}

TEST_F(ProgrammStart, ShiftOrCapsLockHoldTheStartBack) {
    Programm(QStringLiteral("werkzeug"));
    umgebung.tastatur.feststell = true;
    QString text = QStringLiteral("@werkzeug");
    EXPECT_EQ(ProgrammAusTerminStarten(text, true), QString());
    umgebung.tastatur.feststell = false;
    umgebung.tastatur.umschalt = true;
    // Not even a missing program is reported while the keys hold the start back.
    text = QStringLiteral("@fehlt");
    EXPECT_EQ(ProgrammAusTerminStarten(text, true), QString());
    EXPECT_TRUE(umgebung.prozesse.starts.empty());
}

TEST_F(ProgrammStart, FromABookOthersCanChangeEveryFormAsks) {
    const QString pfad = Programm(QStringLiteral("werkzeug"));
    const test::Box box = JaUndNein(QStringLiteral("@werkzeug -c \"id -un\""), false);
    EXPECT_EQ(box.text, QStringLiteral("Soll das Programm »") + pfad +
                            QStringLiteral("« mit den Argumenten »-c« »id -un« gestartet werden?"));
    EXPECT_EQ(box.stil, Box::JaNein | Box::Frage | Box::Standard2);
    EXPECT_EQ(umgebung.prozesse.starts.at(0).programm, pfad);

    // A program not found is reported without a question.
    QString text = QStringLiteral("@fehlt");
    EXPECT_FALSE(ProgrammAusTerminStarten(text, false).isEmpty());
    EXPECT_EQ(umgebung.meldungen.boxen.size(), 2u);
}

TEST_F(ProgrammStart, ALongOrBrokenQuestionCannotHideTheProgram) {
    const QString pfad = Programm(QStringLiteral("werkzeug"));
    QString text = QStringLiteral("@Zeile\u2028\u202Eweiter%1@werkzeug").arg(QString(400, u'x'));
    ProgrammAusTerminStarten(text, false);
    EXPECT_EQ(umgebung.meldungen.boxen.at(0).text,
              QStringLiteral("Zeile ?weiter%1…\r\rGestartet wird das Programm »%2«.")
                  .arg(QString(287, u'x'), pfad));
}
