#pragma once
// The appointment book of the planner: the records, the display line of each at
// the same index, the current record and the unsaved mark. The main window, the
// dialogs and the printouts read it; only its operations change it.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

#include "book/termin.h"
#include "book/zusammenfuehren.h"
#include "common/dateien.h"
#include "common/datenordner.h"
#include "platform/fehler.h"

namespace kronel {

// What the book needs of the main window. The defaults do nothing, so the logic
// runs without a window.
class BuchFenster {
public:
    virtual ~BuchFenster() = default;
    // The status panel "Status", redrawn at once.
    virtual void StatusZeigen(const QString& text) { (void)text; }
    // The edit fields are filled from a record (no commit follows).
    virtual void FelderSetzen(const TerminFelder& felder) { (void)felder; }
    // The window's part of the selection of a line (current row, status panels).
    virtual void ZeileGewaehlt(qsizetype index) { (void)index; }
    // What changed in the display list: the line at index, a line added there
    // or removed from there; every other line stays as it was.
    virtual void ZeileGeaendert(qsizetype index) { (void)index; }
    virtual void ZeileEingefuegt(qsizetype index) { (void)index; }
    virtual void ZeileEntfernt(qsizetype index) { (void)index; }
    // The display list is new as a whole (load, sort, import).
    virtual void ListeNeu() {}
    // One tick of the clock procedure.
    virtual void UhrTick() {}
    // Pending window events run once (the save does this before writing).
    virtual void EreignisseZulassen() {}
};

struct LadeErgebnis {
    bool beenden = false;      // No to the DOS question, Cancel in the check
    bool abgebrochen = false;  // Abort in an error report
};

enum class Speicherung {
    Gespeichert,
    NurLesen,        // read-only: nothing written
    LaeuftSchon,     // a save is under way (an event during its pump)
    Fehlgeschlagen,  // the old file and the unsaved mark are kept
    Beenden,         // Cancel in the check
    Belassen,        // an end with nothing unsaved left another program's file
};

// Why the book is saved: a command, or the end of the program, which does not
// write over another program's save when nothing here is unsaved. At an end
// that cannot ask (the session's end, a signal) a book another program keeps
// locked is kept beside it instead.
enum class Speicheranlass { Befehl, Ende, EndeOhneFrage };

class Terminbuch {
public:
    explicit Terminbuch(BuchFenster* fenster = nullptr);

    // The records, saved in this order, and their display lines.
    QStringList ListeTermine;
    QStringList ListeAnzeige;
    // The current record; -1 during a load.
    qsizetype TerminIndex = -1;
    // 1 when records changed since the last save or load.
    int Ungespeichert = 0;
    // The selected line of the display list, -1 for none.
    qsizetype ListIndex = -1;
    // The record and line as they were when the line was last selected.
    QString UndoTermin;
    QString UndoAnzeige;
    // The program is to end (No to the DOS question, Cancel in the check).
    bool BeendenVerlangt = false;
    // What the last save took in of another program's version, if it did.
    std::optional<Buchabgleich> LetzterAbgleich;
    // The last load did not take every line of the file: its original is kept
    // once before the first save, under BewahrtesOriginal.
    bool Unvollstaendig = false;
    QString BewahrtesOriginal;

    // The edit fields into the record at TerminIndex.
    void TerminAusFeldern(const TerminFelder& felder);
    // The record at TerminIndex for the edit fields (after the check).
    TerminFelder FelderAnzeigen();
    // The commit of an edit; modus 1 shows the fields again.
    void EingabeUebernehmen(const TerminFelder& felder, int modus);
    // Rebuilds the display list and selects the current line.
    void AnzeigeAufbauen();
    // The consistency check; false when the user chose to end the program.
    bool ListenPruefen();
    // Selects a line of the display list, as a click does.
    void ZeileWaehlen(qsizetype index);
    // Adds an appointment from field texts (empty: not given). 1 when added,
    // 0 when the book is full.
    int TerminAnlegen(const QString& datum, const QString& von, const QString& bis,
                      const QString& adresse, const QString& filter, const QString& zyklus,
                      const QString& meldung);

