#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/einstellungen.h"
#include "common/modul.h"
#include "planner_dialogs/einfuegefenster.h"
#include "planner_dialogs/fensterverzeichnis.h"
#include "platform/dienste.h"
#include "platform/text.h"
#include "testsupport/anwendung.h"
#include "testsupport/fensterbedienung.h"
#include "testsupport/testsupport.h"
#include "testsupport/utf8.h"

using namespace kronel;

namespace {

using test::BeimNaechstenModalen;
using test::L;
using test::Taste;

template <typename T>
T* Element(QWidget* fenster, const char* name) {
    T* w = fenster->findChild<T*>(L(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

QPushButton* Knopf(QWidget* fenster, const char* name) {
    return Element<QPushButton>(fenster, name);
}

class Einfuegefenster : public ::testing::Test {
protected:
    Einfuegefenster() {
        test::AnwendungSicherstellen();
        EinfuegefensterEintragen(verzeichnis);
        modul().DateiNotizen = notizen();
    }
    QString notizen() const { return umgebung.daten() + L("/Kronel.Txt"); }
    // A book folder with one book of three telephone lines.
    void adressbuch(const char* zeilen =
                        "1\tanna\t\t\t\t\t\t1\r\n1\tbernd\t\t\t\t\t\t2\r\n"
                        "1\tberta\t\t\t\t\t\t3\r\n") {
        const QString ordner = umgebung.daten() + L("/solmika");
        umgebung.schreiben(ordner + L("/Freunde.Dat"), zeilen);
        IniSchreiben({}, L("Solmika"), L("Dir"), ordner);
    }
    // A book of three Maiers, in this German order.
    void maiers() {
        adressbuch(
            "1\tMaier\tOtto\t\t\t\t\t3\r\n1\tMaier\tAnna\t\t\t\t\t1\r\n"
            "1\tMaier\tEva\t\t\t\t\t2\r\n");
    }
    // Opens the book and types "maier": each key searches on from the line
    // shown, so the five keys go Anna, Eva, Otto, Anna, Eva.
    static QLineEdit* maierSuchen(QWidget* w) {
        Taste(w->findChild<QListWidget*>(L("ListeAdr")), Qt::Key_Down);
        Taste(w->findChild<QListWidget*>(L("ListeAdr")), Qt::Key_Return);
        auto* suche = w->findChild<QLineEdit*>(L("TxtSuche"));
        test::Tippen(suche, L("maier"));
        EXPECT_EQ(w->findChild<QListWidget*>(L("Liste"))->currentItem()->text(),
                  L("Maier, Eva - 2"));
        w->activateWindow();  // the mnemonic is a shortcut of the active window
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return suche;
    }
    static void loslassen(QWidget* w, int taste, Qt::KeyboardModifiers mod) {
        QKeyEvent los(QEvent::KeyRelease, taste, mod);
        QApplication::sendEvent(w, &los);
    }

    test::TestUmgebung umgebung;
    FensterVerzeichnis verzeichnis;
};

}  // namespace

TEST_F(Einfuegefenster, SonderzeichenSammelnUndUebergeben) {
    bool geprueft = false;
    BeimNaechstenModalen([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), L("Sonderzeichen einfügen"));
        auto* satz = Element<QComboBox>(w, "ComboSatz");
        auto* liste = Element<QListWidget>(w, "Liste");
        auto* text = Element<QLineEdit>(w, "Text");
        EXPECT_EQ(satz->currentText(), L("Alle"));
        EXPECT_EQ(liste->count(), 224);
        EXPECT_EQ(liste->font().family(), L("Arial"));  // the appointment list's font
        Taste(liste, Qt::Key_Space);                    // the blank, the selection stays
        EXPECT_EQ(text->text(), L(" "));
        EXPECT_EQ(liste->currentRow(), 0);
        satz->setCurrentIndex(1);
        EXPECT_EQ(liste->count(), 7);
        liste->setCurrentRow(6);
        Taste(liste, Qt::Key_Return);
        Knopf(w, "befKopieren")->click();
        EXPECT_EQ(text->text(), L(" ßß"));  // another set keeps the text
        geprueft = true;
        Knopf(w, "befOk")->click();
    });
    EXPECT_EQ(verzeichnis.Sonderzeichen({L("Arial;12;0;0;0;0;")}).Text, L(" ßß"));
    EXPECT_TRUE(geprueft);

    BeimNaechstenModalen([&](QWidget* w) {
        Element<QLineEdit>(w, "Text")->setText(L("x"));
        w->close();  // the close box: nothing
    });
    EXPECT_EQ(verzeichnis.Sonderzeichen({}).Text, QString());
}

TEST_F(Einfuegefenster, NotizenAufnehmenLoeschenUndEinfuegen) {
    umgebung.schreiben(notizen(), "Zebra\r\n");
    BeimNaechstenModalen([&](QWidget* w) {
        auto* liste = Element<QListWidget>(w, "Liste");
        auto* text = Element<QLineEdit>(w, "Text");
        auto* loeschen = Knopf(w, "BefLöschen");
        EXPECT_EQ(w->focusWidget(), liste);
        EXPECT_FALSE(Element<QListWidget>(w, "ListeAdr")->isVisible());
        // no books: the window says where their folder is set
        auto* hinweis = Element<QLabel>(w, "bezHinweis");
        EXPECT_TRUE(hinweis->isVisible());
        EXPECT_TRUE(hinweis->text().contains(L("»Dir« im Abschnitt »Solmika«")));
        EXPECT_FALSE(Knopf(w, "BefAufnehmen")->isEnabled());
        Taste(text, Qt::Key_Return);  // empty: nothing added
        EXPECT_EQ(liste->count(), 1);
        test::Tippen(text, L("Äpfel"));
        Taste(text, Qt::Key_Return);
        EXPECT_EQ(liste->count(), 2);
        EXPECT_EQ(liste->currentItem()->text(), L("Äpfel"));
        EXPECT_EQ(Element<QLabel>(w, "BezPosi")->text(), L("1/2"));
        // the buttons follow the selection at once, not only by the timer
        liste->setCurrentRow(-1);
        EXPECT_FALSE(loeschen->isEnabled());
        EXPECT_FALSE(Knopf(w, "BefEinfügen")->isEnabled());
        // Ctrl+click takes the selection away but leaves the current line
        liste->setCurrentRow(1);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          liste->visualItemRect(liste->item(1)).center());
        EXPECT_FALSE(loeschen->isEnabled());
        EXPECT_FALSE(Knopf(w, "BefEinfügen")->isEnabled());
        liste->setCurrentRow(1);
        loeschen->click();
        EXPECT_EQ(liste->count(), 1);
        Knopf(w, "BefEinfügen")->click();
    });
    EXPECT_EQ(verzeichnis.Notizen({}).BezUebergabe, L("Äpfel"));
    EXPECT_EQ(umgebung.lesen(notizen()), "\xc4pfel\r\n");
}

