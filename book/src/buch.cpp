#include "book/buch.h"

#include <QFileInfo>

#include <cstdio>

#include "book/abgelaufene.h"
#include "book/sortieren.h"
#include "book/termin.h"
#include "book/termindatei.h"
#include "book/zusammenfuehren.h"
#include "common/dateien.h"
#include "common/datenpfade.h"
#include "common/dreiwege.h"
#include "common/einstellungen.h"
#include "common/fehlermeldung.h"
#include "common/modul.h"
#include "common/protokoll.h"
#include "common/ton.h"
#include "platform/dateien.h"
#include "platform/datum.h"
#include "platform/dienste.h"
#include "platform/ordner.h"
#include "platform/schritte.h"
#include "platform/text.h"
#include "platform/uhr.h"

namespace kronel {

namespace {

// The lines of a load that ended without a save come again at the next start:
// only those not already at the end of the rest file are appended, so repeated
// starts (and every "/autoprint" day) do not pile up copies.
QByteArray RestNochNichtAmEnde(const QString& rest, const QList<QByteArray>& zeilen) {
    const Ergebnis<QByteArray> vorhanden = DateiLesen(rest);
    const QByteArray ende = vorhanden ? *vorhanden : QByteArray();
    qsizetype schon = zeilen.size();
    for (; schon > 0; --schon) {
        QByteArray block;
        for (qsizetype i = 0; i < schon; ++i) {
            block += zeilen[i] + QByteArrayLiteral("\r\n");
        }
        const qsizetype vor = ende.size() - block.size() - 1;
        if (ende.endsWith(block) && (vor < 0 || ende[vor] == '\n')) {
            break;
        }
    }
    QByteArray neu;
    for (qsizetype i = schon; i < zeilen.size(); ++i) {
        neu += zeilen[i] + QByteArrayLiteral("\r\n");
    }
    return neu;
}

BuchFenster& OhneFenster() {
    static BuchFenster f;
    return f;
}

const QString kBereit = QStringLiteral("Bereit");

SchrittLaeufer::Melder Melder(const QString& text) {
    return [text](const Fehler& f) { return FehlerMeldungMitBeschreibung(f, text); };
}

bool Vorhanden(const QString& pfad) {
    const QFileInfo i(pfad);
    return i.exists() && !i.isDir();
}

// While another program holds a file's lock the window is repainted (it
// takes no input) and says what it waits for; the pointer stays busy.
std::function<void()> SperreAbwarten(BuchFenster* fenster, const QString& pfad) {
    return [fenster, text = SperreWartenText(pfad)] {
        fenster->StatusZeigen(text);
        fenster->EreignisseZulassen();
    };
}

void Hinweis(const QString& text, int symbol) {
    TonAusgeben(symbol == Box::Information ? QStringLiteral("#SystemAsterisk")
                                           : QStringLiteral("#SystemExclamation"));
    meldungen().zeigen(text, Box::OK + symbol, QStringLiteral("Kronelin"));
}

}  // namespace

Terminbuch::Terminbuch(BuchFenster* fenster) : fenster_(fenster ? fenster : &OhneFenster()) {}

void Terminbuch::TerminAusFeldern(const TerminFelder& felder) {
    if (TerminIndex < 0 || TerminIndex > ListeTermine.size() - 1) {
        return;
    }
    const QString& alt = ListeTermine[TerminIndex];
    // An unreadable date text keeps the date the record has.
    const QString ersatz =
        SchluesselLesen(alt) ? alt.left(Breite::Datum) : SchluesselAusDatum(uhr().heute());
    const QString termin = TerminZusammensetzen(felder, ersatz);
    if (termin == alt) {
        return;
    }
    ListeTermine[TerminIndex] = termin;
    Ungespeichert = 1;
    const QString zeile = Anzeigezeile(termin);
    if (TerminIndex < ListeAnzeige.size() && ListeAnzeige[TerminIndex] != zeile) {
        ListeAnzeige[TerminIndex] = zeile;
        fenster_->ZeileGeaendert(TerminIndex);
    }
}

TerminFelder Terminbuch::FelderAnzeigen() {
    // After a reported mismatch of the two lists the index may lie beyond the
    // records: nothing to show then.
    if (!ListenPruefen() || TerminIndex < 0 || TerminIndex >= ListeTermine.size()) {
        return {};
    }
    const TerminFelder felder = TerminZerlegen(ListeTermine[TerminIndex]);
    fenster_->FelderSetzen(felder);
    fenster_->UhrTick();
    return felder;
}

void Terminbuch::EingabeUebernehmen(const TerminFelder& felder, int modus) {
    TerminAusFeldern(felder);
    TerminIndex = ListIndex;
    if (modus == 1) {
        FelderAnzeigen();
    }
    fenster_->UhrTick();
}

void Terminbuch::AnzeigeAufbauen() {
    // A line that already is the display line of its record is kept as it is.
    QStringList zeilen;
    zeilen.reserve(ListeTermine.size());
    const bool imTakt = ListeAnzeige.size() == ListeTermine.size();
    for (qsizetype i = 0; i < ListeTermine.size(); ++i) {
        const QString& t = ListeTermine[i];
        if (imTakt && IstAnzeigezeile(ListeAnzeige[i], t)) {
            zeilen.append(std::move(ListeAnzeige[i]));
        } else {
            zeilen.append(Anzeigezeile(t));
        }
    }
    ListeAnzeige = std::move(zeilen);
    ListIndex = -1;
    fenster_->ListeNeu();
    if (TerminIndex < 0 || ListeTermine.isEmpty()) {
        return;
    }
    ZeileWaehlen(TerminIndex <= ListeTermine.size() - 1 ? TerminIndex : 0);
}

bool Terminbuch::ListenPruefen() {
    if (ListeTermine.isEmpty()) {
        ListeTermine.append(Standardtermin());
        ListeAnzeige.append(StandardAnzeigezeile());
        fenster_->ZeileEingefuegt(ListeAnzeige.size() - 1);
    }
    if (TerminIndex < 0) {
        TerminIndex = 0;
    }
    if (TerminIndex > ListeAnzeige.size() - 1) {
        TerminIndex = ListeAnzeige.size() - 1;
    }
    if (ListeAnzeige.size() != ListeTermine.size()) {
        const int antwort =
            meldungen().zeigen(QStringLiteral("Schweres Verwaltungsproblem aufgetreten - %1 : %2")
                                   .arg(ListeAnzeige.size())
                                   .arg(ListeTermine.size()),
                               Box::OKAbbrechen + Box::Stop, QStringLiteral("Kronelin TerminTest"));
        if (antwort == Antwort::Abbrechen) {
            BeendenVerlangt = true;
            return false;
        }
    }
    return true;
}

void Terminbuch::ZeileWaehlen(qsizetype index) {
    if (index < 0 || index > ListeAnzeige.size() - 1) {
        ListIndex = -1;
        return;
    }
    ListIndex = index;
    TerminIndex = index;
    UndoAnzeige = ListeAnzeige[index];
    UndoTermin = index < ListeTermine.size() ? ListeTermine[index] : QString();
    FelderAnzeigen();
    fenster_->ZeileGewaehlt(TerminIndex);
}

int Terminbuch::TerminAnlegen(const QString& datum, const QString& von, const QString& bis,
                              const QString& adresse, const QString& filter, const QString& zyklus,
                              const QString& meldung) {
    if (ListeTermine.size() > TermineHoechstzahl) {
        return 0;
    }
    TerminFelder f;
    const auto d = DatumLesen(datum);
    f.STDatum = DatumText(d ? *d : uhr().heute());
    f.SKVon =
        von.isEmpty() ? IniLesen({}, {}, QStringLiteral("Tagefrüher"), QStringLiteral("1T")) : von;
    f.SKBis =
        bis.isEmpty() ? IniLesen({}, {}, QStringLiteral("Tagespäter"), QStringLiteral("-")) : bis;
    f.SKAdresse = adresse.isEmpty() ? QStringLiteral("Alle") : adresse;
    f.SKFilter = filter.isEmpty() ? QStringLiteral("-") : filter;
    f.SKZyklus = zyklus.isEmpty() ? QStringLiteral("-") : zyklus;
    f.STMeldung = meldung.isEmpty() ? QStringLiteral("?") : meldung;
    ListeTermine.append(QStringLiteral(" "));
    ListeAnzeige.append(QStringLiteral(" "));
    fenster_->ZeileEingefuegt(ListeAnzeige.size() - 1);
    TerminIndex = ListeTermine.size() - 1;
    TerminAusFeldern(f);
    ZeileWaehlen(TerminIndex);
    return 1;
}

void Terminbuch::Umordnen(const QString& status,
                          const std::function<std::vector<qsizetype>(const QStringList&)>& ordnung,
                          const std::function<QStringView(const QString&)>& marke) {
    SanduhrZeiger sanduhr;
    fenster_->StatusZeigen(status);
    const bool aktuell = TerminIndex >= 0 && TerminIndex < ListeTermine.size();
    const QString merken = aktuell ? marke(ListeTermine[TerminIndex]).toString() : QString();
    const auto reihe = ordnung(ListeTermine);
    const bool imTakt = ListeAnzeige.size() == ListeTermine.size();
    QStringList neu;
    QStringList zeilen;
    neu.reserve(ListeTermine.size());
    zeilen.reserve(imTakt ? ListeTermine.size() : 0);
    for (const qsizetype i : reihe) {
        neu.append(std::move(ListeTermine[i]));
        if (imTakt) {
            zeilen.append(std::move(ListeAnzeige[i]));
        }
    }
    ListeTermine = std::move(neu);
    // The lines move along so that the rebuild finds most of them made.
    ListeAnzeige = std::move(zeilen);
    AnzeigeAufbauen();
    // The last record that matches becomes current, else the first.
    TerminIndex = 0;
    if (aktuell) {
        for (qsizetype i = 0; i < ListeTermine.size(); ++i) {
            if (marke(ListeTermine[i]) == merken) {
                TerminIndex = i;
            }
        }
    }
    ZeileWaehlen(TerminIndex);
    fenster_->StatusZeigen(kBereit);
}

void Terminbuch::OrdneDatum() {
    // Every field after the date, the message up to 256 characters: the date may
    // just have been edited, the record stays current all the same.
    Umordnen(QStringLiteral("Termine nach Datum ordnen"), DatumsReihenfolge,
             [](const QString& t) { return QStringView(t).mid(8, 285); });
}

void Terminbuch::OrdneMeldung() {
    Umordnen(QStringLiteral("Termine nach Meldung ordnen"), MeldungsReihenfolge,
             [](const QString& t) { return QStringView(t); });
}

Status Terminbuch::AbgelaufeneVerarbeiten() {
    SanduhrZeiger sanduhr;
    AbgelaufenRegeln regeln;
    regeln.archivieren = !modul().NurLesen;
    regeln.archiv = daten_.archiv();
    regeln.zwischendurch = SperreAbwarten(fenster_, regeln.archiv);
    const AbgelaufenErgebnis e = AbgelaufeneFortschreiben(ListeTermine, uhr().heute(), regeln);
    // The lines of the records that stayed as they were go along with them.
    if (ListeAnzeige.size() == static_cast<qsizetype>(e.herkunft.size()) + e.entfernt) {
        QStringList zeilen;
        zeilen.reserve(ListeTermine.size());
        for (const qsizetype i : e.herkunft) {
            zeilen.append(i >= 0 ? std::move(ListeAnzeige[i]) : QString());
        }
        ListeAnzeige = std::move(zeilen);
    }
    // The rest is sorted and checked even when a record failed.
    OrdneDatum();
    ListenPruefen();
    if (!e.fehlerfrei()) {
        return AbgelaufenFehler(e, regeln.archiv);
    }
    return {};
}

namespace {

// What the load took differently from the file, before the first save keeps
// its original.
void BesondereZeilenMelden(const Dateiinhalt& d, const QString& pfad) {
    QStringList gruende;
    if (d.kopfZuLang) {
        gruende.append(
            d.kopfTermin
                ? QStringLiteral("In der ersten Zeile steht hinter dem Kopf ein Termin (ein "
                                 "Zeilenumbruch fehlt); er wurde als erster Termin übernommen.")
                : QStringLiteral("In der ersten Zeile steht hinter dem Kopf Text, der sich nicht "
                                 "als ein Termin lesen lässt (Zeilenumbrüche fehlen)."));
    }
    if (d.art == Dateiart::KeineDaten && d.unvollstaendig) {
        gruende.append(QStringLiteral("Die Version im Kopf (") + VersionsTitel(d.versionsZehntel) +
                       QStringLiteral(") enthält keine Termine; die Zeilen darunter werden nicht "
                                      "gelesen."));
    }
    if (d.nichtSpeicherbar > 0) {
        gruende.append(
            (d.nichtSpeicherbar == 1
                 ? QStringLiteral("Ein Termin enthält Zeichen")
                 : QStringLiteral("%1 Termine enthalten Zeichen").arg(d.nichtSpeicherbar)) +
            QStringLiteral(", die die Terminliste nicht speichern kann; sie werden beim "
                           "Speichern zu »?«."));
    }
    if (gruende.isEmpty()) {
        return;
    }
    QString text = QStringLiteral("Die Terminliste »") + pfad + QStringLiteral("«:\r\n\r\n") +
                   gruende.join(QStringLiteral("\r\n"));
    text += modul().NurLesen ? QStringLiteral("\r\n\r\nDie Datei wird nicht verändert.")
                             : QStringLiteral(
                                   "\r\n\r\nDie ursprüngliche Datei wird vor dem ersten "
                                   "Speichern aufbewahrt.");
    Hinweis(text, Box::Ausrufezeichen);
}

}  // namespace

void Terminbuch::OrdnerSetzen(const Datenordner& daten) {
    daten_ = daten;
}

LadeErgebnis Terminbuch::TermineLaden(const Datenordner& daten) {
    OrdnerSetzen(daten);
    LadeErgebnis ergebnis;
    SanduhrZeiger sanduhr;
    fenster_->StatusZeigen(QStringLiteral("Termine laden..."));
    SchrittLaeufer lauf(
        Melder(QStringLiteral("Es ist ein Fehler beim Laden der Termine aufgetreten.")),
        QStringLiteral("TermineLaden"));
    ListeTermine.clear();
    ListeAnzeige.clear();
    ListIndex = -1;
    TerminIndex = -1;
    fenster_->ListeNeu();
    Unvollstaendig = false;
    BewahrtesOriginal.clear();
    bewahrenQuelle_.clear();
    verweigert_.reset();
    stand_.Vergessen();
    const QString pfad = daten_.termine();
    auto unvollstaendig = [&](const QString& quelle) {
        Unvollstaendig = true;
        if (bewahrenQuelle_.isEmpty()) {
            bewahrenQuelle_ = quelle;
        }
    };

    // Read the file.
    bool vorhanden = Vorhanden(pfad);
    bool gelesen = false;
    QByteArray inhalt;
    lauf([&]() -> Status {
        // A folder in its place is reported by the read, not taken as no file;
        // so is a link the reading refuses (another account's, to nothing).
        vorhanden = Vorhanden(pfad) || QFileInfo(pfad).isDir() || !LesbarkeitPruefen(pfad);
        if (!vorhanden) {
            return {};
        }
        auto e = DateiLesen(pfad);
        verweigert_.reset();
        if (!e) {
            // Refused for its kind or size: the file stays as it is for the run.
            if (const Status art = LesbarkeitPruefen(pfad); !art) {
                verweigert_ = art.fehler();
                Fehler f = art.fehler();
                f.beschreibung += QStringLiteral("; sie wird nicht verändert");
                return f;
            }
            return e.fehler();
        }
        inhalt = std::move(e.wert());
        gelesen = true;
        return {};
    });
    if (vorhanden && !gelesen) {
        unvollstaendig(pfad);
    }
    if (gelesen) {
        stand_.Merken(inhalt);
    } else if (!vorhanden) {
        stand_.Fehlt();
    }
    // The load rolls the records over today.
    basisTage_ = {uhr().heute()};
    if (lauf.abgebrochen()) {
        ergebnis.abgebrochen = true;
        return ergebnis;
    }
    if (!vorhanden) {
        // Without a data file the book starts with the default record; a backup
        // beside it means this is no first start.
        const QString sicherung = daten_.sicherung();
        if (Vorhanden(sicherung)) {
            unvollstaendig(sicherung);
            Hinweis(QStringLiteral("Die Terminliste »") + pfad +
                        QStringLiteral("« fehlt, ihre Sicherung »") + sicherung +
                        QStringLiteral("« ist aber vorhanden.\r\n\r\nDie Sicherung wird vor dem "
                                       "ersten Speichern aufbewahrt."),
                    Box::Ausrufezeichen);
        }
    }

    if (gelesen) {
        Dateiinhalt d = TermindateiLesen(inhalt);
        inhalt.clear();
        if (d.art == Dateiart::Dos) {
            zeiger().setzen(Zeiger::Standard);
            TonAusgeben(QStringLiteral("#SystemExclamation"));
            const int antwort = meldungen().zeigen(
                QStringLiteral("Oh, die Termine stammen aus einer ziemlich alten DOS-Version. "
                               "Wenden Sie sich bitte an den Programmautor, wenn die alten "
                               "Termine konvertiert werden sollen. Soll eine neue (leere) "
                               "Terminliste erstellt werden?"),
                Box::JaNein + Box::Ausrufezeichen, VersionsTitel(d.versionsZehntel));
            if (antwort != Antwort::Ja) {
                BeendenVerlangt = true;
                ergebnis.beenden = true;
                return ergebnis;
            }
            // The backup alone would hold the old data only until the second save.
            unvollstaendig(pfad);
        }
        for (const QString& text : d.ungueltigeAlte) {
            TonAusgeben(QStringLiteral("#SystemExclamation"));
            meldungen().zeigen(text, Box::OK + Box::Ausrufezeichen,
                               VersionsTitel(d.versionsZehntel));
        }
        if (d.unvollstaendig) {
            unvollstaendig(pfad);
        }
        if (!d.rest.isEmpty()) {
            const QString rest = daten_.rest();
            const bool eine = d.rest.size() == 1;
            QString text =
                eine ? QStringLiteral("Eine Zeile der Terminliste »%1« ist kein Termin").arg(pfad)
                     : QStringLiteral("%1 Zeilen der Terminliste »%2« sind keine Termine")
                           .arg(d.rest.size())
                           .arg(pfad);
            if (modul().NurLesen) {
                text += QStringLiteral(". Sie bleiben in der Datei, die nicht verändert wird.");
            } else {
                // Lines already at the end of the file count as appended.
                const QByteArray zeilen = RestNochNichtAmEnde(rest, d.rest);
                // Ignore goes on, but the lines are not in the file all the same.
                Status angehaengt;
                if (!zeilen.isEmpty()) {
                    lauf([&] { return angehaengt = DateiAnhaengen(rest, zeilen); });
                }
                if (lauf.abgebrochen()) {
                    ergebnis.abgebrochen = true;
                    return ergebnis;
                }
                if (angehaengt) {
                    text += (eine ? QStringLiteral(" und wurde unverändert an »%1« angehängt.")
                                  : QStringLiteral(" und wurden unverändert an »%1« angehängt."))
                                .arg(rest);
                } else {
                    text += (eine ? QStringLiteral(" und wurde nicht an »%1« angehängt.")
                                  : QStringLiteral(" und wurden nicht an »%1« angehängt."))
                                .arg(rest) +
                            QStringLiteral(
                                " Die ursprüngliche Datei wird vor dem ersten "
                                "Speichern aufbewahrt.");
                }
            }
            Hinweis(text, Box::Ausrufezeichen);
        }
        BesondereZeilenMelden(d, pfad);
        ListeTermine = std::move(d.termine);
    }

    TerminIndex = -1;
    AnzeigeAufbauen();
    if (!ListenPruefen()) {
        ergebnis.beenden = true;
        return ergebnis;
    }
    if (!lauf([&] { return AbgelaufeneVerarbeiten(); })) {
        ergebnis.abgebrochen = true;
        return ergebnis;
    }
    if (BeendenVerlangt) {
        ergebnis.beenden = true;
        return ergebnis;
    }
    TerminIndex = 0;
    FelderAnzeigen();
    ZeileWaehlen(0);
    Ungespeichert = 0;
    fenster_->StatusZeigen(kBereit);
    return ergebnis;
}

Status Terminbuch::OriginalBewahren(const QString& pfad) {
    if (!Unvollstaendig || !BewahrtesOriginal.isEmpty() || bewahrenQuelle_.isEmpty()) {
        return {};
    }
    if (!Vorhanden(bewahrenQuelle_)) {
        bewahrenQuelle_.clear();
        return {};
    }
    // Another program saved over the original since the load: what is there
    // now is kept as its version, under the lock.
    if (bewahrenQuelle_ == pfad) {
        const auto fremd = stand_.FremdeFassung(pfad);
        if (fremd && fremd.wert()) {
            bewahrenQuelle_.clear();
            return {};
        }
    }
    auto inhalt = DateiLesen(bewahrenQuelle_);
    if (!inhalt) {
        return inhalt.fehler();
    }
    const Ergebnis<QString> ziel = FassungBewahren(pfad, inhalt.wert());
    if (!ziel) {
        return ziel.fehler();
    }
    BewahrtesOriginal = *ziel;
    Hinweis(QStringLiteral("Die Terminliste wurde beim Laden nicht vollständig übernommen. Die "
                           "ursprüngliche Datei bleibt als »") +
                *ziel + QStringLiteral("« erhalten."),
            Box::Information);
    return {};
}

Speicherung Terminbuch::TermineSpeichern(Speicheranlass anlass) {
    if (modul().NurLesen) {
        return Speicherung::NurLesen;
    }
    if (speichert_) {
        return Speicherung::LaeuftSchon;
    }
    if (verweigert_) {
        Hinweis(QStringLiteral("Die Termine werden nicht gespeichert:\r\n\r\n") +
                    verweigert_->beschreibung +
                    QStringLiteral(".\r\n\r\nDie Datei wurde beim Laden nicht gelesen und wird "
                                   "bis zum Ende des Programms nicht überschrieben."),
                Box::Ausrufezeichen);
        if (anlass == Speicheranlass::EndeOhneFrage) {
            OhneFrageBewahren(daten_.termine(), Status(*verweigert_), false);
        }
        return Speicherung::Fehlgeschlagen;
    }
    const QString pfad = daten_.termine();
    const bool ende = anlass != Speicheranlass::Befehl;
    if (ende && Ungespeichert == 0) {
        // Nothing here that the file lacks: another program's save stays, and
        // the roll-over comes again at the next load.
        const auto fremd = stand_.FremdeFassung(pfad);
        if (fremd && fremd.wert()) {
            return Speicherung::Belassen;
        }
    }
    speichert_ = true;
    struct Freigabe {
        bool& b;
        ~Freigabe() { b = false; }
    } freigabe{speichert_};
    LetzterAbgleich.reset();
    SanduhrZeiger sanduhr;
    SchrittLaeufer lauf(
        Melder(QStringLiteral("Es ist ein Fehler beim Speichern der Termine aufgetreten.")),
        QStringLiteral("TermineSpeichern"));
    auto fehlgeschlagen = [&] {
        fenster_->StatusZeigen(kBereit);
        return Speicherung::Fehlgeschlagen;
    };

    if (!ListenPruefen()) {
        return Speicherung::Beenden;
    }
    if (!lauf([&] { return AbgelaufeneVerarbeiten(); })) {
        return fehlgeschlagen();
    }
    if (BeendenVerlangt) {
        return Speicherung::Beenden;
    }
    // The base as this book's records were rolled over: today too now.
    const QDate heute = uhr().heute();
    if (!basisTage_.contains(heute)) {
        basisTage_.append(heute);
    }
    fenster_->StatusZeigen(QStringLiteral("Termine speichern..."));
    if (!lauf([&] { return OriginalBewahren(pfad); })) {
        return fehlgeschlagen();
    }
    fenster_->EreignisseZulassen();

    // Under the lock no box: it would hold another planner's save. The notes
    // come once the lock is free, the report of a failed step too. Each
    // attempt builds its bytes from the list as it stands under the lock.
    bool zusammengefuehrt = false;
    GemeinsamErgebnis e;
    Status abgleichRollover;
    QStringList geschrieben;  // the records the file holds, once written
    Schreibweise weise;
    weise.tempPfad = daten_.termineNeu();
    weise.zwischendurch = SperreAbwarten(fenster_, pfad);
    weise.bauen = [&] {
        geschrieben = ListeTermine;
        return TermindateiText(ListeTermine, modul().VersionText);
    };
    // A backup that cannot be made lets the save go on without a fresh one.
    weise.davor = [&](const QByteArray& vorher) {
        (void)DateiAtomarSchreiben(daten_.sicherung(), vorher);
    };
    weise.zusammenfuehren = [&](const QByteArray& fremd) {
        return AbgleichUebernehmen(fremd, heute, abgleichRollover);
    };
    lauf([&]() -> Status {
        geschrieben.clear();
        e = GemeinsamSchreiben(pfad, stand_, weise);
        fenster_->StatusZeigen(QStringLiteral("Termine speichern..."));
        if (e.zusammengefuehrt) {
            zusammengefuehrt = true;
            // The other version is the base now, rolled over today as the book was.
            basisTage_ = {heute};
            // The window shows the list the next attempt writes, also behind
            // the report of a failed write.
            fenster_->ListeNeu();
            ZeileWaehlen(TerminIndex);
        }
        return e.status;
    });
    const bool ok = e.status.ok();
    if (ok) {
        // The other's version is in the file, and this book's records stand
        // as rolled over today.
        basisTage_.clear();
        archiviertAusAbgleich_.clear();
    } else if (zusammengefuehrt || !stand_.Inhalt() ||
               TermindateiText(ListeTermine, modul().VersionText) != *stand_.Inhalt()) {
        // The list shown is not what the file holds (what was merged in or
        // rolled over): marked unsaved. The version taken in is the base of
        // the next merge, which writes the list with it.
        Ungespeichert = 1;
    }
    // At a signal's end the notes go to the log.
    for (const QString& ziel : e.bewahrt) {
        Hinweis(FremdeFassungText(pfad, ziel, ok), Box::Information);
    }
    if (!abgleichRollover) {
        // Reported once the lock is free, also after Abort on the write: Retry
        // rolls the whole book over again, which the file then lacks.
        SchrittLaeufer bericht(
            Melder(QStringLiteral("Es ist ein Fehler beim Speichern der Termine aufgetreten.")),
            QStringLiteral("TermineSpeichern"));
        bericht([&, erst = abgleichRollover]() mutable {
            const Status s = std::exchange(erst, Status());
            return s.ok() ? AbgelaufeneVerarbeiten() : s;
        });
    }
    if (!ok) {
        if (anlass == Speicheranlass::EndeOhneFrage) {
            OhneFrageBewahren(pfad, e.status, e.gesperrt);
        }
        return fehlgeschlagen();
    }
    // Marked saved only when the file holds the records shown: a change made
    // while a box was up after the write stays unsaved.
    Ungespeichert = ListeTermine == geschrieben ? 0 : 1;
    // The book is saved: a settings file that cannot take the mark is told
    // apart, not as a failed save, and only here, not by the settings too.
    const auto markiert = [] {
        const EinstellungsfehlerStill still;
        return IniSchreiben({}, {}, Protokoll::OLneu, QStringLiteral("1")).ok;
    };
    if (!markiert()) {
        Hinweis(QStringLiteral("Die Termine wurden gespeichert, aber in der Einstellungsdatei »") +
                    IniDateiAufloesen({}) + QStringLiteral("« konnte »") + Protokoll::OLneu +
                    QStringLiteral("« nicht gesetzt werden.\r\n\r\nDie Erinnerung bemerkt die "
                                   "Änderung daher erst bei ihrem nächsten Start."),
                Box::Ausrufezeichen);
    }
    // A merge that changed nothing in the book is no news.
    if (LetzterAbgleich && LetzterAbgleich->uebernommen == 0 && LetzterAbgleich->entfernt == 0 &&
        LetzterAbgleich->doppelt == 0) {
        LetzterAbgleich.reset();
    }
    fenster_->StatusZeigen(LetzterAbgleich ? AbgleichText(*LetzterAbgleich) : kBereit);
    return Speicherung::Gespeichert;
}

bool Terminbuch::AbgleichUebernehmen(const QByteArray& fremd, const QDate& heute,
                                     Status& rollover) {
    AbgelaufenRegeln regeln;
    regeln.archivieren = !modul().NurLesen;
    regeln.archiv = daten_.archiv();
    regeln.zwischendurch = SperreAbwarten(fenster_, regeln.archiv);
    for (;;) {
        const QStringList vorher = ListeTermine;
        std::optional<Buchabgleich> a =
            TermineAbgleichen(stand_.Basis(), basisTage_,
                              TermindateiText(ListeTermine, modul().VersionText), fremd, heute);
        if (!a || a->meinBleibt.size() != static_cast<size_t>(ListeTermine.size())) {
            return false;
        }
        // What this book already put into the archive of the other's records
        // goes there once, however often the save is tried.
        QStringList schonArchiviert = archiviertAusAbgleich_;
        a->dazu.removeIf([&](const QString& t) { return schonArchiviert.removeOne(t); });
        // The book is rolled over and in date order already: what the other
        // program deleted leaves it, and what it added goes through the
        // roll-over (into the archive before the write) and into its place in
        // the date order, as a save would put it there.
        QStringList faellig;
        AbgelaufenPruefer pruefer(heute, regeln);
        for (const QString& t : std::as_const(a->dazu)) {
            if (pruefer.pruefen(t).art == AbgelaufenSchritt::Art::Faellt) {
                faellig.append(t);
            }
        }
        const AbgelaufenErgebnis abgelaufen = AbgelaufeneFortschreiben(a->dazu, heute, regeln);
        rollover = abgelaufen.fehlerfrei() ? Status()
                                           : Status(AbgelaufenFehler(abgelaufen, regeln.archiv));
        if (abgelaufen.entfernt > 0) {
            archiviertAusAbgleich_ += faellig;
        }
        if (ListeTermine != vorher) {
            continue;  // changed while the archive was waited for: merged anew
        }
        AbgleichEinordnen(std::move(*a));
        return true;
    }
}

void Terminbuch::AbgleichEinordnen(Buchabgleich&& a) {
    QStringList dazu;
    for (const qsizetype i : DatumsReihenfolge(a.dazu)) {
        dazu.append(a.dazu[i]);
    }
    // Both lists in date order: each new record goes behind the records it
    // does not sort before, the records that leave the book aside.
    const bool imTakt = ListeAnzeige.size() == ListeTermine.size();
    QStringList termine;
    QStringList anzeige;
    termine.reserve(ListeTermine.size() + dazu.size());
    anzeige.reserve(termine.capacity());
    qsizetype aktuell = -1;
    qsizetype naechster = 0;
    auto alteBis = [&](qsizetype stelle) {
        for (; naechster < stelle; ++naechster) {
            if (naechster == TerminIndex) {
                aktuell = termine.size();
            }
            if (!a.meinBleibt[static_cast<size_t>(naechster)]) {
                continue;
            }
            termine.append(std::move(ListeTermine[naechster]));
            anzeige.append(imTakt ? std::move(ListeAnzeige[naechster])
                                  : Anzeigezeile(termine.constLast()));
        }
    };
    std::vector<qsizetype> stellen;
    for (const QString& t : dazu) {
        stellen.push_back(DatumsStelle(ListeTermine, t));
    }
    for (qsizetype n = 0; n < dazu.size(); ++n) {
        const QString& t = dazu[n];
        alteBis(stellen[static_cast<size_t>(n)]);
        termine.append(t);
        anzeige.append(Anzeigezeile(t));
    }
    alteBis(ListeTermine.size());
    ListeTermine = std::move(termine);
    ListeAnzeige = std::move(anzeige);
    // The current record stays current; where the other program deleted it,
    // the one that took its place.
    TerminIndex =
        std::clamp(aktuell, qsizetype{0}, std::max<qsizetype>(ListeTermine.size() - 1, 0));
    a.dazu.clear();
    a.meinBleibt.clear();
    LetzterAbgleich = std::move(a);
    ListenPruefen();
}

void Terminbuch::OhneFrageBewahren(const QString& pfad, const Status& grund, bool gesperrt) {
    // Nobody can be asked: what was typed is kept beside the book, never over
    // a file, and the log says where.
    const QByteArray text = TermindateiText(ListeTermine, modul().VersionText);
    const Ergebnis<QString> ziel = FassungBewahren(pfad, text);
    if (ziel) {
        const QString warum = gesperrt ? QStringLiteral("Ein anderes Programm hält »") + pfad +
                                             QStringLiteral("« gesperrt.")
                                       : QStringLiteral("»") + pfad +
                                             QStringLiteral("« konnte nicht gespeichert werden: ") +
                                             grund.fehler().beschreibung + QLatin1Char('.');
        Hinweis(warum + QStringLiteral(" Was dieses Programm speichern wollte, bleibt als »") +
                    *ziel + QStringLiteral("« erhalten."),
                Box::Ausrufezeichen);
        return;
    }
    // Not even that: the records the file lacks are the last trace of them.
    std::vector<QByteArrayView> basis;
    if (const QByteArray* b = stand_.Inhalt()) {
        basis = ZeilenVon(*b);
    }
    QList<QByteArray> alt;
    for (size_t i = 1; i < basis.size(); ++i) {
        alt.append(NachCp1252(TerminzeileLesen(basis[i])));
    }
    QString meldung =
        QStringLiteral("Kronelin: »") + pfad +
        QStringLiteral("« konnte nicht gespeichert werden (") + grund.fehler().beschreibung +
        QStringLiteral(
            "), und was dieses Programm speichern wollte, konnte nicht "
            "daneben aufbewahrt werden (") +
        ziel.fehler().beschreibung + QStringLiteral("). Termine, die in der Datei fehlen:\n");
    for (const QString& t : std::as_const(ListeTermine)) {
        if (!alt.removeOne(NachCp1252(t))) {
            meldung += t + QLatin1Char('\n');
        }
    }
    std::fputs(meldung.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

}  // namespace kronel
