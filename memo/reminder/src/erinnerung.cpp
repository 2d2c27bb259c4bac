#include "reminder/erinnerung.h"

#include "book/abgelaufene.h"
#include "common/einstellungen.h"
#include "common/fehlermeldung.h"
#include "common/fenster.h"
#include "common/modul.h"
#include "common/protokoll.h"
#include "common/ton.h"
#include "platform/dateien.h"
#include "platform/datum.h"
#include "platform/dienste.h"
#include "platform/oberflaeche.h"
#include "platform/ordner.h"
#include "platform/text.h"
#include "platform/uhr.h"
#include "reminder/tagesliste.h"

#include <algorithm>
#include <utility>

namespace kronel {

namespace {

QString Lesen(const QString& schluessel, const QString& vorgabe) {
    return IniLesen({}, {}, schluessel, vorgabe);
}

void Schreiben(const QString& schluessel, const QString& wert) {
    IniSchreiben({}, {}, schluessel, wert);
}

}  // namespace

Erinnerung::Erinnerung(ErinnerungsAnzeige& anzeige) : anzeige_(anzeige) {}

std::optional<Erinnerungsdatei> Erinnerung::BuchLesen() {
    lesefehler_.reset();
    // Taken before the reading: a change while it reads comes again.
    kennung_ = DateiKennungLesen(Daten.termine());
    auto inhalt = DateiLesen(Daten.termine());
    if (!inhalt) {
        lesefehler_ = inhalt.fehler();
        return std::nullopt;
    }
    return ErinnerungsdateiLesen(*inhalt);
}

bool Erinnerung::AlteDatenBeenden(const Erinnerungsdatei& datei) {
    if (datei.art != Leseart::AlteDaten) {
        return false;
    }
    TonAusgeben(QStringLiteral("#SystemExclamation"));
    meldungen().zeigen(QStringLiteral("Die Termine stammen von einer älteren Version. Bitte "
                                      "zuerst das Programm Kronelin starten."),
                       Box::OK | Box::Ausrufezeichen, QStringLiteral("Alte Termine"));
    Beendet = true;
    anzeige_.ProgrammEnde();
    return true;
}

void Erinnerung::TermineLaden() {
    std::optional<Erinnerungsdatei> datei;
    {
        const SanduhrZeiger sanduhr;
        anzeige_.StatusZeigen(QStringLiteral("Lese Termine..."));
        ListeTermine.clear();
        Liste.clear();
        heuteFaellig_.clear();
        ZeitAlarm = false;
        datei = BuchLesen();
    }
    if (datei && !AlteDatenBeenden(*datei)) {
        ListeTermine = std::move(datei->termine);
        TermineAktualisieren();
    }
    LesefehlerBerichten();
}

void Erinnerung::AenderungEinlesen() {
    std::optional<Erinnerungsdatei> datei;
    {
        const SanduhrZeiger sanduhr;
        anzeige_.StatusZeigen(QStringLiteral("Lese Termine..."));
        datei = BuchLesen();
    }
    if (datei && !AlteDatenBeenden(*datei)) {
        ListeTermine = std::move(datei->termine);
        TermineAktualisieren();
        TermineSuchen();
        ListeHeute = OhneSchonFaellige(ListeHeute, heuteFaellig_);
    }
    LesefehlerBerichten();
}

void Erinnerung::TermineAktualisieren() {
    const SanduhrZeiger sanduhr;
    AbgelaufenRegeln regeln;
    regeln.nurBekannteZyklen = false;
    regeln.zaehlerErhoehen = true;
    regeln.archivieren = !modul().NurLesen;
    regeln.archiv = Daten.archiv();
    // What the archive did not take stays in the copy; the next reading tries again.
    const AbgelaufenErgebnis e = AbgelaufeneFortschreiben(ListeTermine, uhr().heute(), regeln);
    if (!e.fehlerfrei()) {
        lesefehler_ = AbgelaufenFehler(e, regeln.archiv, ArchivWortlaut::Erinnerung);
    }
}

void Erinnerung::LesefehlerBerichten() {
    if (!lesefehler_) {
        letzterBericht_.clear();
        return;
    }
    const Fehler f = *std::exchange(lesefehler_, std::nullopt);
    // Every save by anyone brings a reading: the same failure is told once,
    // and again only when the user asks for a reading.
    const QString bericht = QString::number(f.nummer) + QLatin1Char(' ') + f.beschreibung;
    if (bericht == letzterBericht_ && !vomBenutzer_) {
        return;
    }
    letzterBericht_ = bericht;
    const QString text = FehlerBerichtMitBeschreibung(
        f, QStringLiteral("Es ist ein Fehler beim Laden der Termine aufgetreten."));
    TonAusgeben(QStringLiteral("#SystemHand"));
    anzeige_.BerichtZeigen(QStringLiteral("Fehler in ") + ProgrammDateiname(), text);
}

void Erinnerung::TermineSuchen() {
    const auto d = DatumLesen(bezDatum);
    if (!d) {
        TonAusgeben(QStringLiteral("#SystemExclamation"));
        meldungen().zeigen(
            QStringLiteral("»") + bezDatum + QStringLiteral("« ist kein gültiges Datum."),
            Box::OK | Box::Ausrufezeichen, QStringLiteral("Terminsuche"));
        return;
    }
    const SanduhrZeiger sanduhr;
    ListeHeute = Kandidaten(ListeTermine, *d, !strgNoBereich, uhr().heute());
}

void Erinnerung::Zeit_Timer() {
    if (tickLaeuft_ || Beendet) {
        return;
    }
    tickLaeuft_ = true;
    struct Freigabe {
        bool& b;
        ~Freigabe() { b = false; }
    } freigabe{tickLaeuft_};

    // The user's own request reads again even where the settings file cannot
    // carry the signal.
    vomBenutzer_ = std::exchange(neuEinlesen_, false);
    if (Val(Lesen(Protokoll::OLneu, QStringLiteral("0"))) != 0) {
        Schreiben(Protokoll::OLneu, QStringLiteral("0"));
        bezDatum.clear();
    }
    if (vomBenutzer_) {
        bezDatum.clear();
    }
    // A planner of another account saves to the shared book without telling
    // this user's settings: the file itself says it changed.
    const bool geaendert = !bezDatum.isEmpty() && DateiKennungLesen(Daten.termine()) != kennung_;
    QDateTime jetzt = uhr().jetzt();
    PanelDatum = DatumPanelText(jetzt.date());
    PanelZeit = ZeitPanelText(jetzt.time());
    const QString heute = kronel::DatumText(jetzt.date());
    if (bezDatum != heute) {
        bezDatum = heute;
        TermineLaden();
        if (Beendet) {
            return;
        }
        TermineSuchen();
        jetzt = uhr().jetzt();  // the archive's lock may have been waited for
    } else if (geaendert) {
        AenderungEinlesen();
        if (Beendet) {
            return;
        }
        jetzt = uhr().jetzt();
    }
    vomBenutzer_ = false;
    const QStringList neu =
        FaelligeEntnehmen(ListeHeute, FaelligkeitsFenster(jetzt, laufWarn[0], laufWarn[1]));
    if (!neu.isEmpty()) {
        Liste += neu;
        heuteFaellig_ += neu;
        ZeitAlarm = true;
    }
    Titel = ErinnerungsTitel(Liste.size(), jetzt);
    PanelStatus = RestText(ListeHeute.size());
}

void Erinnerung::ZeitAlarm_Timer() {
    TonAusgeben(AlarmTon());
}

void Erinnerung::mnuListeClear_Click() {
    Liste.clear();
    ZeitAlarm = false;
}

void Erinnerung::mnuReset_Click() {
    Schreiben(Protokoll::OLneu, QStringLiteral("1"));
    neuEinlesen_ = true;
}

void Erinnerung::OptionenLesen(FensterSteuerelement& fenster) {
    FensterMasse m = fenster.masse();
    m.links = Val(Lesen(QStringLiteral("OLleft"), ZahlText(m.links)));
    m.oben = Val(Lesen(QStringLiteral("OLTop"), ZahlText(m.oben)));
    laufWarn[0] = WarnMinuten(Val(Lesen(QStringLiteral("OL0"), QStringLiteral("9"))));
    laufWarn[1] = WarnMinuten(Val(Lesen(QStringLiteral("OL1"), QStringLiteral("2"))));
    strgNoBereich = Val(Lesen(QStringLiteral("OLnoBereich"), QStringLiteral("1"))) == 1;

    const BildschirmDienst& schirm = bildschirm();
    if (m.links + m.weite > schirm.weite()) {
        m.links = schirm.weite() - m.weite;
    }
    if (m.oben + m.hoehe > schirm.hoehe()) {
        m.oben = schirm.hoehe() - m.hoehe;
    }
    m.links = std::max(0.0, m.links);
    m.oben = std::max(0.0, m.oben);
    fenster.verschieben(m.links, m.oben);
}

void Erinnerung::OptionenSpeichern(const FensterSteuerelement& fenster) const {
    if (fenster.zustand() != FensterZustand::Minimiert) {
        const FensterMasse m = fenster.masse();
        Schreiben(QStringLiteral("OLleft"), QString::number(RundenGerade(m.links)));
        Schreiben(QStringLiteral("OLTop"), QString::number(RundenGerade(m.oben)));
    }
    Schreiben(QStringLiteral("OL0"), QString::number(laufWarn[0]));
    Schreiben(QStringLiteral("OL1"), QString::number(laufWarn[1]));
    Schreiben(QStringLiteral("OLnoBereich"),
              strgNoBereich ? QStringLiteral("1") : QStringLiteral("0"));
}

QString AlarmTon() {
    return ProgrammVerzeichnis() + QStringLiteral("/Kronelol.wav");
}

}  // namespace kronel