// Notes another program saved while the window was open are taken in when it
// is left; the write fails: the question whether to close without saving.
TEST_F(Einfuegefenster, NotizenDieNichtGespeichertWerdenKoennen) {
    umgebung.schreiben(notizen(), "alt\r\n");
    umgebung.datentraeger.umbenennenScheitert = true;
    umgebung.meldungen.antworten({Antwort::Ja});
    BeimNaechstenModalen([&](QWidget* w) {
        umgebung.schreiben(notizen(), "fremd\r\n");
        test::Tippen(Element<QLineEdit>(w, "Text"), L("neu"));
        Knopf(w, "BefAufnehmen")->click();
        Knopf(w, "BefEinfügen")->click();
    });
    EXPECT_EQ(verzeichnis.Notizen({}).BezUebergabe, L("neu"));
    EXPECT_EQ(umgebung.lesen(notizen()), "fremd\r\n");
    ASSERT_EQ(umgebung.meldungen.boxen.size(), 1u);
    const test::Box& frage = umgebung.meldungen.boxen[0];
    EXPECT_TRUE(frage.text.startsWith(L("Die Notizen konnten nicht gespeichert werden:\r\n\r\n")));
    EXPECT_TRUE(frage.text.contains(notizen()));
    EXPECT_TRUE(frage.text.endsWith(
        L("\r\n\r\nSoll das Fenster trotzdem ohne Speichern geschlossen werden?")));
    EXPECT_EQ(frage.titel, L("Notizen"));
    EXPECT_EQ(frage.stil, Box::JaNein + Box::Frage + Box::Standard2);
}

