#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QMap>
#include <QRandomGenerator>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "book/buch.h"
#include "book/termindatei.h"
#include "book/zusammenfuehren.h"
#include "platform/dienste.h"
#include "platform/text.h"
#include "testsupport/testsupport.h"
#include "testsupport/utf8.h"

using namespace kronel;
using test::L;

namespace {

QByteArray Buch(const QStringList& termine) {
    return TermindateiText(termine, L("8.010090"));
}

// A daily record on a day, its counter at n.
QString Taeglich(const char* tag, int n) {
    return L(tag) + L("-   -   -         1T  Alle   Blumen gießen {ZyklusZähler:%1}").arg(n);
}

const QString kEinmal = L("20261224-   -   -         -   Alle   Bescherung");

// This book's records that stay, then those taken in.
QStringList Abgleich(const QByteArray& basis, const QList<QDate>& tage, const QStringList& mein,
                     const QByteArray& fremd, const QDate& heute,
                     Buchabgleich* ergebnis = nullptr) {
    const auto a = TermineAbgleichen(&basis, tage, Buch(mein), fremd, heute);
    if (!a) {
        return {L("nicht zusammengeführt")};
    }
    QStringList termine;
    for (qsizetype i = 0; i < mein.size(); ++i) {
        if (a->meinBleibt[static_cast<size_t>(i)]) {
            termine.append(mein[i]);
        }
    }
    if (ergebnis != nullptr) {
        *ergebnis = *a;
    }
    return termine + a->dazu;
}

}  // namespace

// A daily record two planners rolled on different days stands once, also
// when this one was open across the day it rolls: the base and the other
// version are brought to today as this book was.
TEST(Zusammenfuehren, ZyklusVonBeidenFortgeschriebenStehtEinmal) {
    const QDate tag1(2026, 12, 9);
    const QDate tag2(2026, 12, 10);
    // Read on day 1 from a file of day 0, rolled at the load and again at
    // the save on day 2; the other planner saved it rolled on day 2.
    const QByteArray basis = Buch({Taeglich("20261208", 3), kEinmal});
    const QStringList mein{Taeglich("20261210", 5), kEinmal,
                           L("20261230-   -   -         -   Alle   neu")};
    const QByteArray fremd = Buch({Taeglich("20261210", 5), kEinmal});
    EXPECT_EQ(Abgleich(basis, {tag1, tag2}, mein, fremd, tag2), mein);
    // The other saved it on day 1 only: rolled once more in memory here.
    EXPECT_EQ(Abgleich(basis, {tag1, tag2}, mein, Buch({Taeglich("20261209", 4), kEinmal}), tag2),
              mein);
}

// A daily record the other planner deleted stays deleted when this one, which
// did not touch it, saves a day later; one this one deleted stays deleted too.
TEST(Zusammenfuehren, GeloeschterZyklusBleibtGeloescht) {
    const QDate tag1(2026, 12, 9);
    const QDate tag2(2026, 12, 10);
    const QByteArray basis = Buch({Taeglich("20261209", 4), kEinmal});
    EXPECT_EQ(
        Abgleich(basis, {tag1, tag2}, {Taeglich("20261210", 5), kEinmal}, Buch({kEinmal}), tag2),
        QStringList{kEinmal});
    EXPECT_EQ(Abgleich(basis, {tag2}, {kEinmal}, Buch({Taeglich("20261209", 4), kEinmal}), tag2),
              QStringList{kEinmal});
}

// Only a version that reads whole as a book is merged; no base file at all
// counts as an empty base.
TEST(Zusammenfuehren, NurGanzeBuecher) {
    const QByteArray basis = Buch({kEinmal});
    const QDate heute(2026, 12, 9);
    for (const QByteArray& fremd :
         {QByteArray("Notizen\r\n"), Buch({kEinmal}) + "kein Termin\r\n", Buch({kEinmal}) + "\r\n",
          QByteArray("..Kronelin 3.49\r\nalt\r\n")}) {
        EXPECT_FALSE(TermineAbgleichen(&basis, {}, Buch({kEinmal}), fremd, heute))
            << fremd.constData();
    }
    const auto a = TermineAbgleichen(nullptr, {}, Buch({kEinmal}), Buch({kEinmal}), heute);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->meinBleibt, std::vector<bool>{true});
    EXPECT_TRUE(a->dazu.isEmpty());
}

// Both changed one record their own way: both versions stand, counted.
TEST(Zusammenfuehren, BeideGeaendert) {
    const QString alt = L("20261224-   -   -         -   Alle   Feier");
    const QString meins = L("20261225-   -   -         -   Alle   Feier");
    const QString seins = L("20261224-   -   -         -   Alle   Feier im Saal");
    Buchabgleich a;
    EXPECT_EQ(Abgleich(Buch({kEinmal, alt}), {}, {kEinmal, meins}, Buch({kEinmal, seins}),
                       QDate(2026, 12, 9), &a),
              (QStringList{kEinmal, meins, seins}));
    EXPECT_EQ(a.doppelt, 1);
    EXPECT_EQ(AbgleichText(a),
              L("Gespeichert; von einem anderen Programm übernommen: 1 Termin, entfernt: 0 "
                "Termine, in zwei Fassungen (von beiden geändert): 1 Termin"));
}

