// The planner's window on a big book, key by key: a letter typed in the message,
// PageDown in the list, a deletion. Timed (manual time) is what a key sets off
// until it returns; the drawing the window does afterwards in the event loop is
// not, but the CPU column counts it too.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>

#include <chrono>
#include <memory>

#include "benchumgebung.h"
#include "book/termindatei.h"
#include "common/datenpfade.h"
#include "common/einstellungen.h"
#include "planner_dialogs/fensterverzeichnis.h"
#include "planner_ui/main.h"
#include "testsupport/testsupport.h"

using namespace kronel;

namespace {

// n records over two years from today; the load puts them in date order.
QStringList Termine(int n, const QDate& heute) {
    QRandomGenerator zufall(2026);
    QStringList t;
    t.reserve(n);
    for (int i = 0; i < n; ++i) {
        t.append(SchluesselAusDatum(heute.addDays(zufall.bounded(730))) +
                 QStringLiteral("1T  -   -         -   Alle   ") +
                 bench::Woerter(zufall, 3, 7, QStringLiteral("Dr.")) + QString::number(i));
    }
    return t;
}

// The window started on a book of n records, shown and active, without side
// windows; a deletion asks nothing.
struct Fenster {
    explicit Fenster(int n) {
        IniSchreiben({}, {}, QStringLiteral("DirData"), umgebung.daten());
        IniSchreiben({}, QStringLiteral("Allgemein"), QStringLiteral("User"),
                     QStringLiteral("bench"));
        IniSchreiben({}, {}, QString::fromUtf8("BestätigeLöschen"), QStringLiteral("0"));
        umgebung.schreiben(
            umgebung.daten() + QStringLiteral("/Kronel.PlD"),
            TermindateiText(Termine(n, umgebung.uhr.heute()), QStringLiteral("8.010090")));
        main = std::make_unique<Main>(verzeichnis);
        gestartet = main->Starten();
        main->show();
        QApplication::setActiveWindow(main.get());
        QApplication::processEvents();
    }

    test::TestUmgebung umgebung;
    FensterVerzeichnis verzeichnis;
    std::unique_ptr<Main> main;
    bool gestartet = false;
};

// One window at a time, built anew for another size or once the deletions took
// a tenth of its book; gone before the application.
std::unique_ptr<Fenster> fenster;
int fensterGroesse = 0;

Fenster* FensterFuer(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    if (fensterGroesse != n || fenster->main->ListeAnzeige->count() < n * 9 / 10) {
        fenster.reset();
        fenster = std::make_unique<Fenster>(n);
        fensterGroesse = n;
    }
    if (!fenster->gestartet || fenster->main->ListeAnzeige->count() < n * 9 / 10) {
        state.SkipWithError("Das Fenster hat das Buch nicht geladen.");
        return nullptr;
    }
    return fenster.get();
}

// Times taste alone; what it left to the event loop runs afterwards, untimed.
template <class Taste>
void Gemessen(benchmark::State& state, Taste taste) {
    const auto anfang = std::chrono::steady_clock::now();
    taste();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count());
    QApplication::processEvents();
}

void BM_BuchstabeInDerMeldung(benchmark::State& state) {
    Fenster* f = FensterFuer(state);
    if (f == nullptr) {
        return;
    }
    QPlainTextEdit* meldung = f->main->STMeldung;
    const Terminbuch& buch = f->main->planer().buch;
    meldung->setFocus();
    int getippt = 0;
    for (auto _ : state) {
        // Every hundredth key the message starts short again (untimed).
        if (getippt++ % 100 == 0) {
            meldung->setPlainText(QStringLiteral("Zahnarzt"));
            meldung->moveCursor(QTextCursor::End);
            QApplication::processEvents();
        }
        Gemessen(state, [&] { QTest::keyClick(meldung, 'x'); });
    }
    if (!buch.ListeAnzeige[buch.TerminIndex].contains(QStringLiteral("Zahnarztx"))) {
        state.SkipWithError("Der Buchstabe kam nicht in die Zeile.");
    }
}

void BM_BildAbInDerListe(benchmark::State& state) {
    Fenster* f = FensterFuer(state);
    if (f == nullptr) {
        return;
    }
    QListWidget* liste = f->main->ListeAnzeige;
    liste->setFocus();
    liste->setCurrentRow(0);
    for (auto _ : state) {
        if (liste->currentRow() > liste->count() - 100) {
            liste->setCurrentRow(0);  // untimed
        }
        Gemessen(state, [&] { QTest::keyClick(liste, Qt::Key_PageDown); });
    }
    if (liste->currentRow() == 0 || f->main->planer().buch.TerminIndex != liste->currentRow()) {
        state.SkipWithError("Bild ab hat den Termin nicht gewechselt.");
    }
}

// In the middle of the list; the book shrinks by one record a key.
void BM_LoeschenInDerListe(benchmark::State& state) {
    Fenster* f = FensterFuer(state);
    if (f == nullptr) {
        return;
    }
    QListWidget* liste = f->main->ListeAnzeige;
    liste->setFocus();
    liste->setCurrentRow(liste->count() / 2);
    QApplication::processEvents();
    const qsizetype vorher = f->main->planer().buch.ListeTermine.size();
    for (auto _ : state) {
        Gemessen(state, [&] { QTest::keyClick(liste, Qt::Key_Y, Qt::ControlModifier); });
    }
    const Terminbuch& buch = f->main->planer().buch;
    if (buch.ListeTermine.size() != vorher - static_cast<qsizetype>(state.iterations()) ||
        liste->count() != buch.ListeAnzeige.size()) {
        state.SkipWithError("Strg+Y hat nicht gelöscht.");
    }
}

// Sizes in ascending order, so each window is loaded once.
void Tasten(int n) {
    using Lauf = void (*)(benchmark::State&);
    const struct {
        const char* name;
        Lauf lauf;
        int tasten;
    } laeufe[] = {{"BM_BuchstabeInDerMeldung", BM_BuchstabeInDerMeldung, 1000},
                  {"BM_BildAbInDerListe", BM_BildAbInDerListe, 1000},
                  {"BM_LoeschenInDerListe", BM_LoeschenInDerListe, 100}};
    for (const auto& l : laeufe) {
        benchmark::RegisterBenchmark(l.name, l.lauf)
            ->Arg(n)
            ->Iterations(l.tasten)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    for (const int n : {1000, 100000, 300000}) {
        Tasten(n);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fenster.reset();
    return 0;
}