    void OrdneDatum();
    void OrdneMeldung();

    // ---- List operations: copy, delete, undo (liste.cpp) ----
    // No record can be added: the list holds more than TermineHoechstzahl.
    bool Voll() const;
    // Appends a copy of the current record and selects it; false when full or
    // when no record is current.
    bool TerminKopieren();
    // Removes the current record, first appending it to the archive when the
    // setting SpeicherAlleGelöschten asks so; false when Abort in the report of
    // a failed append kept it, or when no record is current. The record that
    // moved into its place is selected.
    bool TerminLoeschen();
    // Swaps the current record with the snapshot of its selection (undo, and
    // redo on the next call).
    void Rueckgaengig();
    // The current record differs from its snapshot.
    bool UndoMoeglich() const;
    // A line handed back by a side window: the date, a blank, the message.
    struct UebergabeTeile {
        QString datum;
        QString meldung;
    };
    static UebergabeTeile UebergabeZerlegen(const QString& zeile);
    // ---- end of the list operations ----

    // Rolls expired appointments over, sorts by date and checks. Broken records
    // stay as they were and are reported in the result.
    Status AbgelaufeneVerarbeiten();

    // The data folder whose files the book reads and writes; the load sets it.
    void OrdnerSetzen(const Datenordner& daten);
    const Datenordner& Ordner() const { return daten_; }
    // Reads the book of the data folder, with check, roll-over and date order.
    // A FIFO, device or folder in its place, or a file beyond the reading
    // limit, is refused by name and kept from every save of this run.
    LadeErgebnis TermineLaden(const Datenordner& daten);
    // Rolls over, backs up and rewrites the book; sets OLneu. A data file
    // the load refused is not written: the reason is shown, nothing changes.
    // The check, backup and write run under the book's lock, which other
    // planners' saves take too: the records of a file another program saved
    // since this book read or wrote it are merged in (LetzterAbgleich, the
    // status line); one that does not read as a book is kept whole beside it,
    // and the user told where once the lock is free. At the end, with nothing
    // unsaved, another program's file is left as it is.
    Speicherung TermineSpeichern(Speicheranlass anlass = Speicheranlass::Befehl);
    // A save is under way (its events let in something that would end it).
    bool Speichert() const { return speichert_; }

private:
    Status OriginalBewahren(const QString& pfad);
    // Takes the records of another program's version into the book, its
    // expired ones through the roll-over (rollover: its failure); false when
    // that version is not to be merged.
    bool AbgleichUebernehmen(const QByteArray& fremd, const QDate& heute, Status& rollover);
    void AbgleichEinordnen(Buchabgleich&& a);
    // An end that cannot ask and could not write: the book is kept beside
    // its file, or else what it holds that the file lacks goes to stderr.
    void OhneFrageBewahren(const QString& pfad, const Status& grund, bool gesperrt);
    void Umordnen(const QString& status,
                  const std::function<std::vector<qsizetype>(const QStringList&)>& ordnung,
                  const std::function<QStringView(const QString&)>& marke);

    BuchFenster* fenster_;
    Datenordner daten_;
    bool speichert_ = false;
    QString bewahrenQuelle_;  // the file to keep before the first save
    // Why the load refused the data file (its kind or size), or nothing.
    std::optional<Fehler> verweigert_;
    // The data file as this book last read or wrote it: the base of a merge.
    Dateistand stand_;
    // The days this book's records were rolled over on since (the load, saves
    // that did not write): the base is brought to today the same way.
    QList<QDate> basisTage_;
    // The other programs' records a merge put into the archive since this
    // book last wrote its file.
    QStringList archiviertAusAbgleich_;
};

}  // namespace kronel
