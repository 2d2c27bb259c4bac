#pragma once
// A merge by whole lines of three versions of one list (the book's records,
// the notes): the base that both others grew from, this program's version and
// the version another program saved meanwhile. Lines are compared as they are
// written, byte for byte. A changed line is the old line gone and the new one
// come, so no line needs an identity of its own.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <QString>

#include <deque>
#include <functional>
#include <vector>

namespace kronel {

using Zeilenliste = std::vector<QByteArrayView>;

struct DreiwegeErgebnis {
    // For each line of mein whether it stays.
    std::vector<bool> meinBleibt;
    // The lines of fremd taken in, as indexes in fremd, in its order.
    std::vector<qsizetype> fremdDazu;
    qsizetype uebernommen = 0;  // lines taken in from fremd
    qsizetype entfernt = 0;     // lines of mein the other program removed
    // Lines both changed, each its own way: both new versions now stand.
    qsizetype doppelt = 0;
};

// For every line, how often it stands in basis (b), mein (m) and fremd (d):
// where m = b it stands d times, else where d = b m times, else where m = d that
// often, else the larger of the two, so nothing either side has is lost. Lines
// only one side added, removed or changed thus follow that side. Two versions
// of one line share a mark (merkmale: the date or the message of a record);
// lines both sides changed are counted by them, without merkmale not at all.
DreiwegeErgebnis DreiwegeZusammenfuehren(
    const Zeilenliste& basis, const Zeilenliste& mein, const Zeilenliste& fremd,
    const std::function<QList<QByteArray>(QByteArrayView)>& merkmale = {});

// The lines of a text, each without its line end (CR LF, LF or CR), views into it.
Zeilenliste ZeilenVon(QByteArrayView text);

// Every line as this program writes what it reads: a line with bytes beyond
// ASCII read as the load reads it (lesen) and encoded in Windows-1252 into the
// store, so that another program's encoding of the same text is no change.
void WieGeschrieben(Zeilenliste& zeilen, std::deque<QByteArray>& speicher,
                    const std::function<QString(QByteArrayView)>& lesen);

// The last line of a text has its line end (an empty text has no line).
bool LetzteZeileGanz(QByteArrayView text);

}  // namespace kronel
