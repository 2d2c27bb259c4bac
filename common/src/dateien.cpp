#include "common/dateien.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/dateien.h"
#include "platform/dienste.h"
#include "platform/ordner.h"
#include "platform/uhr.h"

namespace kronel {

bool DateiVorhanden(const QString& name) {
    if (name.isEmpty() || name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'))) {
        return false;
    }
    const QString pfad = PfadAusWindows(name);
    if (pfad.isEmpty()) {
        return false;
    }
    // Opened as every reading opens: a FIFO in the place of the file must not
    // hold the program.
    return DateiAnfangLesen(PfadAufloesen(PfadAbsolut(pfad)), 0).ok();
}

}  // namespace kronel

namespace kronel {

QString DateiTeil(const QString& pfad, int code) {
    QString p = pfad.trimmed();
    const qsizetype schalter = p.indexOf(QStringLiteral(" /"));
    if (schalter >= 0) {
        p.truncate(schalter + 1);
    }
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype laufwerk = p.indexOf(QStringLiteral(":/"));
    if (laufwerk > 0) {
        p.remove(0, laufwerk - 1);
    }
    const qsizetype schnitt = p.lastIndexOf(QLatin1Char('/'));
    const QString ordner = p.left(schnitt + 1);
    const QString name = p.mid(schnitt + 1);
    const qsizetype punkt = name.indexOf(QLatin1Char('.'));
    switch (code) {
        case -1:
            return ordner.isEmpty() ? QString() : ordner.left(ordner.size() - 1);
        case 0:
            return ordner;
        case 1:
            return punkt < 0 ? name : name.left(punkt);
        case 2:
            return punkt < 0 ? QString() : name.mid(punkt + 1);
        case 3:
            return name;
        default:
            return {};
    }
}

QString DateiSuchen(const QString& dateiname) {
    const SanduhrZeiger sanduhr;
    const QString windows = WindowsOrdner();
    const QString ordner[] = {ProgrammOrdner(), windows, SystemOrdner(),
                              windows + QStringLiteral("/tools")};
    for (const QString& o : ordner) {
        const QString pfad = PfadAufloesen(o + QLatin1Char('/') + dateiname);
        if (DateiVorhanden(pfad)) {
            return pfad;
        }
    }
    return {};
}

Status SicherungAnlegen(const QString& pfad, int modus) {
    const SanduhrZeiger sanduhr;
    const QString quelle = PfadAufloesen(PfadAbsolut(PfadAusWindows(pfad)));
    const QString sicherung = SicherungsPfad(quelle);
    if (modus != 1) {
        return DateiVorhanden(sicherung) ? DateiLoeschen(sicherung) : Status();
    }
    if (!DateiVorhanden(quelle)) {
        return Fehler(
            FehlerNr::DateiNichtGefunden,
            FehlerBeschreibung(FehlerNr::DateiNichtGefunden) + QStringLiteral(": ") + quelle);
    }
    const Ergebnis<QByteArray> inhalt = DateiLesen(quelle);
    if (!inhalt) {
        return inhalt.fehler();
    }
    return DateiAtomarSchreiben(sicherung, *inhalt);
}

QString SicherungsPfad(const QString& pfad) {
    return PfadAufloesen(DateiTeil(pfad, 0) + DateiTeil(pfad, 1) + QStringLiteral(".BAK"));
}

void Dateistand::Merken(const QByteArray& inhalt) {
    art_ = Art::Inhalt;
    inhalt_ = inhalt;
    bewahrt_.clear();
    uebernommen_.reset();
}

void Dateistand::Fehlt() {
    art_ = Art::Fehlt;
    inhalt_.clear();
    bewahrt_.clear();
    uebernommen_.reset();
}

void Dateistand::Vergessen() {
    art_ = Art::Unbekannt;
    inhalt_.clear();
    bewahrt_.clear();
    uebernommen_.reset();
}

void Dateistand::Bewahrt(const QByteArray& fremd) {
    bewahrt_.append(fremd);
}

bool Dateistand::SchonBewahrt(const QByteArray& fremd) const {
    return bewahrt_.contains(fremd);
}

void Dateistand::Uebernommen(const QByteArray& fremd) {
    uebernommen_ = fremd;
}

const QByteArray* Dateistand::Basis() const {
    return uebernommen_ ? &*uebernommen_ : Inhalt();
}

const QByteArray* Dateistand::Inhalt() const {
    return art_ == Art::Inhalt ? &inhalt_ : nullptr;
}

namespace {

// The bytes of a file, nothing when it is not there.
Ergebnis<std::optional<QByteArray>> JetztLesen(const QString& pfad) {
    Ergebnis<QByteArray> jetzt = DateiLesen(pfad);
    if (!jetzt) {
        const int nr = jetzt.fehler().nummer;
        if (nr == FehlerNr::DateiNichtGefunden || nr == FehlerNr::PfadNichtGefunden) {
            return std::optional<QByteArray>();
        }
        return jetzt.fehler();
    }
    return std::optional<QByteArray>(std::move(jetzt.wert()));
}

}  // namespace

std::optional<QByteArray> Dateistand::FremdeFassung(const std::optional<QByteArray>& jetzt) const {
    // Gone, or never known: nothing to keep.
    if (!jetzt || (art_ == Art::Unbekannt && !uebernommen_)) {
        return std::nullopt;
    }
    if (const QByteArray* basis = Basis(); basis && *jetzt == *basis) {
        return std::nullopt;
    }
    return jetzt;
}

Ergebnis<std::optional<QByteArray>> Dateistand::FremdeFassung(const QString& pfad) const {
    if (art_ == Art::Unbekannt && !uebernommen_) {
        return std::optional<QByteArray>();
    }
    auto jetzt = JetztLesen(pfad);
    if (!jetzt) {
        return jetzt.fehler();
    }
    return FremdeFassung(*jetzt);
}

Ergebnis<QString> FassungBewahren(const QString& pfad, const QByteArray& inhalt) {
    const QString basis =
        pfad + QLatin1Char('.') + uhr().jetzt().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString ziel = basis;
    for (int n = 2;; ++n) {
        // A name taken, also by another program keeping a file in the same
        // second, is never written over: the next number is tried.
        const Status s = DateiNeuSchreiben(ziel, inhalt);
        if (s) {
            return ziel;
        }
        if (s.fehler().nummer != FehlerNr::DateiExistiert || n > 1000) {
            return s.fehler();
        }
        ziel = basis + QLatin1Char('-') + QString::number(n);
    }
}

QString BewahrteFassungVon(const QString& name) {
    // ".yyyymmdd-hhmmss" is 16 characters; a number may follow after "-".
    static const QRegularExpression muster(QStringLiteral("^(.+)\\.\\d{8}-\\d{6}(-[1-9]\\d*)?$"));
    const QRegularExpressionMatch m = muster.match(name);
    return m.hasMatch() ? m.captured(1) : QString();
}

GemeinsamErgebnis GemeinsamSchreiben(const QString& pfad, Dateistand& stand,
                                     const Schreibweise& weise) {
    // Long enough for another planner's save of a large book to end; while
    // other programs take turns at the file, twice that in all.
    constexpr int kWartenMs = 5000;
    GemeinsamErgebnis e;
    const DateiSperre sperre(pfad, kWartenMs, 2 * kWartenMs, weise.zwischendurch);
    if (!sperre.gesperrt()) {
        e.status = sperre.grund();
        e.gesperrt = true;
        return e;
    }
    // What a killed process left of a version it was keeping.
    const QString name = QFileInfo(pfad).fileName();
    VerwaisteTempDateienEntfernen(QFileInfo(pfad).absolutePath(), [&](const QString& datei) {
        return BewahrteFassungVon(datei) == name;
    });
    auto jetzt = JetztLesen(pfad);
    if (!jetzt) {
        e.status = jetzt.fehler();
        return e;
    }
    if (const std::optional<QByteArray> fremd = stand.FremdeFassung(*jetzt);
        fremd && !stand.SchonBewahrt(*fremd)) {
        if (weise.zusammenfuehren && weise.zusammenfuehren(*fremd)) {
            e.zusammengefuehrt = true;
            stand.Uebernommen(*fremd);
        } else {
            const Ergebnis<QString> ziel = FassungBewahren(pfad, *fremd);
            if (!ziel) {
                e.status = ziel.fehler();
                return e;
            }
            e.bewahrt.append(*ziel);
            stand.Bewahrt(*fremd);
        }
    }
    const QByteArray schreiben = weise.bauen ? weise.bauen() : QByteArray();
    if (weise.davor && *jetzt) {
        weise.davor(**jetzt);
    }
    if (Status s = DateiAtomarSchreiben(pfad, schreiben, weise.tempPfad); !s) {
        e.status = s;
        return e;
    }
    stand.Merken(schreiben);
    return e;
}

QString SperreWartenText(const QString& pfad) {
    return QStringLiteral("Ein anderes Programm hält »") +
           QFileInfo(SperrDateiVon(pfad)).fileName() + QStringLiteral("« – warten …");
}

QString FremdeFassungText(const QString& pfad, const QString& ziel, bool geschrieben) {
    QString text = QStringLiteral("Ein anderes Programm hat »") + pfad +
                   QStringLiteral(
                       "« gespeichert, nachdem dieses Programm die Datei gelesen oder "
                       "zuletzt gespeichert hatte. Was das andere Programm gespeichert hat, "
                       "lässt sich nicht als Ganzes lesen und daher nicht übernehmen; es "
                       "bleibt als »") +
                   ziel + QStringLiteral("« erhalten");
    if (!geschrieben) {
        return text + QLatin1Char('.');
    }
    return text + QStringLiteral("; »") + pfad +
           QStringLiteral("« enthält jetzt, was dieses Programm gespeichert hat.");
}

}  // namespace kronel