// Three planners on one folder add, delete and edit records of their own in
// a seeded random order, saving after each step, while days pass. Some saves
// meet a full disk or a failing flush, answered at random with Retry, Ignore
// or Abort, the fault gone or not by then. Right after its save a planner
// marked saved shows what the file holds; no planner archives a record twice;
// at the end every record one of them added and none deleted stands exactly
// once, an expired one in the archive instead, and none they deleted.
TEST(Zusammenfuehren, DreiPlanerInZufaelligerFolge) {
    test::TestUmgebung umgebung;
    const Datenordner daten(umgebung.daten());
    Terminbuch planer[3];
    for (Terminbuch& p : planer) {
        p.TermineLaden(daten);
    }
    QMap<QString, QDate> erwartet;  // message -> date
    QRandomGenerator zufall(20261213);
    auto stoerungWeg = [&] {
        umgebung.datentraeger.platz.reset();
        umgebung.datentraeger.sichernScheitert = false;
    };
    umgebung.meldungen.beiBox = [&] {
        if (umgebung.meldungen.boxen.back().stil % 16 != Box::AbbrechenWiederholenIgnorieren) {
            return;
        }
        if (zufall.bounded(2) == 0) {
            stoerungWeg();  // room made meanwhile
        }
        static constexpr int kAntworten[] = {Antwort::Wiederholen, Antwort::Ignorieren,
                                             Antwort::Abbruch};
        umgebung.meldungen.antworten({kAntworten[zufall.bounded(3)]});
    };
    // Per planner, how often it put each message into the archive.
    QMap<QString, int> archiviert[3];
    auto archiv = [&] { return AusCp1252(umgebung.lesen(daten.archiv())); };
    auto speichern = [&](int wer) {
        Terminbuch& p = planer[wer];
        const qsizetype vorher = archiv().size();
        const Speicherung s = p.TermineSpeichern();
        for (const QString& zeile : archiv().mid(vorher).split(L("\r\n"), Qt::SkipEmptyParts)) {
            // An empty book's default record expires at every save.
            if (!zeile.endsWith(L("Silvester"))) {
                EXPECT_EQ(++archiviert[wer][zeile.mid(11)], 1) << qPrintable(zeile) << " " << wer;
            }
        }
        if (p.Ungespeichert == 0) {
            EXPECT_EQ(TermindateiLesen(umgebung.lesen(daten.termine())).termine, p.ListeTermine)
                << wer;
        }
        return s;
    };
    int nummer = 0;
    auto text = [](int wer, int n) { return L("P%1 Nr %2").arg(wer).arg(n); };
    int fehlgeschlagen = 0;
    for (int schritt = 0; schritt < 150; ++schritt) {
        const int wer = static_cast<int>(zufall.bounded(3));
        Terminbuch& p = planer[wer];
        // The records of this planner in its own list.
        QList<qsizetype> eigene;
        for (qsizetype i = 0; i < p.ListeTermine.size(); ++i) {
            if (p.ListeTermine[i].mid(37).startsWith(L("P%1 ").arg(wer))) {
                eigene.append(i);
            }
        }
        const int was = eigene.isEmpty() ? 0 : static_cast<int>(zufall.bounded(3));
        if (was == 0) {
            const QString t = text(wer, ++nummer);
            // Some fall due today and expire when the day passes.
            const QDate tag = zufall.bounded(3) == 0 ? umgebung.uhr.heute() : QDate(2027, 6, 1);
            p.TerminAnlegen(tag.toString(L("dd.MM.yyyy")), {}, {}, {}, {}, {}, t);
            erwartet.insert(t, tag);
        } else {
            const qsizetype i = eigene[static_cast<qsizetype>(zufall.bounded(eigene.size()))];
            p.ZeileWaehlen(i);
            const QString alt = p.ListeTermine[i].mid(37);
            const QDate tag = erwartet.take(alt);
            if (was == 1) {
                ASSERT_TRUE(p.TerminLoeschen());
            } else {
                TerminFelder f = TerminZerlegen(p.ListeTermine[i]);
                f.STMeldung = text(wer, ++nummer);
                p.EingabeUebernehmen(f, 0);
                erwartet.insert(f.STMeldung, tag);
            }
        }
        const int stoerung = static_cast<int>(zufall.bounded(6));
        if (stoerung == 0) {
            umgebung.datentraeger.platz = 0;
        } else if (stoerung == 1) {
            umgebung.datentraeger.sichernScheitert = true;
        }
        fehlgeschlagen += speichern(wer) != Speicherung::Gespeichert;
        stoerungWeg();
        if (zufall.bounded(25) == 0) {
            umgebung.uhr.weiter(24 * 3600);
        }
    }
    EXPECT_GT(fehlgeschlagen, 10);
    // A last save of each, so the last merge of all reaches the book.
    for (int wer : {0, 1, 2, 0}) {
        ASSERT_EQ(speichern(wer), Speicherung::Gespeichert);
    }
    QStringList gespeichert;
    for (const QString& t : TermindateiLesen(umgebung.lesen(daten.termine())).termine) {
        gespeichert.append(t.mid(37));
    }
    gespeichert.removeAll(L("Silvester"));
    gespeichert.sort();
    QStringList bleiben;
    for (auto it = erwartet.cbegin(); it != erwartet.cend(); ++it) {
        if (it.value() >= umgebung.uhr.heute()) {
            bleiben.append(it.key());
        } else {
            EXPECT_TRUE(archiv().contains(L(" ") + it.key() + L("\r\n")))
                << qPrintable(it.key()) << qPrintable(it.value().toString());
        }
    }
    bleiben.sort();
    EXPECT_EQ(gespeichert, bleiben);
    EXPECT_EQ(QDir(umgebung.daten()).entryList({L("Kronel.PlD.2*")}), QStringList{});
}

