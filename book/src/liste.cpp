#include "book/buch.h"

#include "book/abgelaufene.h"
#include "common/einstellungen.h"
#include "common/fehlermeldung.h"
#include "common/modul.h"
#include "platform/dateien.h"
#include "platform/ordner.h"
#include "platform/schritte.h"
#include "platform/text.h"

namespace kronel {

namespace {

bool Gueltig(const Terminbuch& b, qsizetype i) {
    return i >= 0 && i < b.ListeTermine.size() && i < b.ListeAnzeige.size();
}

}  // namespace

bool Terminbuch::Voll() const {
    return ListeTermine.size() > TermineHoechstzahl;
}

bool Terminbuch::TerminKopieren() {
    // Lists out of step may leave the index beyond the records even after the check.
    if (Voll() || !ListenPruefen() || !Gueltig(*this, TerminIndex)) {
        return false;
    }
    const QString kopie = ListeTermine[TerminIndex];
    ListeTermine.append(kopie);
    ListeAnzeige.append(Anzeigezeile(kopie));
    // The book has changed: a copy is saved as much as an edit.
    Ungespeichert = 1;
    TerminIndex = ListeTermine.size() - 1;
    // Lists out of step are rebuilt; else the window only gains the new line.
    if (ListeAnzeige.size() != ListeTermine.size()) {
        AnzeigeAufbauen();
        return true;
    }
    fenster_->ZeileEingefuegt(TerminIndex);
    ZeileWaehlen(TerminIndex);
    return true;
}

bool Terminbuch::TerminLoeschen() {
    if (!ListenPruefen() || !Gueltig(*this, TerminIndex)) {
        return false;
    }
    const QString termin = ListeTermine[TerminIndex];
    const QString speichern =
        IniLesen({}, {}, QString::fromUtf8("SpeicherAlleGelöschten"), QStringLiteral("0"));
    if (speichern != QStringLiteral("0") && !modul().NurLesen) {
        const QString archiv = daten_.archiv();
        // Abort keeps the record, Retry tries again, Ignore deletes it unarchived.
        SchrittLaeufer lauf(
            [&archiv](const Fehler& f) {
                QString text = QStringLiteral("Der gelöschte Termin konnte nicht an »") + archiv +
                               QStringLiteral("« angehängt werden.");
                if (!f.beschreibung.isEmpty()) {
                    text += QStringLiteral("~~") + f.beschreibung;
                }
                return FehlerMeldung(f, text);
            },
            QStringLiteral("TerminLoeschen"));
        if (!lauf([&] { return InsArchiv(archiv, termin); })) {
            return false;
        }
    }
    ListeTermine.removeAt(TerminIndex);
    ListeAnzeige.removeAt(TerminIndex);
    fenster_->ZeileEntfernt(TerminIndex);
    Ungespeichert = 1;
    // The index stays: it now names the record that followed the deleted one.
    if (!ListenPruefen()) {
        return true;
    }
    FelderAnzeigen();
    ZeileWaehlen(TerminIndex);
    return true;
}

void Terminbuch::Rueckgaengig() {
    if (!Gueltig(*this, TerminIndex) || UndoTermin.isEmpty()) {
        return;
    }
    std::swap(ListeAnzeige[TerminIndex], UndoAnzeige);
    std::swap(ListeTermine[TerminIndex], UndoTermin);
    fenster_->ZeileGeaendert(TerminIndex);
    FelderAnzeigen();
}

bool Terminbuch::UndoMoeglich() const {
    return Gueltig(*this, TerminIndex) && !UndoTermin.isEmpty() &&
           ListeTermine[TerminIndex] != UndoTermin;
}

Terminbuch::UebergabeTeile Terminbuch::UebergabeZerlegen(const QString& zeile) {
    // The date ends at the first blank; a date written short ("1.2.2027") keeps
    // its message whole.
    const qsizetype blank = zeile.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        return {zeile, {}};
    }
    return {zeile.left(blank), zeile.mid(blank + 1)};
}

}  // namespace kronel
