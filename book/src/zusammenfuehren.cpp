#include "book/zusammenfuehren.h"

#include <algorithm>
#include <deque>

#include "book/abgelaufene.h"
#include "book/termin.h"
#include "book/termindatei.h"
#include "common/datenpfade.h"
#include "common/dreiwege.h"
#include "platform/text.h"

namespace kronel {

namespace {

// Whether the roll-over of that day may move a record: a repeat cycle is set
// (the last letter of the cycle field) and its announce window may have ended
// (its date lies before the day, or the window ends before its date). Read in
// place: most records of a book are passed over without a text made of them.
bool VielleichtFaellig(QByteArrayView z, QByteArrayView tagSchluessel) {
    if (z.size() < FesteFelderLaenge) {
        return false;  // no cycle field: not a record the roll-over moves
    }
    const QByteArrayView zyklus = z.sliced(Spalte::Zyklus - 1, Breite::Zyklus);
    bool zyklisch = false;
    for (qsizetype i = zyklus.size() - 1; i >= 0; --i) {
        if (zyklus[i] != ' ') {
            zyklisch = QByteArrayView("jqmwtJQMWT").contains(zyklus[i]);
            break;
        }
    }
    if (!zyklisch) {
        return false;
    }
    const QByteArrayView bis = z.sliced(Spalte::Bis - 1, Breite::Bis);
    const bool zurueck = bis[0] == '-' && bis[1] >= '0' && bis[1] <= '9';
    return zurueck || z.first(Breite::Datum) < tagSchluessel;
}

// Cyclic records moved on as the roll-over of that day moves them; one-time
// records stay, expired or not: only the roll-over of the save archives. A
// line that moves is written anew into the store.
void Fortschreiben(Zeilenliste& zeilen, const QDate& tag, std::deque<QByteArray>& speicher) {
    AbgelaufenPruefer pruefer(tag, AbgelaufenRegeln{});
    const QByteArray schluessel = SchluesselAusDatum(tag).toLatin1();
    for (QByteArrayView& z : zeilen) {
        if (!VielleichtFaellig(z, schluessel)) {
            continue;
        }
        AbgelaufenSchritt s = pruefer.pruefen(TerminzeileLesen(z));
        if (s.art == AbgelaufenSchritt::Art::Neu) {
            speicher.push_back(NachCp1252(s.neu));
            z = speicher.back();
        }
    }
}

// Two versions of one record keep their date or their message.
QList<QByteArray> Merkmale(QByteArrayView termin) {
    const qsizetype meldung = std::min(termin.size(), Spalte::Meldung - 1);
    return {"D" + termin.first(std::min(termin.size(), Breite::Datum)).toByteArray(),
            "M" + termin.sliced(meldung).toByteArray()};
}

}  // namespace

QString AbgleichText(const Buchabgleich& a) {
    auto termine = [](qsizetype n) {
        return n == 1 ? QStringLiteral("1 Termin") : QStringLiteral("%1 Termine").arg(n);
    };
    QString text = QStringLiteral("Gespeichert; von einem anderen Programm übernommen: ") +
                   termine(a.uebernommen) + QStringLiteral(", entfernt: ") + termine(a.entfernt);
    if (a.doppelt > 0) {
        text += QStringLiteral(", in zwei Fassungen (von beiden geändert): ") + termine(a.doppelt);
    }
    return text;
}

std::optional<Buchabgleich> TermineAbgleichen(const QByteArray* basis,
                                              const QList<QDate>& basisTage,
                                              const QByteArray& meinText, const QByteArray& fremd,
                                              const QDate& heute) {
    std::optional<Zeilenliste> b = basis ? GanzeTerminzeilen(*basis) : Zeilenliste();
    std::optional<Zeilenliste> d = GanzeTerminzeilen(fremd);
    if (!b || !d) {
        return std::nullopt;
    }
    // A version cut off in its last line, or emptied of every record, is
    // no whole book: merged, it would delete what it lost. Only the other's
    // version is so judged: a book this planner loaded without a last line
    // end is its base as it was read.
    if (!LetzteZeileGanz(fremd) || (d->empty() && !b->empty())) {
        return std::nullopt;
    }
    // This book's file, as this save writes it: its records after the header.
    Zeilenliste m = ZeilenVon(meinText);
    m.erase(m.begin());
    std::deque<QByteArray> speicher;
    // Compared as this planner would write them: a line another program
    // encoded otherwise (UTF-8) is the same record.
    const auto lesen = [](QByteArrayView z) { return TerminzeileLesen(z); };
    WieGeschrieben(*b, speicher, lesen);
    WieGeschrieben(*d, speicher, lesen);
    for (const QDate& tag : basisTage) {
        Fortschreiben(*b, tag, speicher);
    }
    Fortschreiben(*d, heute, speicher);
    const DreiwegeErgebnis e = DreiwegeZusammenfuehren(*b, m, *d, Merkmale);
    Buchabgleich a;
    a.meinBleibt = e.meinBleibt;
    for (const qsizetype i : e.fremdDazu) {
        a.dazu.append(AusCp1252((*d)[static_cast<size_t>(i)].toByteArray()));
    }
    a.uebernommen = e.uebernommen;
    a.entfernt = e.entfernt;
    a.doppelt = e.doppelt;
    return a;
}

}  // namespace kronel