// Each way out of the window saves; when that fails, "Nein" keeps the window
// with the note typed and hands nothing over, "Ja" leaves as without a failure.
TEST_F(Einfuegefenster, MisslungenesSpeichernLaesstDasFensterMitDenNotizenOffen) {
    const QString sperre = notizen() + L(".lock");
    // No button: closing by the frame.
    const std::vector<std::pair<const char*, QString>> wege = {
        {"BefAbbruch", QString()}, {"BefEinfügen", L("neu")}, {nullptr, QString()}};
    for (const auto& [weg, uebergabe] : wege) {
        QDir().mkpath(sperre);
        BeimNaechstenModalen([&, weg = weg](QWidget* w) {
            const auto gehen = [&] { weg ? Knopf(w, weg)->click() : (void)w->close(); };
            test::Tippen(Element<QLineEdit>(w, "Text"), L("neu"));
            Knopf(w, "BefAufnehmen")->click();
            umgebung.meldungen.antworten({Antwort::Nein});
            gehen();
            EXPECT_TRUE(w->isVisible()) << weg;
            EXPECT_EQ(Element<QListWidget>(w, "Liste")->currentItem()->text(), L("neu"));
            EXPECT_EQ(Element<QLabel>(w, "BezÜbergabe")->text(), QString());
            umgebung.meldungen.antworten({Antwort::Ja});
            gehen();
            EXPECT_FALSE(w->isVisible()) << weg;
            w->hide();  // a window left open would hold the test up
        });
        EXPECT_EQ(verzeichnis.Notizen({}).BezUebergabe, uebergabe) << weg;
        EXPECT_FALSE(QFileInfo::exists(notizen())) << weg;
    }
    // "Nein", then a save that works: the note is there when it opens again.
    BeimNaechstenModalen([&](QWidget* w) {
        test::Tippen(Element<QLineEdit>(w, "Text"), L("neu"));
        Knopf(w, "BefAufnehmen")->click();
        Knopf(w, "BefAbbruch")->click();  // no answer given: "Nein"
        QDir().rmdir(sperre);
        Knopf(w, "BefAbbruch")->click();
    });
    verzeichnis.Notizen({});
    BeimNaechstenModalen([&](QWidget* w) {
        EXPECT_EQ(Element<QListWidget>(w, "Liste")->findItems(L("neu"), Qt::MatchExactly).size(),
                  1);
        w->close();
    });
    verzeichnis.Notizen({});
}

// A notes file that cannot be read is named with its reason before the window
// shows, not seeded; leaving says a note typed there is not saved, and hands it
// over when the window is closed all the same.
TEST_F(Einfuegefenster, UnlesbareNotizenWerdenBeimOeffnenGenannt) {
    umgebung.schreiben(umgebung.programm() + L("/Kuerzel.lst"), "mfg\tGruss\r\n");
    QDir().mkpath(notizen());
    size_t beimOeffnen = 0;
    BeimNaechstenModalen([&](QWidget* w) {
        beimOeffnen = umgebung.meldungen.boxen.size();
        EXPECT_EQ(Element<QListWidget>(w, "Liste")->count(), 0);
        test::Tippen(Element<QLineEdit>(w, "Text"), L("neu"));
        Knopf(w, "BefAufnehmen")->click();
        umgebung.meldungen.antworten({Antwort::Ja});
        Knopf(w, "BefEinfügen")->click();
    });
    EXPECT_EQ(verzeichnis.Notizen({}).BezUebergabe, L("neu"));
    EXPECT_EQ(beimOeffnen, 1u);
    ASSERT_EQ(umgebung.meldungen.boxen.size(), 2u);
    const test::Box& b = umgebung.meldungen.boxen[0];
    EXPECT_EQ(b.titel, L("Notizen"));
    EXPECT_EQ(b.stil, Box::OK + Box::Ausrufezeichen);
    EXPECT_TRUE(b.text.startsWith(L("Die Notizen »") + notizen() +
                                  L("« können nicht gelesen werden:\r\n\r\n")));
    EXPECT_TRUE(b.text.contains(L("»") + notizen() + L("« ist ein Ordner, keine Datei")));
    EXPECT_TRUE(umgebung.meldungen.boxen[1].text.contains(
        L("»") + notizen() + L("« konnte beim Öffnen nicht gelesen werden")));
    EXPECT_TRUE(QFileInfo(notizen()).isDir());
}

