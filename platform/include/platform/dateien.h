#pragma once
// Whole-file rewrites are atomic (temporary file, flush, rename); appends are one
// write each; files shared by the programs are changed under an advisory lock.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>

#include "platform/eigentum.h"
#include "platform/fehler.h"

namespace kronel {

// A folder that anyone but this user and root may write (owned by another
// account, or writable by its group or by others) may hold, at any name, a link,
// a FIFO or a second name of a file that another account put there. Every
// opening below therefore walks the path itself, a folder at a time, and takes
// each decision on what it opened (openat relative to the opened folder,
// O_NOFOLLOW, a link opened as a link): there a symbolic link is followed only
// when it belongs to this user or to root, and this user's own file with more
// than one hard link is treated like a link of another account. Such a name is
// neither read, written, appended to, locked through nor given rights through;
// the failure says what it is, carries Fehler::fremd and names how to remove it.
// A folder only this user may write follows every link as the system does.
//
// Files are read only when they are regular files (or links to one): a FIFO,
// a device or a socket in the place of a data file would block the opening, or
// the reading would never end. They are opened without blocking and refused by
// name ("... ist keine gewöhnliche Datei"); so is a folder. A file of more than
// kLeseGrenze bytes (far beyond any book of the programs) is refused by name too.
inline constexpr qint64 kLeseGrenze = qint64{256} * 1024 * 1024;

// Why a file is not read at all: a folder, a FIFO, device or socket, or more
// than kLeseGrenze bytes. Ok for a regular file, and for a name where nothing
// is (its reading says that).
Status LesbarkeitPruefen(const QString& pfad);

Ergebnis<QByteArray> DateiLesen(const QString& pfad);
// At most n bytes from the start of a file, opened as DateiLesen opens it (the
// size does not count): a header, or with n 0 whether the file can be read.
Ergebnis<QByteArray> DateiAnfangLesen(const QString& pfad, qsizetype n);
// Reads a file in pieces through one buffer, each piece handed to je as it
// comes: for a reader that takes the bytes in order and keeps little of them,
// so the whole file never stands in memory.
// With herkunft, who may change the file is told from the very descriptors the
// bytes came through (the file and the folder it lies in), so a name swapped
// meanwhile cannot pass for the file that was read.
struct Herkunft {
    Eigentum ordner;
    Eigentum datei;
};
Status DateiStueckweiseLesen(const QString& pfad, const std::function<void(QByteArrayView)>& je,
                             Herkunft* herkunft = nullptr);
// Writes the whole file through a temporary file in the same folder. On any
// failure the old file stays as it was. A file without write permission bits is
// refused (70), as the system refuses to write a read-only file; a folder, FIFO,
// device or socket in its place is refused and stays. A symbolic link
// stays a link: its target is written, through a temporary file beside the
// target (where the rule above lets the link be followed). Temporary files of this file left by a
// process that no longer runs
// (<file>.tmp-<pid>-<n>, a killed save) are removed first.
Status DateiAtomarSchreiben(const QString& pfad, const QByteArray& inhalt,
                            const QString& tempPfad = {});
// Writes a new file whole, as DateiAtomarSchreiben does, but never over an
// existing one: an existing name, or one made while the file was written, fails
// (58, file already exists) and leaves that file as it is. A symbolic link at
// the name takes it too, also one to nothing: the file is never made where a
// link points.
Status DateiNeuSchreiben(const QString& pfad, const QByteArray& inhalt);
// Appends whole or not at all: a write that fails (a full disk) cuts the file
// back to its old length. Only to a regular file (a missing one is made). A file whose last line
// has no line end gets CR LF (or the LF of a lone CR) before the new bytes.
Status DateiAnhaengen(const QString& pfad, const QByteArray& inhalt);
// The file a path names after every symbolic link is followed (also a link to
// a file not there yet); the path itself when it is no link.
QString VerknuepfungsZiel(const QString& pfad);
// Renames a file, but never over an existing one: when neu exists, both stay
// as they are and the call fails (58, file already exists).
Status DateiUmbenennenOhneErsetzen(const QString& alt, const QString& neu);
// Deletes a file; a file that is not there counts as deleted.
Status DateiLoeschen(const QString& pfad);
// Removes the temporary files of rewrites in a folder (<name>.tmp-<pid>-<n>)
// that processes which no longer run left behind, of each name fuer takes.
void VerwaisteTempDateienEntfernen(const QString& ordner,
                                   const std::function<bool(const QString& name)>& fuer);
// "Read-only" means: no write permission bits (root passes every access test).
bool DateiSchreibgeschuetzt(const QString& pfad);
// Whether this user may make files in a folder: it has write permission bits
// and the system lets this process write there (a folder of another user, a
// read-only file system). root may write every folder that has the bits.
bool OrdnerBeschreibbar(const QString& ordner);

// What the file system tells of a file (followed through links): enough for
// a reader to see that another program replaced or rewrote it since.
struct Dateikennung {
    bool vorhanden = false;
    quint64 geraet = 0;
    quint64 inode = 0;
    qint64 groesse = 0;
    qint64 geaendertNs = 0;
    bool operator==(const Dateikennung&) const = default;
};
Dateikennung DateiKennungLesen(const QString& pfad);

// Makes a folder and every missing folder above it, each for this user only
// (0700); a folder that is there counts as made. The reason when a part
// cannot be made or is no folder.
Status OrdnerAnlegen(const QString& ordner);
// Why a folder that is there cannot be listed (no access); ok when it can,
// and when nothing is there at all.
Status OrdnerLesbar(const QString& ordner);

// Rights of the files the programs make. In a folder its group (or everyone)
// may write, a file made there gets read and write for the group (or everyone)
// whatever the umask, and a lock file is readable by everyone: every user of a
// shared data folder can append to the archive and take the locks. A file this
// user owns that lacks them is given them when it is written or locked; one of
// another user is named in the failure with its owner and what to do. A folder
// of one user alone (0700) keeps what the umask gives.

// What a wait for a lock watches and does meanwhile.
struct Sperrwarten {
    // True when the file was replaced since the last call: another program
    // took its turn, and the polls start short again to find the gap before
    // its next write.
    std::function<bool()> weitergereicht;
    // Runs every 50 ms or so once a wait has lasted 100 ms (a window repaints).
    std::function<void()> zwischendurch;
};

// The system calls through which files are written, flushed, renamed and locked. Tests
// install one that fails on purpose (a full disk, a device gone during the flush,
// a rename refused) to see the old file survive. Each returns as the system call
// does and sets errno on failure.
class Datentraeger {
public:
    virtual ~Datentraeger() = default;
    virtual qint64 schreiben(int fd, const char* daten, qint64 laenge);  // write(2)
    virtual int sichern(int fd);                                         // fsync(2)
    // rename(2); the names reach one folder through its descriptor
    // (/proc/self/fd/<n>/<name>), so the rename happens where the file was opened.
    virtual int umbenennen(const char* alt, const char* neu);
    // flock(2) for an exclusive lock, tried again until wartezeitMs have passed:
    // at first every 50 microseconds, then less and less often, up to every 5 ms.
    virtual int sperren(int fd, int wartezeitMs, const Sperrwarten& warten);
};
// Installs a device (nullptr: the system's) and returns the one before.
Datentraeger* DatentraegerSetzen(Datentraeger* d);

// The lock file of a file: beside it, or beside its target when it is a link
// that may be followed.
QString SperrDateiVon(const QString& pfad);
// The file name a lock file ("<name>.lock") was made for; empty for any other name.
QString GesperrteDatei(const QString& name);
// The file name a temporary file of a rewrite ("<name>.tmp-<pid>-<n>") was
// made for; empty for any other name.
QString TempDateiFuer(const QString& name);

// Advisory lock on a file shared by the programs: a lock file beside it, or
// beside its target when it is a symbolic link, so that programs reaching one
// shared file through different links exclude each other. An existing lock
// file is opened (read-only where this user may not write it); a missing one
// is made only where nothing stands at its name. A lock is never taken through
// a link, whoever owns it, nor on anything but a regular file (a FIFO there is
// refused at once, without the wait). A
// lock another program holds is waited for wartezeitMs; while others keep
// replacing the file (taking turns at it), again, but hoechstensMs in all.
// zwischendurch runs now and then during a long wait.
class DateiSperre {
public:
    explicit DateiSperre(const QString& pfad, int wartezeitMs = 10000, int hoechstensMs = 10000,
                         std::function<void()> zwischendurch = {});
    ~DateiSperre();
    DateiSperre(const DateiSperre&) = delete;
    DateiSperre& operator=(const DateiSperre&) = delete;
    bool gesperrt() const;
    // The lock file.
    QString datei() const;
    // Why the lock was not had, naming the lock file: it cannot be made (a
    // missing or read-only folder; a link to nothing at its name) or opened
    // (its owner is named, and how to remove it), or another process holds it
    // (55, file already open, which carries no tip about write protection).
    Fehler grund() const;

    struct Daten;  // what the opening of the lock file found

private:
    std::unique_ptr<Daten> d_;
};

}  // namespace kronel
