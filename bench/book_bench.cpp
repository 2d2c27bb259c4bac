// Load and save of the appointment book at the sizes the planner meets.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sys/resource.h>

#include <optional>

#include "benchumgebung.h"
#include "book/buch.h"
#include "book/sortieren.h"
#include "book/termindatei.h"
#include "common/dateien.h"
#include "common/datenpfade.h"
#include "common/modul.h"
#include "platform/dateien.h"

using namespace kronel;

namespace {

// A book as the planner saves it: rolled over and in date order; 60 % one-time,
// 20 % yearly, 20 % weekly appointments. With abgelaufen the one-time ones lie
// in the past two years, as in a book not opened for a long time.
QStringList Buch(int n, const QDate& heute, bool abgelaufen = false) {
    QRandomGenerator zufall(2026);
    QStringList t;
    t.reserve(n);
    for (int i = 0; i < n; ++i) {
        const int art = zufall.bounded(10);
        QString zyklus = QStringLiteral("-   ");
        QDate d = heute.addDays(zufall.bounded(730));
        if (art >= 8) {
            zyklus = QStringLiteral("1W  ");
            d = heute.addDays(zufall.bounded(7));
        } else if (art >= 6) {
            zyklus = QStringLiteral("1J  ");
            d = heute.addDays(zufall.bounded(365));
        } else if (abgelaufen) {
            d = heute.addDays(-1 - heute.daysTo(d));
        }
        const QString meldung =
            bench::Woerter(zufall, 3, 7, QStringLiteral("{ZyklusZähler:3}")) + QString::number(i);
        t.append(SchluesselAusDatum(d) + QStringLiteral("1T  -   -         ") + zyklus +
                 QStringLiteral("Alle   ") + meldung);
    }
    const auto reihe = DatumsReihenfolge(t);
    QStringList geordnet;
    for (qsizetype i : reihe) {
        geordnet.append(t[i]);
    }
    return geordnet;
}

// A book of n records saved in the scratch folder.
struct Umgebung : bench::Umgebung {
    explicit Umgebung(int n, bool abgelaufen = false) {
        modul().VersionText = QStringLiteral("8.010090");
        QFile f(daten.termine());
        f.open(QIODevice::WriteOnly);
        f.write(TermindateiText(Buch(n, uhr.heute(), abgelaufen), modul().VersionText));
    }
    Datenordner daten{ordner.path()};
};

// The peak memory of the process so far: run one size alone to read it.
void Spitze(benchmark::State& state) {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    state.counters["spitze_MB"] = static_cast<double>(r.ru_maxrss) / 1024.0;
}

void BM_Laden(benchmark::State& state) {
    Umgebung u(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Terminbuch buch;
        buch.TermineLaden(u.daten);
        benchmark::DoNotOptimize(buch.ListeAnzeige.size());
    }
    state.SetComplexityN(state.range(0));
    Spitze(state);
}

// The load of the same book whose one-time appointments (60 %) have all
// expired: they go to the archive, which is emptied between the runs. Its
// time beside BM_Laden's is what the archive costs.
void BM_LadenAbgelaufen(benchmark::State& state) {
    Umgebung u(static_cast<int>(state.range(0)), true);
    qsizetype archiviert = 0;
    for (auto _ : state) {
        Terminbuch buch;
        buch.TermineLaden(u.daten);
        benchmark::DoNotOptimize(buch.ListeAnzeige.size());
        state.PauseTiming();
        archiviert = QFileInfo(u.daten.archiv()).size();
        QFile::remove(u.daten.archiv());
        state.ResumeTiming();
    }
    state.counters["archiv_MB"] = static_cast<double>(archiviert) / 1e6;
}

// Roll-over, sort, encoding and the write, without the flush to disk.
void BM_SpeichernOhneFlush(benchmark::State& state) {
    Umgebung u(static_cast<int>(state.range(0)));
    Terminbuch buch;
    buch.TermineLaden(u.daten);
    const QString ziel = u.daten.termineNeu();
    for (auto _ : state) {
        (void)buch.AbgelaufeneVerarbeiten();
        const QByteArray inhalt = TermindateiText(buch.ListeTermine, modul().VersionText);
        QFile f(ziel);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(inhalt);
        f.close();
        QFile::remove(u.daten.termine());
        QFile::rename(ziel, u.daten.termine());
    }
    state.SetComplexityN(state.range(0));
}

// The whole save: backup, write through a temporary file, flush, rename.
void BM_SpeichernMitFlush(benchmark::State& state) {
    Umgebung u(static_cast<int>(state.range(0)));
    Terminbuch buch;
    buch.TermineLaden(u.daten);
    for (auto _ : state) {
        benchmark::DoNotOptimize(buch.TermineSpeichern());
    }
    state.SetComplexityN(state.range(0));
}

// The check alone: the book read under its lock and compared with what this
// planner last read or wrote, the file unchanged.
void BM_PruefungUnveraendert(benchmark::State& state) {
    Umgebung u(static_cast<int>(state.range(0)));
    Dateistand stand;
    stand.Merken(DateiLesen(u.daten.termine()).wertOder({}));
    for (auto _ : state) {
        const DateiSperre sperre(u.daten.termine(), 5000);
        benchmark::DoNotOptimize(stand.FremdeFassung(u.daten.termine()));
    }
}

// The floor of a save: the file copied to the backup and the book written,
// each through a temporary file with its flush and rename.
void BM_SpeichernBoden(benchmark::State& state) {
    Umgebung u(static_cast<int>(state.range(0)));
    const QByteArray inhalt = DateiLesen(u.daten.termine()).wertOder({});
    for (auto _ : state) {
        (void)DateiAtomarSchreiben(u.daten.sicherung(), DateiLesen(u.daten.termine()).wertOder({}));
        (void)DateiAtomarSchreiben(u.daten.termine(), inhalt, u.daten.termineNeu());
    }
}

// A save of a freshly loaded book; with a second argument, another program
// saved a version in which that many records differ meanwhile, which the save
// takes in.
void BM_SpeichernMitAbgleich(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Umgebung u(n);
    const QByteArray eigenes = DateiLesen(u.daten.termine()).wertOder({});
    QStringList fremd = Buch(n, u.uhr.heute());
    QRandomGenerator zufall(13);
    for (int i = 0; i < state.range(1); ++i) {
        fremd[zufall.bounded(n)] += QStringLiteral(" geändert");
    }
    const QByteArray fremdText = TermindateiText(fremd, modul().VersionText);
    std::optional<Terminbuch> buch;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(u.daten.termine());
        QFile f(u.daten.termine());
        f.open(QIODevice::WriteOnly);
        f.write(eigenes);
        f.close();
        buch.emplace();
        buch->TermineLaden(u.daten);
        if (state.range(1) > 0) {
            QFile::remove(u.daten.termine());
            QFile g(u.daten.termine());
            g.open(QIODevice::WriteOnly);
            g.write(fremdText);
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(buch->TermineSpeichern());
    }
}

}  // namespace

void Groessen(benchmark::internal::Benchmark* b) {
    for (const int n : {1000, 10000, 30000, 100000}) {
        b->Arg(n);
    }
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Laden)->Apply(Groessen)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_LadenAbgelaufen)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeichernOhneFlush)->Apply(Groessen)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_SpeichernMitFlush)->Apply(Groessen);
BENCHMARK(BM_PruefungUnveraendert)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeichernBoden)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeichernMitAbgleich)
    ->Args({100000, 0})
    ->Args({100000, 100})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