TEST_F(Einfuegefenster, EinFehlerImHandlerWirdGemeldetUndDasFensterBleibt) {
    // Enter in the book list saves the notes first; what fails under it comes
    // back as a report, and the window goes on.
    adressbuch();
    umgebung.schreiben(notizen(), "alt\r\n");
    umgebung.datentraeger.umbenennenScheitert = true;
    bool geworfen = false;
    umgebung.meldungen.beiBox = [&] {
        if (!geworfen) {
            geworfen = true;
            throw std::runtime_error("kaputt");
        }
    };
    bool offen = false;
    BeimNaechstenModalen([&](QWidget* w) {
        auto* buecher = Element<QListWidget>(w, "ListeAdr");
        buecher->setCurrentRow(0);
        Taste(buecher, Qt::Key_Return);
        offen = w->isVisible();
        umgebung.meldungen.antworten({Antwort::Ja});  // still the notes, still unsaved
        Knopf(w, "BefAbbruch")->click();
    });
    EXPECT_EQ(verzeichnis.Notizen({}).BezUebergabe, QString());
    EXPECT_TRUE(offen);
    ASSERT_GE(umgebung.meldungen.boxen.size(), 2u);
    EXPECT_TRUE(umgebung.meldungen.boxen[1].text.startsWith(L("Notizen_eventFilter\r\nkaputt")));
}

TEST_F(Einfuegefenster, AdressmodusSpeichertErstDieNotizen) {
    adressbuch();
    umgebung.schreiben(notizen(), "alt\r\n");
    BeimNaechstenModalen([&](QWidget* w) {
        auto* liste = Element<QListWidget>(w, "Liste");
        auto* buecher = Element<QListWidget>(w, "ListeAdr");
        auto* einfuegen = Knopf(w, "BefEinfügen");
        ASSERT_TRUE(buecher->isVisible());
        EXPECT_TRUE(Element<QLabel>(w, "bezListeAdr")->isVisible());
        EXPECT_FALSE(Element<QLabel>(w, "bezHinweis")->isVisible());
        test::Tippen(Element<QLineEdit>(w, "Text"), L("neu"));
        Knopf(w, "BefAufnehmen")->click();
        buecher->setCurrentRow(-1);
        Taste(buecher, Qt::Key_Return);  // no book chosen: nothing
        EXPECT_EQ(liste->count(), 2);
        buecher->setCurrentRow(0);
        Taste(buecher, Qt::Key_Return);
        EXPECT_EQ(umgebung.lesen(notizen()), "alt\r\nneu\r\n");
        EXPECT_EQ(liste->count(), 3);
        EXPECT_EQ(Element<QLabel>(w, "BezPosi")->text(), L("Suchtext"));
        EXPECT_FALSE(Knopf(w, "BefAufnehmen")->isEnabled());
        EXPECT_FALSE(Knopf(w, "BefLöschen")->isEnabled());
        EXPECT_FALSE(einfuegen->isEnabled());  // no address selected yet
        auto* suche = Element<QLineEdit>(w, "TxtSuche");
        EXPECT_EQ(w->focusWidget(), suche);
        test::Tippen(suche, L("B"));
        EXPECT_EQ(liste->currentItem()->text(), L("bernd - 2"));
        EXPECT_TRUE(einfuegen->isEnabled());
        test::Tippen(suche, L("e"));  // each key searches on from the selected line
        EXPECT_EQ(liste->currentItem()->text(), L("berta - 3"));
        einfuegen->click();
    });
    EXPECT_EQ(verzeichnis.Notizen({}).BezUebergabe, L("berta - 3"));
    EXPECT_EQ(umgebung.lesen(notizen()), "alt\r\nneu\r\n");
}