namespace {

// A planner's book in a process of its own, told over a pipe what to do:
// "+text" adds an appointment and saves, "s" saves, "e" ends. Each answer is
// the list as the planner shows it, one line.
class PlanerProzess {
public:
    explicit PlanerProzess(const Datenordner& daten) {
        int hin[2];
        int her[2];
        if (::pipe(hin) != 0 || ::pipe(her) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(hin[1]);
            ::close(her[0]);
            Laufen(daten, ::fdopen(hin[0], "r"), ::fdopen(her[1], "w"));
            ::_exit(0);
        }
        ::close(hin[0]);
        ::close(her[1]);
        hin_ = ::fdopen(hin[1], "w");
        her_ = ::fdopen(her[0], "r");
    }
    ~PlanerProzess() {
        std::fputs("e\n", hin_);
        std::fclose(hin_);
        std::fclose(her_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    QStringList Befehl(const QString& befehl) {
        std::fputs((befehl + L("\n")).toUtf8().constData(), hin_);
        std::fflush(hin_);
        char zeile[4096] = {};
        if (std::fgets(zeile, sizeof zeile, her_) == nullptr) {
            return {L("keine Antwort")};
        }
        // The order is the date sort's; what counts here is what the list holds.
        QStringList liste = QString::fromUtf8(zeile).trimmed().split(L("|"));
        liste.sort();
        return liste;
    }

private:
    static void Laufen(const Datenordner& daten, FILE* ein, FILE* aus) {
        Terminbuch buch;
        buch.TermineLaden(daten);
        char zeile[4096];
        while (std::fgets(zeile, sizeof zeile, ein) != nullptr && zeile[0] != 'e') {
            const QString befehl = QString::fromUtf8(zeile).trimmed();
            if (befehl.startsWith(L("+"))) {
                buch.TerminAnlegen(L("24.12.2026"), {}, {}, {}, {}, {}, befehl.mid(1));
            }
            const bool ok = buch.TermineSpeichern() == Speicherung::Gespeichert;
            QStringList meldungen;
            for (const QString& t : buch.ListeTermine) {
                meldungen.append(t.mid(37));
            }
            std::fputs(((ok ? QString() : L("FEHLER|")) + meldungen.join(L("|")) + L("\n"))
                           .toUtf8()
                           .constData(),
                       aus);
            std::fflush(aus);
        }
    }

    pid_t pid_ = -1;
    FILE* hin_ = nullptr;
    FILE* her_ = nullptr;
};

}  // namespace

// Anna and Bernd, two planner processes on one data folder: each save takes
// in what the other saved; at the end all three appointments are in the book
// and nothing is kept beside it.
TEST(Zusammenfuehren, AnnaUndBernd) {
    test::TestUmgebung umgebung;
    const Datenordner daten(umgebung.daten());
    umgebung.schreiben(daten.termine(), Buch({kEinmal}));
    PlanerProzess anna(daten);
    PlanerProzess bernd(daten);
    EXPECT_EQ(anna.Befehl(L("+Anna eins")), (QStringList{L("Anna eins"), L("Bescherung")}));
    EXPECT_EQ(bernd.Befehl(L("+Bernd eins")),
              (QStringList{L("Anna eins"), L("Bernd eins"), L("Bescherung")}));
    EXPECT_EQ(anna.Befehl(L("+Anna zwei")),
              (QStringList{L("Anna eins"), L("Anna zwei"), L("Bernd eins"), L("Bescherung")}));
    EXPECT_EQ(bernd.Befehl(L("s")),
              (QStringList{L("Anna eins"), L("Anna zwei"), L("Bernd eins"), L("Bescherung")}));
    const QString buch = AusCp1252(umgebung.lesen(daten.termine()));
    for (const QString& t : {L("Anna eins"), L("Anna zwei"), L("Bernd eins")}) {
        EXPECT_EQ(buch.count(t), 1) << qPrintable(t);
    }
    EXPECT_EQ(QDir(umgebung.daten()).entryList({L("Kronel.PlD.2*")}), QStringList{});
}
