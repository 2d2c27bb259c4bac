#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "platform/fehler.h"

namespace kronel {

// True when the named file exists and can be opened for reading; false for an
// empty name, a name with "*" or "?", a folder, a FIFO, device or socket, and a
// Windows drive path.
// A relative name counts from the program folder; the last part of the name is
// found without regard to case.
bool DateiVorhanden(const QString& name);

// Keeps one backup generation of a file: folder, base name and ".BAK"
// ("Termine.PlD" -> "Termine.BAK"). Mode 1 copies the file over the backup;
// any other mode only deletes the backup. The copy goes to a temporary file that
// is renamed over the old backup, and a missing source keeps the old backup, so
// the only backup is never lost. A failure is returned; callers may go on.
Status SicherungAnlegen(const QString& pfad, int modus);
// The backup SicherungAnlegen keeps of a file.
QString SicherungsPfad(const QString& pfad);

// A part of a path: -1 the folder without its trailing "/" (empty without a
// folder), 0 the folder with it, 1 the base name (up to the first "."), 2 the
// extension (after the first "."), 3 the file name; any other code the empty text.
// A switch behind a program path starts at the first " /" and is cut off (the
// blank stays); "\" counts as "/"; words in front of a drive path "X:\" are dropped.
QString DateiTeil(const QString& pfad, int code);

// The first place where the file lies: the program folder (the programs' current
// folder), the Windows folder, the system folder, and "tools" below the Windows
// folder; the name is found without regard to case. The path comes back as it
// stands on disk (never lowered: Linux names are case-sensitive); empty when
// the file is nowhere.
QString DateiSuchen(const QString& dateiname);

// What this program last read or wrote of a file other programs write too, so
// that a save sees whether another program changed it since. The bytes are
// kept and compared, not a time stamp, size or inode: a write of another
// program within one tick of the clock, an inode number used again or a share
// that keeps whole seconds would let a change through unseen.
class Dateistand {
public:
    // The file holds these bytes now: this program read or wrote them.
    void Merken(const QByteArray& inhalt);
    // No file was there when this program looked.
    void Fehlt();
    // This program does not know what the file held (it could not read it):
    // no change is seen.
    void Vergessen();
    // The bytes this program last read or wrote; nothing unless it knows them.
    const QByteArray* Inhalt() const;
    // A version another program saved was kept beside the file: until this
    // program reads or writes the file again it is not kept a second time.
    void Bewahrt(const QByteArray& fremd);
    bool SchonBewahrt(const QByteArray& fremd) const;
    // The list took in a version another program saved, and its own write
    // may yet fail: that version is the base of the next merge and no change
    // when the file still holds it. What this program read or wrote stays
    // until it writes.
    void Uebernommen(const QByteArray& fremd);
    // The base of a merge: the version taken in last, else Inhalt().
    const QByteArray* Basis() const;
    // The bytes in the file now when another program changed it since, nothing
    // when it is unchanged, gone or unknown; a failure when it cannot be read.
    Ergebnis<std::optional<QByteArray>> FremdeFassung(const QString& pfad) const;
    // The same for bytes already read (nothing: no file there).
    std::optional<QByteArray> FremdeFassung(const std::optional<QByteArray>& jetzt) const;

private:
    enum class Art { Unbekannt, Fehlt, Inhalt };
    Art art_ = Art::Unbekannt;
    QByteArray inhalt_;
    QList<QByteArray> bewahrt_;
    std::optional<QByteArray> uebernommen_;
};

// Keeps bytes of a file beside it as "<pfad>.<yyyymmdd-hhmmss>" (by the clock
// now), or with "-2", "-3" ... behind when the name is taken: never over an
// existing file. The name kept under.
Ergebnis<QString> FassungBewahren(const QString& pfad, const QByteArray& inhalt);
// The file name a version kept by FassungBewahren ("<name>.<yyyymmdd-hhmmss>",
// maybe with "-<n>") belongs to; empty for any other name.
QString BewahrteFassungVon(const QString& name);

// How GemeinsamSchreiben goes about one write.
struct Schreibweise {
    // The temporary file of the write, where the file has one of its own.
    QString tempPfad;
    // The bytes to write, built from the list as it stands once the lock is
    // held and another program's version is taken in: a change made while
    // the lock was waited for is in them.
    std::function<QByteArray()> bauen;
    // Runs under the lock before the write with the bytes in the file now,
    // when there is one (a backup).
    std::function<void(const QByteArray& vorher)> davor;
    // The version another program saved since this one read or wrote the file:
    // true once its records are taken into the list that bauen writes, false
    // when that version cannot be merged (it is kept beside the file).
    std::function<bool(const QByteArray& fremd)> zusammenfuehren;
    // Runs now and then while the lock is waited for (the window repaints).
    std::function<void()> zwischendurch;
};

struct GemeinsamErgebnis {
    Status status;
    // Another program held the lock the whole wait: nothing was written.
    bool gesperrt = false;
    // Versions of other programs kept beside the file, which no merge took.
    QStringList bewahrt;
    // Another program's version was merged into the list.
    bool zusammengefuehrt = false;
};

// Replaces a file other programs write too (the book, the notes) under its
// lock (DateiSperre), waiting a few seconds for another program's write. One
// call is one transaction, and so is every retry of it: under the lock a
// version another program saved since this one read or wrote the file (stand)
// is merged where the caller can, else kept beside it (FassungBewahren, once);
// then the bytes are built, davor runs and the file is written. What this
// program read or wrote (stand) moves only once the new file is in place; a
// version taken in is the base of the next merge (Dateistand::Uebernommen),
// so a retry after a failed write writes the list with it and merges only
// what another program saved since. Nothing here
// shows a box, which would hold the other program at its lock: the lock is
// free again when this returns, and the caller tells the user. Temporary
// files of kept versions that a killed process left are removed.
GemeinsamErgebnis GemeinsamSchreiben(const QString& pfad, Dateistand& stand,
                                     const Schreibweise& weise);

// The status line while another program holds the lock of a file.
QString SperreWartenText(const QString& pfad);

// The note that a save found its file changed by another program and kept
// that version under ziel; geschrieben says whether its own write followed.
QString FremdeFassungText(const QString& pfad, const QString& ziel, bool geschrieben);

}  // namespace kronel