// Notes that cannot be saved stay in the list: no address book then.
TEST_F(Einfuegefenster, AdressbuchNichtOhneGespeicherteNotizen) {
    adressbuch();
    QDir().mkpath(notizen() + L(".lock"));
    BeimNaechstenModalen([&](QWidget* w) {
        test::Tippen(Element<QLineEdit>(w, "Text"), L("mehr"));
        Knopf(w, "BefAufnehmen")->click();
        auto* buecher = Element<QListWidget>(w, "ListeAdr");
        buecher->setCurrentRow(0);
        Taste(buecher, Qt::Key_Return);
        EXPECT_EQ(Element<QListWidget>(w, "Liste")->findItems(L("mehr"), Qt::MatchExactly).size(),
                  1);
        EXPECT_TRUE(Element<QLineEdit>(w, "Text")->isEnabled());  // no address mode
        umgebung.meldungen.antworten({Antwort::Ja});
        w->close();
    });
    verzeichnis.Notizen({});
    EXPECT_TRUE(umgebung.meldungen.boxen.at(0).text.contains(L("Adressbuch wird nicht")));
}

// Alt+E clicks "&Einfügen" a moment later; letting go of E and Alt in the
// search field comes before that click and must not search on.
TEST_F(Einfuegefenster, AltEFuegtDieGezeigteAdresseEin) {
    maiers();
    BeimNaechstenModalen([&](QWidget* w) {
        QLineEdit* suche = maierSuchen(w);
        QTest::keyPress(suche, Qt::Key_E, Qt::AltModifier);
        loslassen(suche, Qt::Key_E, Qt::AltModifier);  // Alt still held
    });
    EXPECT_EQ(verzeichnis.Notizen({}).BezUebergabe, L("Maier, Eva - 2"));

    BeimNaechstenModalen([&](QWidget* w) {
        QLineEdit* suche = maierSuchen(w);
        auto* liste = w->findChild<QListWidget*>(L("Liste"));
        Taste(suche, Qt::Key_Return);  // Enter searches on
        EXPECT_EQ(liste->currentItem()->text(), L("Maier, Otto - 3"));
        Taste(suche, Qt::Key_Shift, {}, Qt::ShiftModifier);
        Taste(suche, Qt::Key_A, {}, Qt::ControlModifier);
        QTest::keyPress(suche, Qt::Key_E, Qt::AltModifier);
        loslassen(suche, Qt::Key_Alt, Qt::AltModifier);  // Alt let go first, then E
        loslassen(suche, Qt::Key_E, Qt::NoModifier);
    });
    EXPECT_EQ(verzeichnis.Notizen({}).BezUebergabe, L("Maier, Otto - 3"));
}

// Three planners keep notes in one file, each its own window: in a seeded
// random order each adds a note, or deletes one of its own chosen in the
// list shown, then leaves by Zurück or by Einfügen on a note of its own;
// some saves meet a full disk or a failing flush, and the question whether
// to close unsaved is answered at random. Löschen and Einfügen act on the
// row shown, the window always shows the list it acts on, and at the end the
// file holds every note added and not deleted, and none deleted.
TEST_F(Einfuegefenster, DreiNotizfensterInZufaelligerFolge) {
    umgebung.schreiben(notizen(), "gemeinsam\r\n");
    std::unique_ptr<Notizen> fenster[3];
    auto oeffnen = [&](int wer) {
        fenster[wer] = std::make_unique<Notizen>(nullptr, QString(), notizen(), false);
    };
    for (int wer = 0; wer < 3; ++wer) {
        oeffnen(wer);
    }
    QStringList erwartet{L("gemeinsam")};
    // What each window changed since its last save: undone when it closes unsaved.
    QStringList dazu[3];
    QStringList weg[3];
    QRandomGenerator zufall(20261213);
    bool geschlossen = false;
    umgebung.meldungen.beiBox = [&] {
        if (zufall.bounded(2) == 0) {
            umgebung.datentraeger.platz.reset();
        }
        geschlossen = zufall.bounded(3) == 0;
        umgebung.meldungen.antworten({geschlossen ? Antwort::Ja : Antwort::Nein});
    };
    auto zeigt = [](const Notizen& w) {
        QStringList zeilen;
        for (int i = 0; i < w.Liste->count(); ++i) {
            zeilen.append(w.Liste->item(i)->text());
        }
        return zeilen;
    };
    auto eigeneZeile = [&](const Notizen& w, int wer) {
        QList<int> eigene;
        for (int i = 0; i < w.Liste->count(); ++i) {
            if (w.Liste->item(i)->text().startsWith(L("N%1 ").arg(wer))) {
                eigene.append(i);
            }
        }
        return eigene.isEmpty() ? -1 : eigene[zufall.bounded(eigene.size())];
    };
    int nummer = 0;
    int fehlgeschlagen = 0;
    for (int schritt = 0; schritt < 120; ++schritt) {
        const int wer = static_cast<int>(zufall.bounded(3));
        Notizen& w = *fenster[wer];
        const int zeile = eigeneZeile(w, wer);
        if (zeile < 0 || zufall.bounded(2) == 0) {
            const QString t = L("N%1 Nr %2").arg(wer).arg(++nummer);
            w.Text->setText(t);
            w.BefAufnehmen_Click();
            erwartet.append(t);
            dazu[wer].append(t);
        } else {
            const QString gezeigt = w.Liste->item(zeile)->text();
            w.Liste->setCurrentRow(zeile);
            w.BefLoeschen_Click();
            ASSERT_FALSE(w.Inhalt().Zeilen().contains(gezeigt)) << schritt;
            erwartet.removeOne(gezeigt);
            if (!dazu[wer].removeOne(gezeigt)) {
                weg[wer].append(gezeigt);
            }
        }
        umgebung.datentraeger.platz.reset();
        if (zufall.bounded(4) == 0) {
            umgebung.datentraeger.platz = 0;
        }
        geschlossen = false;
        const size_t boxen = umgebung.meldungen.boxen.size();
        const int einfuegen = eigeneZeile(w, wer);
        QString gewaehlt;
        if (einfuegen >= 0 && zufall.bounded(2) == 0) {
            gewaehlt = w.Liste->item(einfuegen)->text();
            w.Liste->setCurrentRow(einfuegen);
            w.BefEinfuegen_Click();
        } else {
            w.BefAbbruch_Click();
        }
        umgebung.datentraeger.platz.reset();
        const bool gespeichert = umgebung.meldungen.boxen.size() == boxen;
        fehlgeschlagen += gespeichert ? 0 : 1;
        if (gespeichert || geschlossen) {
            EXPECT_EQ(w.BezUebergabe->text(), gewaehlt) << schritt;
        }
        if (geschlossen) {
            // Closed unsaved: its changes are gone.
            for (const QString& t : dazu[wer]) {
                erwartet.removeOne(t);
            }
            erwartet += weg[wer];
        }
        if (gespeichert || geschlossen) {
            // The window is gone; the next opens anew from the file.
            dazu[wer].clear();
            weg[wer].clear();
            oeffnen(wer);
        } else {
            EXPECT_EQ(zeigt(w), w.Inhalt().Zeilen()) << schritt;
        }
    }
    EXPECT_GT(fehlgeschlagen, 10);
    for (int wer : {0, 1, 2}) {
        fenster[wer]->BefAbbruch_Click();
    }
    QStringList gespeichert = AusCp1252(umgebung.lesen(notizen())).split(L("\r\n"));
    gespeichert.removeAll(QString());
    gespeichert.sort();
    erwartet.sort();
    EXPECT_EQ(gespeichert, erwartet);
}
