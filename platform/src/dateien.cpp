#include "platform/dateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <deque>
#include <optional>
#include <thread>
#include <utility>

namespace kronel {

qint64 Datentraeger::schreiben(int fd, const char* daten, qint64 laenge) {
    return ::write(fd, daten, static_cast<size_t>(laenge));
}

int Datentraeger::sichern(int fd) {
    return ::fsync(fd);
}

int Datentraeger::umbenennen(const char* alt, const char* neu) {
    return ::rename(alt, neu);
}

int Datentraeger::sperren(int fd, int wartezeitMs, const Sperrwarten& warten) {
    using namespace std::chrono;
    const auto anfang = steady_clock::now();
    const auto ende = anfang + milliseconds(wartezeitMs);
    // A program writing again and again releases the lock for a few
    // microseconds between its writes: a short poll finds that gap, so
    // programs writing at once all get their turn. A lock held for longer is
    // polled less and less often, so a long wait costs next to nothing.
    constexpr microseconds kKurz(50);
    constexpr microseconds kLang(5000);
    constexpr milliseconds kKurzeZeit(20);
    microseconds pause = kKurz;
    auto kurzBis = anfang + kKurzeZeit;
    auto melden = anfang + milliseconds(100);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            return 0;
        }
        const auto jetzt = steady_clock::now();
        if ((errno != EWOULDBLOCK && errno != EINTR) || jetzt >= ende) {
            return -1;
        }
        if (warten.weitergereicht && warten.weitergereicht()) {
            pause = kKurz;
            kurzBis = jetzt + kKurzeZeit;
        } else if (jetzt >= kurzBis) {
            pause = std::min(pause * 2, kLang);
        }
        if (warten.zwischendurch && jetzt >= melden) {
            warten.zwischendurch();
            melden = steady_clock::now() + milliseconds(50);
        }
        std::this_thread::sleep_for(
            std::min<steady_clock::duration>(pause, ende - steady_clock::now()));
    }
}

namespace {

Datentraeger*& Installiert() {
    static Datentraeger* d = nullptr;
    return d;
}

Datentraeger& Medium() {
    static Datentraeger system;
    return Installiert() != nullptr ? *Installiert() : system;
}

QByteArray Lokal(const QString& pfad) {
    return QFile::encodeName(pfad);
}

Status AllesSchreiben(int fd, const QByteArray& inhalt, const QString& pfad) {
    const char* p = inhalt.constData();
    qsizetype rest = inhalt.size();
    while (rest > 0) {
        const qint64 n = Medium().schreiben(fd, p, rest);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return FehlerAusErrno(errno, pfad);
        }
        p += n;
        rest -= n;
    }
    return {};
}

// A folder where a file belongs: the name says which.
Fehler OrdnerStattDatei(const QString& pfad) {
    return Fehler(FehlerNr::PfadDateiZugriff, FehlerBeschreibung(FehlerNr::PfadDateiZugriff) +
                                                  QStringLiteral(": »") + pfad +
                                                  QStringLiteral("« ist ein Ordner, keine Datei"));
}

// Closes a descriptor on every way out.
struct Deskriptor {
    int fd = -1;
    Deskriptor() = default;
    explicit Deskriptor(int f) : fd(f) {}
    Deskriptor(Deskriptor&& o) noexcept : fd(std::exchange(o.fd, -1)) {}
    Deskriptor& operator=(Deskriptor&& o) noexcept {
        if (this != &o) {
            schliessen();
            fd = std::exchange(o.fd, -1);
        }
        return *this;
    }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    ~Deskriptor() { schliessen(); }
    void schliessen() {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
};

// The rights a file in a folder needs: read and write for the group (for
// everyone) where the folder lets the group (everyone) write in it.
mode_t GeteilteRechte(const struct stat& ordner) {
    mode_t rechte = 0;
    if ((ordner.st_mode & S_IWGRP) != 0) {
        rechte |= S_IRGRP | S_IWGRP;
    }
    if ((ordner.st_mode & S_IWOTH) != 0) {
        rechte |= S_IROTH | S_IWOTH;
    }
    return rechte;
}

mode_t GeteilteRechteFuer(const QString& pfad) {
    struct stat st {};
    return ::stat(Lokal(QFileInfo(pfad).absolutePath()).constData(), &st) == 0 ? GeteilteRechte(st)
                                                                               : 0;
}

// Gives an open file of this user the rights it lacks; another user's file
// stays as it is, and so does one with a second name (the rights would reach
// whatever file that name is).
void RechteGeben(int fd, mode_t rechte) {
    struct stat st {};
    if (rechte == 0 || ::fstat(fd, &st) != 0 || st.st_uid != ::geteuid() || !S_ISREG(st.st_mode) ||
        st.st_nlink != 1 || (st.st_mode & rechte) == rechte) {
        return;
    }
    ::fchmod(fd, (st.st_mode & 07777) | rechte);
}

QString Benutzer(uid_t uid) {
    const passwd* pw = ::getpwuid(uid);
    return pw != nullptr && pw->pw_name != nullptr ? QString::fromLocal8Bit(pw->pw_name)
                                                   : QString::number(uid);
}

QString Gruppe(gid_t gid) {
    const group* gr = ::getgrgid(gid);
    return gr != nullptr && gr->gr_name != nullptr ? QString::fromLocal8Bit(gr->gr_name)
                                                   : QString::number(gid);
}

// "rw-r--r--"
QString RechteText(mode_t modus) {
    QString text;
    for (int stelle = 8; stelle >= 0; --stelle) {
        text += (modus & (1u << stelle)) != 0 ? QLatin1Char("xwr"[stelle % 3]) : QLatin1Char('-');
    }
    return text;
}

// Whose the file is, with its group and rights: "»anna« (Gruppe »team«, rw-r--r--)".
QString BesitzText(const struct stat& st) {
    return QStringLiteral("»") + Benutzer(st.st_uid) + QStringLiteral("« (Gruppe »") +
           Gruppe(st.st_gid) + QStringLiteral("«, ") + RechteText(st.st_mode) + QLatin1Char(')');
}

// Access refused to a file of another user: the standard text, whose the file
// is, and what helps. The one place of this text, for every failure that
// names such a file (the archive's appends among them).
Fehler ZugriffsFehler(int err, const QString& pfad) {
    Fehler f = FehlerAusErrno(err, pfad);
    struct stat st {};
    if ((err != EACCES && err != EPERM) || ::stat(Lokal(pfad).constData(), &st) != 0 ||
        st.st_uid == ::geteuid()) {
        return f;
    }
    const QString besitzer = Benutzer(st.st_uid);
    f.beschreibung += QStringLiteral(". Die Datei gehört ") + BesitzText(st);
    const mode_t fehlt = GeteilteRechteFuer(pfad) & ~st.st_mode;
    if (fehlt != 0) {
        const bool gruppe = (fehlt & (S_IRGRP | S_IWGRP)) != 0;
        const bool alle = (fehlt & (S_IROTH | S_IWOTH)) != 0;
        const QString wer = gruppe && alle ? QStringLiteral("Gruppe und andere dürfen")
                            : gruppe       ? QStringLiteral("die Gruppe darf")
                                           : QStringLiteral("andere dürfen");
        const QString chmod = gruppe && alle ? QStringLiteral("g+rw,o+rw")
                              : gruppe       ? QStringLiteral("g+rw")
                                             : QStringLiteral("o+rw");
        f.beschreibung += QStringLiteral(", und ") + wer +
                          QStringLiteral(" sie nicht schreiben. Abhilfe: »") + besitzer +
                          QStringLiteral("« gibt ihr die Rechte mit »chmod ") + chmod +
                          QStringLiteral(" ") + pfad +
                          QStringLiteral("«; die Programme tun das auch selbst, sobald »") +
                          besitzer + QStringLiteral("« mit ihnen die Datei schreibt");
    } else if (::getegid() != st.st_gid && ::group_member(st.st_gid) == 0) {
        f.beschreibung += QStringLiteral(", und dieser Benutzer ist nicht in der Gruppe »") +
                          Gruppe(st.st_gid) +
                          QStringLiteral(
                              "« (eine neue Gruppe gilt erst nach einer neuen "
                              "Anmeldung)");
    }
    return f;
}

}  // namespace

namespace {

// A FIFO, device or socket is named as what it is, a link by its target too:
// the user finds it with that.
Status ArtPruefen(const QString& pfad, mode_t modus) {
    if (S_ISREG(modus)) {
        return {};
    }
    if (S_ISDIR(modus)) {
        return OrdnerStattDatei(pfad);
    }
    QString art;
    if (S_ISFIFO(modus)) {
        art = QStringLiteral(", sondern eine benannte Pipe (FIFO)");
    } else if (S_ISCHR(modus) || S_ISBLK(modus)) {
        art = QStringLiteral(", sondern ein Gerät");
    } else if (S_ISSOCK(modus)) {
        art = QStringLiteral(", sondern ein Socket");
    }
    const QString ziel = VerknuepfungsZiel(pfad);
    if (ziel != pfad) {
        art += QStringLiteral(" (»") + ziel + QStringLiteral("«)");
    }
    return Fehler(FehlerNr::PfadDateiZugriff,
                  FehlerBeschreibung(FehlerNr::PfadDateiZugriff) + QStringLiteral(": »") + pfad +
                      QStringLiteral("« ist keine gewöhnliche Datei") + art);
}

Fehler ZuGross(const QString& pfad) {
    return Fehler(FehlerNr::PfadDateiZugriff,
                  FehlerBeschreibung(FehlerNr::PfadDateiZugriff) + QStringLiteral(": »") + pfad +
                      QStringLiteral("« ist größer als %1 MB; so große Dateien werden nicht "
                                     "gelesen")
                          .arg(kLeseGrenze / (1024 * 1024)));
}

// A folder anyone but this user and root may write: another account may put
// anything at any name there. With an access list the group's bits are its
// mask, so a named user's write shows there too.
bool GeteilterOrdner(const struct stat& ordner) {
    if (ordner.st_uid != ::geteuid() && ordner.st_uid != 0) {
        return true;
    }
    return (ordner.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

bool VertrauterBesitzer(uid_t uid) {
    return uid == ::geteuid() || uid == 0;
}

QString NameIn(const QString& ordner, const QString& name) {
    return ordner.endsWith(QLatin1Char('/')) ? ordner + name : ordner + QLatin1Char('/') + name;
}

Fehler FremderVerweis(const QString& verweis, uid_t besitzer, const QString& ziel) {
    Fehler f(FehlerNr::PfadDateiZugriff,
             QStringLiteral("»%1« ist ein Verweis von »%2« auf »%3«. In einem Ordner, in den auch "
                            "andere schreiben dürfen, folgen die Programme nur Verweisen des "
                            "eigenen Benutzers oder von root; die Datei wird weder gelesen noch "
                            "geschrieben. Löschen Sie den Verweis (»rm %1«) oder ersetzen Sie ihn "
                            "durch die Datei selbst")
                 .arg(verweis, Benutzer(besitzer), ziel));
    f.fremd = true;
    return f;
}

Fehler ZweiterName(const QString& pfad) {
    Fehler f(FehlerNr::PfadDateiZugriff,
             QStringLiteral("»%1« hat mehr als einen Namen (harte Verknüpfung). In einem Ordner, "
                            "in den auch andere schreiben dürfen, gilt eine eigene Datei mit "
                            "mehreren Namen wie ein Verweis eines anderen Benutzers; die Datei "
                            "wird weder gelesen noch geschrieben. Löschen Sie den Namen (»rm %1«) "
                            "oder ersetzen Sie ihn durch eine Kopie der Datei")
                 .arg(pfad));
    f.fremd = true;
    return f;
}

// Where a name lies once the links the rule lets be followed are followed:
// the folder, opened, and the name in it. Nothing at that name yet is a place
// too (a file to be made).
struct Ort {
    Deskriptor ordner;   // O_PATH, the folder itself
    QString ordnerPfad;  // its path, for the names in messages and of locks
    QByteArray name;     // the name in it
    struct stat ordnerSt {};
    bool geteilt = false;
    QString pfad() const { return NameIn(ordnerPfad, QFile::decodeName(name)); }
    // The name's own entry, not followed; false when nothing is there.
    bool eintrag(struct stat& st) const {
        return ::fstatat(ordner.fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    }
    // Refused: this user's own file with a second name in a shared folder.
    Status einName(const struct stat& st) const {
        if (geteilt && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink > 1) {
            return ZweiterName(pfad());
        }
        return {};
    }
    // A path through the descriptor for the calls that take paths (rename).
    QByteArray durchDeskriptor(const QByteArray& n) const {
        return "/proc/self/fd/" + QByteArray::number(ordner.fd) + '/' + n;
    }
};

int OrdnerOeffnen(int in, const char* name) {
    return ::openat(in, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Walks the path a name at a time from the root folder, each folder opened
// relative to the one before. A link is opened as itself, its owner and
// target read from that opening, and judged in the folder it lies in; its
// target is then walked the same way. folgen: whether a link at the last name
// is followed (never for a lock, nor for a file made new).
Ergebnis<Ort> OrtFinden(const QString& angegeben, bool folgen) {
    const QString absolut =
        QDir::isAbsolutePath(angegeben) ? angegeben : QDir::current().absoluteFilePath(angegeben);
    std::deque<QString> teile;
    for (const QString& t : absolut.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        teile.push_back(t);
    }
    Ort ort;
    ort.ordner.fd = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    ort.ordnerPfad = QStringLiteral("/");
    if (ort.ordner.fd < 0) {
        return FehlerAusErrno(errno, angegeben);
    }
    auto ordnerWechseln = [&](int fd, const QString& pfad) {
        ::close(ort.ordner.fd);
        ort.ordner.fd = fd;
        ort.ordnerPfad = pfad;
    };
    int verweise = 0;
    int wechsel = 0;  // names that changed under the walk
    while (!teile.empty()) {
        const QString teil = teile.front();
        teile.pop_front();
        const bool letzter = teile.empty();
        if (teil == QLatin1String(".") && !letzter) {
            continue;
        }
        if (teil == QLatin1String(".") || teil == QLatin1String("..")) {
            if (letzter) {
                return OrdnerStattDatei(angegeben);
            }
            const int fd = OrdnerOeffnen(ort.ordner.fd, "..");
            if (fd < 0) {
                return FehlerAusErrno(errno, angegeben);
            }
            ordnerWechseln(fd, QDir::cleanPath(ort.ordnerPfad + QStringLiteral("/..")));
            continue;
        }
        const QByteArray name = Lokal(teil);
        struct stat st {};
        if (::fstatat(ort.ordner.fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT && letzter) {
                ort.name = name;  // the place of a file not there yet
                break;
            }
            return FehlerAusErrno(errno, angegeben);
        }
        if (S_ISLNK(st.st_mode) && (folgen || !letzter)) {
            if (++verweise > 40) {
                return FehlerAusErrno(ELOOP, angegeben);
            }
            Deskriptor verweis{
                ::openat(ort.ordner.fd, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC)};
            struct stat ordnerSt {};
            if (verweis.fd < 0 || ::fstat(verweis.fd, &st) != 0 ||
                ::fstat(ort.ordner.fd, &ordnerSt) != 0) {
                return FehlerAusErrno(errno, angegeben);
            }
            if (!S_ISLNK(st.st_mode)) {
                if (++wechsel > 10) {
                    return FehlerAusErrno(EAGAIN, angegeben);
                }
                teile.push_front(teil);  // replaced meanwhile: judged again
                continue;
            }
            QByteArray ziel(st.st_size > 0 ? st.st_size + 1 : 4096, Qt::Uninitialized);
            const ssize_t n =
                ::readlinkat(verweis.fd, "", ziel.data(), static_cast<size_t>(ziel.size()));
            if (n < 0 || n >= ziel.size()) {
                return FehlerAusErrno(n < 0 ? errno : ENAMETOOLONG, angegeben);
            }
            ziel.truncate(n);
            const QString zielText = QFile::decodeName(ziel);
            if (GeteilterOrdner(ordnerSt) && !VertrauterBesitzer(st.st_uid)) {
                return FremderVerweis(NameIn(ort.ordnerPfad, teil), st.st_uid, zielText);
            }
            const QStringList zielTeile = zielText.split(QLatin1Char('/'), Qt::SkipEmptyParts);
            for (auto it = zielTeile.rbegin(); it != zielTeile.rend(); ++it) {
                teile.push_front(*it);
            }
            if (QDir::isAbsolutePath(zielText)) {
                const int fd = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
                if (fd < 0) {
                    return FehlerAusErrno(errno, angegeben);
                }
                ordnerWechseln(fd, QStringLiteral("/"));
            }
            if (teile.empty()) {
                return OrdnerStattDatei(angegeben);  // a link to "/"
            }
            continue;
        }
        if (letzter) {
            ort.name = name;
            break;
        }
        if (!S_ISDIR(st.st_mode)) {
            return FehlerAusErrno(ENOTDIR, angegeben);
        }
        const int fd = OrdnerOeffnen(ort.ordner.fd, name.constData());
        if (fd < 0) {
            if ((errno == ELOOP || errno == ENOTDIR || errno == ENOENT) && ++wechsel <= 10) {
                teile.push_front(teil);  // replaced meanwhile: judged again
                continue;
            }
            return FehlerAusErrno(errno, angegeben);
        }
        ordnerWechseln(fd, NameIn(ort.ordnerPfad, teil));
    }
    if (ort.name.isEmpty()) {
        return OrdnerStattDatei(angegeben);  // "/" itself
    }
    if (::fstat(ort.ordner.fd, &ort.ordnerSt) != 0) {
        return FehlerAusErrno(errno, angegeben);
    }
    ort.geteilt = GeteilterOrdner(ort.ordnerSt);
    return ort;
}

// Every data and lock file is opened so: never through a link at the last
// name (the walk has followed what may be followed), never waiting on a FIFO,
// never becoming the controlling terminal.
constexpr int kDateiArt = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// A regular file opened at its place.
struct Offen {
    Ort ort;
    Deskriptor datei;
    struct stat st {};
};

// Opens the regular file a name leads to. Its kind is seen on the name before
// the opening (opening a device may act on it) and on the descriptor after it;
// a name that changed between two steps is walked and judged again. anlegen:
// a missing file is made, only where nothing stands. zugriff: a refused access
// names the file's owner and what helps.
Status Oeffnen(const QString& pfad, int art, bool anlegen, bool zugriff, Offen& o) {
    for (int versuch = 0;; ++versuch) {
        const bool nochmal = versuch < 10;
        auto gefunden = OrtFinden(pfad, true);
        if (!gefunden) {
            return gefunden.fehler();
        }
        o.ort = std::move(gefunden.wert());
        struct stat st {};
        int fd = -1;
        if (o.ort.eintrag(st)) {
            if (S_ISLNK(st.st_mode)) {
                if (nochmal) {
                    continue;  // put there after the walk
                }
                return FehlerAusErrno(ELOOP, pfad);
            }
            if (Status s = ArtPruefen(pfad, st.st_mode); !s) {
                return s;
            }
            if (Status s = o.ort.einName(st); !s) {
                return s;
            }
            fd = ::openat(o.ort.ordner.fd, o.ort.name.constData(), art | kDateiArt);
        } else if (errno != ENOENT || !anlegen) {
            return FehlerAusErrno(errno, pfad);
        } else {
            fd = ::openat(o.ort.ordner.fd, o.ort.name.constData(),
                          art | O_CREAT | O_EXCL | kDateiArt, 0666);
        }
        if (fd < 0) {
            if (nochmal && (errno == ELOOP || errno == EEXIST || errno == ENOENT ||
                            errno == ENXIO || errno == ENOTDIR)) {
                continue;
            }
            return zugriff ? ZugriffsFehler(errno, pfad) : FehlerAusErrno(errno, pfad);
        }
        o.datei = Deskriptor(fd);
        if (::fstat(fd, &o.st) != 0) {
            return FehlerAusErrno(errno, pfad);
        }
        if (Status s = ArtPruefen(pfad, o.st.st_mode); !s) {
            return s;
        }
        return o.ort.einName(o.st);
    }
}

// Opens a regular file for reading: its size, or the failure.
Ergebnis<qsizetype> ZumLesenOeffnen(const QString& pfad, Offen& o, bool mitGrenze) {
    if (Status s = Oeffnen(pfad, O_RDONLY, false, false, o); !s) {
        return s.fehler();
    }
    if (mitGrenze && o.st.st_size > kLeseGrenze) {
        return ZuGross(pfad);
    }
    return o.st.st_size > 0 ? static_cast<qsizetype>(o.st.st_size) : qsizetype{0};
}

// read() that goes on after a signal: the count, 0 at the end, or the failure.
Ergebnis<qsizetype> Lesen(int fd, char* ziel, qsizetype platz, const QString& pfad) {
    for (;;) {
        const ssize_t n = ::read(fd, ziel, static_cast<size_t>(platz));
        if (n >= 0) {
            return static_cast<qsizetype>(n);
        }
        if (errno != EINTR) {
            return FehlerAusErrno(errno, pfad);
        }
    }
}

}  // namespace

Datentraeger* DatentraegerSetzen(Datentraeger* d) {
    return std::exchange(Installiert(), d);
}

Status LesbarkeitPruefen(const QString& pfad) {
    const auto ort = OrtFinden(pfad, true);
    struct stat st {};
    if (!ort) {
        // Nothing there: its reading says that.
        const int nr = ort.fehler().nummer;
        return nr == FehlerNr::DateiNichtGefunden || nr == FehlerNr::PfadNichtGefunden
                   ? Status()
                   : Status(ort.fehler());
    }
    if (!ort->eintrag(st) || S_ISLNK(st.st_mode)) {
        return {};
    }
    if (Status s = ArtPruefen(pfad, st.st_mode); !s) {
        return s;
    }
    if (Status s = ort->einName(st); !s) {
        return s;
    }
    return st.st_size > kLeseGrenze ? Status(ZuGross(pfad)) : Status();
}

Ergebnis<QByteArray> DateiAnfangLesen(const QString& pfad, qsizetype n) {
    Offen o;
    if (const auto offen = ZumLesenOeffnen(pfad, o, false); !offen) {
        return offen.fehler();
    }
    const Deskriptor& d = o.datei;
    QByteArray anfang(n, Qt::Uninitialized);
    qsizetype gelesen = 0;
    while (gelesen < n) {
        const auto m = Lesen(d.fd, anfang.data() + gelesen, n - gelesen, pfad);
        if (!m) {
            return m.fehler();
        }
        if (*m == 0) {
            break;
        }
        gelesen += *m;
    }
    anfang.truncate(gelesen);
    return anfang;
}

Ergebnis<QByteArray> DateiLesen(const QString& pfad) {
    Offen o;
    const auto groesse = ZumLesenOeffnen(pfad, o, true);
    const Deskriptor& d = o.datei;
    if (!groesse) {
        return groesse.fehler();
    }
    // Straight into the buffer, one byte more than the file so that its end is
    // seen by the first read; a file that grows meanwhile is read to its end too.
    QByteArray inhalt(*groesse > 0 ? *groesse + 1 : 65536, Qt::Uninitialized);
    qsizetype gelesen = 0;
    for (;;) {
        if (gelesen == inhalt.size()) {
            inhalt.resize(inhalt.size() * 2);
        }
        const auto n = Lesen(d.fd, inhalt.data() + gelesen, inhalt.size() - gelesen, pfad);
        if (!n) {
            return n.fehler();
        }
        if (*n == 0) {
            break;
        }
        gelesen += *n;
        // A file that grows while it is read is not followed without end.
        if (gelesen > kLeseGrenze) {
            return ZuGross(pfad);
        }
    }
    inhalt.truncate(gelesen);
    return inhalt;
}

Status DateiStueckweiseLesen(const QString& pfad, const std::function<void(QByteArrayView)>& je,
                             Herkunft* herkunft) {
    Offen o;
    if (const auto offen = ZumLesenOeffnen(pfad, o, true); !offen) {
        return offen.fehler();
    }
    const Deskriptor& d = o.datei;
    if (herkunft != nullptr) {
        *herkunft = {};
        if (!EigentumLesen(o.ort.ordner.fd, herkunft->ordner) ||
            !EigentumLesen(d.fd, herkunft->datei)) {
            return FehlerAusErrno(errno, pfad);
        }
    }
    char puffer[65536];
    qint64 gesamt = 0;
    for (;;) {
        const auto n = Lesen(d.fd, puffer, sizeof puffer, pfad);
        if (!n) {
            return n.fehler();
        }
        if (*n == 0) {
            return {};
        }
        gesamt += *n;
        if (gesamt > kLeseGrenze) {
            return ZuGross(pfad);
        }
        je(QByteArrayView(puffer, *n));
    }
}

bool DateiSchreibgeschuetzt(const QString& pfad) {
    struct stat st {};
    if (::stat(Lokal(pfad).constData(), &st) != 0) {
        return false;
    }
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool OrdnerBeschreibbar(const QString& ordner) {
    // The effective user: access(2) would ask for the real one.
    return !DateiSchreibgeschuetzt(ordner) &&
           ::faccessat(AT_FDCWD, Lokal(ordner).constData(), W_OK, AT_EACCESS) == 0;
}

QString VerknuepfungsZiel(const QString& pfad) {
    QString ziel = pfad;
    // As many steps as the system follows itself before it gives up (ELOOP).
    for (int schritt = 0; schritt < 40; ++schritt) {
        const QByteArray lokal = Lokal(ziel);
        struct stat st {};
        if (::lstat(lokal.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            return ziel;
        }
        QByteArray verweis(st.st_size > 0 ? st.st_size + 1 : 4096, Qt::Uninitialized);
        const ssize_t n =
            ::readlink(lokal.constData(), verweis.data(), static_cast<size_t>(verweis.size()));
        if (n < 0 || n >= verweis.size()) {
            return ziel;
        }
        verweis.truncate(n);
        const QString naechstes = QFile::decodeName(verweis);
        ziel = QDir::isAbsolutePath(naechstes)
                   ? QDir::cleanPath(naechstes)
                   : QDir::cleanPath(QFileInfo(ziel).absolutePath() + QLatin1Char('/') + naechstes);
    }
    return ziel;
}

namespace {

// <file>.tmp-<pid>-<n>: a process's own temporary file beside the file.
QString TempName(const QString& pfad) {
    static std::atomic<unsigned> zaehler{0};
    return QStringLiteral("%1.tmp-%2-%3").arg(pfad).arg(::getpid()).arg(zaehler.fetch_add(1));
}

// The pid of <file>.tmp-<pid>-<n> and the file it was made for; no pid when
// the name is no such temporary file.
struct TempTeile {
    qint64 pid = 0;
    QString datei;
};
TempTeile TempZerlegen(const QString& name) {
    const qsizetype marke = name.lastIndexOf(QStringLiteral(".tmp-"));
    if (marke <= 0) {
        return {};
    }
    const QStringList teile = name.mid(marke + 5).split(QLatin1Char('-'));
    bool zahl = false;
    bool zweite = false;
    const qint64 pid = teile.size() == 2 ? teile[0].toLongLong(&zahl) : 0;
    if (teile.size() == 2) {
        (void)teile[1].toULongLong(&zweite);
    }
    if (!zahl || !zweite || pid <= 0 || teile[0].startsWith(QLatin1Char('+'))) {
        return {};
    }
    return {pid, name.left(marke)};
}

// Those of a process that is gone, in a folder, whose file name passt takes.
void TempResteEntfernen(const QString& ordnerPfad, const QString& muster,
                        const std::function<bool(const QString&)>& passt) {
    const QDir ordner(ordnerPfad);
    const QStringList namen = ordner.entryList({muster}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : namen) {
        const TempTeile t = TempZerlegen(name);
        if (t.pid <= 0 || !passt(t.datei) || t.pid == ::getpid()) {
            continue;
        }
        if (::kill(static_cast<pid_t>(t.pid), 0) == 0 || errno != ESRCH) {
            continue;
        }
        ::unlink(Lokal(ordner.filePath(name)).constData());
    }
}

void VerwaisteTempDateienVon(const QString& pfad) {
    const QFileInfo info(pfad);
    const QString name = info.fileName();
    TempResteEntfernen(info.absolutePath(), name + QStringLiteral(".tmp-*"),
                       [&](const QString& datei) { return datei == name; });
}

Fehler SchonVorhanden(const QString& pfad) {
    return Fehler(FehlerNr::DateiExistiert,
                  FehlerBeschreibung(FehlerNr::DateiExistiert) + QStringLiteral(": ") + pfad);
}

// Renames within folders opened before, never over an existing name.
Status OhneErsetzenUmbenennen(int altOrdner, const char* a, int neuOrdner, const char* n,
                              const QString& alt, const QString& neu) {
    if (::renameat2(altOrdner, a, neuOrdner, n, RENAME_NOREPLACE) == 0) {
        return {};
    }
    if (errno == EEXIST) {
        return SchonVorhanden(neu);
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return FehlerAusErrno(errno, alt);
    }
    // A file system without RENAME_NOREPLACE: a hard link fails on an existing name too.
    if (::linkat(altOrdner, a, neuOrdner, n, 0) != 0) {
        return errno == EEXIST ? SchonVorhanden(neu) : FehlerAusErrno(errno, alt);
    }
    ::unlinkat(altOrdner, a, 0);
    return {};
}

// The whole file through a temporary file in the folder the file lies in; the
// rename replaces what stands there, or with ersetzen false fails on an
// existing name.
Status GanzSchreiben(const QString& angegeben, const QByteArray& inhalt,
                     const QString& tempAngegeben, bool ersetzen) {
    // A new file never goes where a link points: anything at the name, a link
    // to nothing included, takes it. A linked file is replaced where the link
    // points (when it may be followed), and the link stays.
    auto gefunden = OrtFinden(angegeben, ersetzen);
    for (int versuch = 0; gefunden; ++versuch) {
        const Ort& ort = *gefunden;
        struct stat alt {};
        const bool vorhanden = ort.eintrag(alt);
        if (!vorhanden && errno != ENOENT) {
            return FehlerAusErrno(errno, angegeben);
        }
        if (vorhanden && !ersetzen) {
            return SchonVorhanden(angegeben);
        }
        if (vorhanden && S_ISLNK(alt.st_mode) && versuch < 10) {
            gefunden = OrtFinden(angegeben, ersetzen);  // put there after the walk
            continue;
        }
        if (vorhanden) {
            if (Status s = ArtPruefen(angegeben, alt.st_mode); !s) {
                return s;
            }
            if (Status s = ort.einName(alt); !s) {
                return s;
            }
            if ((alt.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
                return ZugriffsFehler(EACCES, angegeben);  // names the file
            }
        }
        const QString pfad = ort.pfad();
        QByteArray tempName;
        if (tempAngegeben.isEmpty()) {
            VerwaisteTempDateienVon(pfad);
            tempName = Lokal(QFileInfo(TempName(pfad)).fileName());
        } else if (tempAngegeben.startsWith(angegeben)) {
            tempName = ort.name + Lokal(tempAngegeben.mid(angegeben.size()));
        } else {
            tempName = Lokal(QFileInfo(tempAngegeben).fileName());
        }
        const QString temp = NameIn(ort.ordnerPfad, QFile::decodeName(tempName));
        const int ordner = ort.ordner.fd;
        ::unlinkat(ordner, tempName.constData(), 0);  // a stale one from an earlier run
        Deskriptor d{
            ::openat(ordner, tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | kDateiArt, 0666)};
        if (d.fd < 0) {
            return FehlerAusErrno(errno, temp);
        }
        auto aufgeben = [&](Fehler f) {
            d.schliessen();
            ::unlinkat(ordner, tempName.constData(), 0);
            return Status(std::move(f));
        };
        if (vorhanden) {
            ::fchmod(d.fd, alt.st_mode & 07777);
        }
        RechteGeben(d.fd, GeteilteRechte(ort.ordnerSt));
        if (Status s = AllesSchreiben(d.fd, inhalt, pfad); !s) {
            return aufgeben(s.fehler());
        }
        if (Medium().sichern(d.fd) != 0) {
            return aufgeben(FehlerAusErrno(errno, pfad));
        }
        const int geschlossen = ::close(std::exchange(d.fd, -1));
        if (geschlossen != 0) {
            const int e = errno;
            ::unlinkat(ordner, tempName.constData(), 0);
            return FehlerAusErrno(e, pfad);
        }
        if (!ersetzen) {
            if (Status s = OhneErsetzenUmbenennen(ordner, tempName.constData(), ordner,
                                                  ort.name.constData(), temp, pfad);
                !s) {
                ::unlinkat(ordner, tempName.constData(), 0);
                return s;
            }
        } else if (Medium().umbenennen(ort.durchDeskriptor(tempName).constData(),
                                       ort.durchDeskriptor(ort.name).constData()) != 0) {
            const int e = errno;
            ::unlinkat(ordner, tempName.constData(), 0);
            return ZugriffsFehler(e, pfad);
        }
        // Make the rename itself durable.
        const Deskriptor od{::openat(ordner, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        if (od.fd >= 0) {
            ::fsync(od.fd);
        }
        return {};
    }
    return gefunden.fehler();
}

}  // namespace

Status DateiAtomarSchreiben(const QString& pfad, const QByteArray& inhalt,
                            const QString& tempPfad) {
    return GanzSchreiben(pfad, inhalt, tempPfad, true);
}

Status DateiNeuSchreiben(const QString& pfad, const QByteArray& inhalt) {
    return GanzSchreiben(pfad, inhalt, {}, false);
}

Status DateiAnhaengen(const QString& pfad, const QByteArray& inhalt) {
    // Bytes sent into a pipe or a device would be gone: only a regular file.
    Offen o;
    if (Status s = Oeffnen(pfad, O_RDWR | O_APPEND, true, true, o); !s) {
        return s;
    }
    Deskriptor& d = o.datei;
    RechteGeben(d.fd, GeteilteRechte(o.ort.ordnerSt));
    const off_t laenge = o.st.st_size;
    QByteArray daten = inhalt;
    // A last line without its end (a torn append of another program, an
    // editor) gets one, so the new line stands on its own.
    if (laenge > 0 && !inhalt.isEmpty()) {
        char letztes = 0;
        if (::pread(d.fd, &letztes, 1, laenge - 1) == 1 && letztes != '\n') {
            daten.prepend(letztes == '\r' ? QByteArray("\n") : QByteArray("\r\n"));
        }
    }
    // Whole or nothing: a write that fails halfway is cut back off.
    if (Status s = AllesSchreiben(d.fd, daten, pfad); !s) {
        (void)::ftruncate(d.fd, laenge);
        return s;
    }
    if (::close(std::exchange(d.fd, -1)) != 0) {
        return FehlerAusErrno(errno, pfad);
    }
    return {};
}

Status DateiUmbenennenOhneErsetzen(const QString& alt, const QString& neu) {
    return OhneErsetzenUmbenennen(AT_FDCWD, Lokal(alt).constData(), AT_FDCWD,
                                  Lokal(neu).constData(), alt, neu);
}

Dateikennung DateiKennungLesen(const QString& pfad) {
    struct stat st {};
    const auto ort = OrtFinden(pfad, true);
    // A name the rule refuses: its own entry, so a change there is seen too.
    const bool da = ort ? ort->eintrag(st) : ::lstat(Lokal(pfad).constData(), &st) == 0;
    if (!da) {
        return {};
    }
    return {true, static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino),
            static_cast<qint64>(st.st_size),
            static_cast<qint64>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

void VerwaisteTempDateienEntfernen(const QString& ordner,
                                   const std::function<bool(const QString& name)>& fuer) {
    TempResteEntfernen(ordner, QStringLiteral("*.tmp-*"), fuer);
}

Status OrdnerAnlegen(const QString& ordner) {
    const QString sauber = QDir::cleanPath(QFileInfo(ordner).absoluteFilePath());
    QString teil;
    for (const QString& name : sauber.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        teil += QLatin1Char('/') + name;
        if (::mkdir(Lokal(teil).constData(), 0700) == 0) {
            continue;
        }
        const int fehler = errno;
        const QFileInfo info(teil);
        if (info.isDir()) {
            continue;
        }
        if (info.exists()) {
            return Fehler(FehlerNr::PfadDateiZugriff,
                          QStringLiteral("»") + teil + QStringLiteral("« ist kein Ordner"));
        }
        return FehlerAusErrno(fehler, teil);
    }
    return {};
}

Status OrdnerLesbar(const QString& ordner) {
    DIR* d = ::opendir(Lokal(ordner).constData());
    if (d != nullptr) {
        ::closedir(d);
        return {};
    }
    if (errno == ENOENT || errno == ENOTDIR) {
        return {};
    }
    return FehlerAusErrno(errno);
}

Status DateiLoeschen(const QString& pfad) {
    if (::unlink(Lokal(pfad).constData()) != 0 && errno != ENOENT) {
        return FehlerAusErrno(errno, pfad);
    }
    return {};
}

QString SperrDateiVon(const QString& pfad) {
    const auto ort = OrtFinden(pfad, true);
    return (ort ? ort->pfad() : VerknuepfungsZiel(pfad)) + QStringLiteral(".lock");
}

QString GesperrteDatei(const QString& name) {
    const QString endung = QStringLiteral(".lock");
    return name.size() > endung.size() && name.endsWith(endung) ? name.chopped(endung.size())
                                                                : QString();
}

QString TempDateiFuer(const QString& name) {
    return TempZerlegen(name).datei;
}

struct DateiSperre::Daten {
    int fd = -1;
    bool gesperrt = false;
    QString pfad;
    QString datei;
    int fehler = 0;                    // errno of the lock file's opening
    std::optional<Fehler> abgelehnt;   // a link, a FIFO or a second name at its name
    std::optional<struct stat> fremd;  // another user's lock file that cannot be opened
};

namespace {

// A write of another program that takes turns at a file replaces it (a new
// inode); touching or appending to it does not.
std::optional<ino_t> InodeLesen(const Ort& ort) {
    struct stat st {};
    if (!ort.eintrag(st)) {
        return std::nullopt;
    }
    return st.st_ino;
}

// What stands at a lock's name that is no lock file of ours to take.
Fehler SperrVerweis(const Ort& ort, const QByteArray& name, const QString& datei) {
    QByteArray ziel(4096, Qt::Uninitialized);
    const ssize_t n = ::readlinkat(ort.ordner.fd, name.constData(), ziel.data(),
                                   static_cast<size_t>(ziel.size()));
    ziel.truncate(n > 0 ? n : 0);
    struct stat st {};
    const bool leer = ::fstatat(ort.ordner.fd, name.constData(), &st, 0) != 0;
    const QString wohin = leer ? VerknuepfungsZiel(datei) : QFile::decodeName(ziel);
    Fehler f(FehlerNr::PfadDateiZugriff,
             leer ? QStringLiteral("Die Sperrdatei »") + datei +
                        QStringLiteral("« ist ein Verweis auf »") + wohin +
                        QStringLiteral("«, wo keine Datei liegt; dort wird keine angelegt. "
                                       "Löschen Sie den Verweis")
                  : QStringLiteral("Die Sperrdatei »") + datei +
                        QStringLiteral("« ist ein Verweis auf »") + wohin +
                        QStringLiteral("«; eine Sperre wird nie durch einen Verweis genommen. "
                                       "Löschen Sie den Verweis (»rm ") +
                        datei + QStringLiteral("«)"));
    f.fremd = true;
    return f;
}

// Opens the lock file at its name in the folder of the locked file: an existing
// one as it stands (read-only where this user may not write it: flock needs no
// write access), a missing one made only where nothing stands at its name.
// Anything but a regular file there is refused at once; errno tells why else.
int SperrDateiOeffnen(const Ort& ort, const QByteArray& name, DateiSperre::Daten& d) {
    // It holds nothing: everyone may read it, so every user can take the lock.
    const mode_t geteilt = GeteilteRechte(ort.ordnerSt);
    const mode_t rechte = geteilt != 0 ? geteilt | S_IRUSR | S_IRGRP | S_IROTH : 0;
    const int ordner = ort.ordner.fd;
    auto pruefen = [&](const struct stat& st) -> bool {
        if (S_ISLNK(st.st_mode)) {
            d.abgelehnt = SperrVerweis(ort, name, d.datei);
        } else if (Status s = ArtPruefen(d.datei, st.st_mode); !s) {
            d.abgelehnt = s.fehler();
        } else if (ort.geteilt && st.st_uid == ::geteuid() && st.st_nlink > 1) {
            d.abgelehnt = ZweiterName(d.datei);
        }
        return !d.abgelehnt;
    };
    for (int versuch = 0; versuch < 10; ++versuch) {
        struct stat st {};
        if (::fstatat(ordner, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (!pruefen(st)) {
                return -1;
            }
            int fd = ::openat(ordner, name.constData(), O_RDWR | kDateiArt);
            if (fd < 0 && errno == EACCES) {
                fd = ::openat(ordner, name.constData(), O_RDONLY | kDateiArt);
            }
            if (fd < 0) {
                if (errno == ELOOP || errno == ENOENT || errno == ENXIO) {
                    continue;  // changed meanwhile: judged again
                }
                return -1;
            }
            if (::fstat(fd, &st) != 0 || !pruefen(st)) {
                ::close(fd);
                return -1;
            }
            RechteGeben(fd, rechte);
            return fd;
        }
        if (errno != ENOENT) {
            return -1;
        }
        const int fd =
            ::openat(ordner, name.constData(), O_RDWR | O_CREAT | O_EXCL | kDateiArt, 0666);
        if (fd >= 0) {
            RechteGeben(fd, rechte);
            return fd;
        }
        if (errno != EEXIST) {
            return -1;
        }
        // Made by another program just now: look again.
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

DateiSperre::DateiSperre(const QString& pfad, int wartezeitMs, int hoechstensMs,
                         std::function<void()> zwischendurch)
    : d_(std::make_unique<Daten>()) {
    d_->pfad = pfad;
    auto gefunden = OrtFinden(pfad, true);
    if (!gefunden) {
        // The lock file is named, as where its folder is missing.
        d_->datei = VerknuepfungsZiel(pfad) + QStringLiteral(".lock");
        const Fehler& f = gefunden.fehler();
        d_->abgelehnt =
            f.fremd ? f
                    : Fehler(f.nummer, FehlerBeschreibung(f.nummer) + QStringLiteral(": »") +
                                           d_->datei + QStringLiteral("«"));
        return;
    }
    const Ort& ort = *gefunden;
    const QByteArray name = ort.name + ".lock";
    d_->datei = ort.pfad() + QStringLiteral(".lock");
    d_->fd = SperrDateiOeffnen(ort, name, *d_);
    if (d_->fd < 0) {
        d_->fehler = errno;
        struct stat st {};
        if (!d_->abgelehnt && d_->fehler == EACCES &&
            ::fstatat(ort.ordner.fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            st.st_uid != ::geteuid()) {
            d_->fremd = st;
        }
        return;
    }
    std::optional<ino_t> zuletzt = InodeLesen(ort);
    Sperrwarten warten;
    warten.weitergereicht = [&] {
        const std::optional<ino_t> jetzt = InodeLesen(ort);
        return std::exchange(zuletzt, jetzt) != jetzt;
    };
    warten.zwischendurch = std::move(zwischendurch);
    // Programs taking turns replace the file with each write: while that goes
    // on, the lock is being passed on and another wait follows, up to
    // hoechstensMs in all, the waits asked for counted. A lock held for a
    // whole wait without a replacement belongs to a program that hangs or
    // was stopped.
    int rest = hoechstensMs;
    for (;;) {
        const int dauer = std::max(std::min(wartezeitMs, rest), 0);
        const std::optional<ino_t> vorher = InodeLesen(ort);
        if (Medium().sperren(d_->fd, dauer, warten) == 0) {
            d_->gesperrt = true;
            return;
        }
        rest -= dauer;
        if (errno != EWOULDBLOCK || dauer <= 0 || rest <= 0 || InodeLesen(ort) == vorher) {
            return;
        }
    }
}

DateiSperre::~DateiSperre() {
    if (d_->fd >= 0) {
        if (d_->gesperrt) {
            ::flock(d_->fd, LOCK_UN);
        }
        ::close(d_->fd);
    }
}

bool DateiSperre::gesperrt() const {
    return d_->gesperrt;
}

QString DateiSperre::datei() const {
    return d_->datei;
}

Fehler DateiSperre::grund() const {
    const QString& sperrdatei = d_->datei;
    if (d_->abgelehnt) {
        return *d_->abgelehnt;
    }
    if (d_->fremd) {
        return Fehler(FehlerNr::ZugriffVerweigert,
                      QStringLiteral("Die Sperrdatei »") + sperrdatei +
                          QStringLiteral("« gehört ") + BesitzText(*d_->fremd) +
                          QStringLiteral(" und lässt sich nicht öffnen. Sie enthält nichts: "
                                         "Arbeitet kein Programm mehr mit »") +
                          d_->pfad + QStringLiteral("«, kann »") + Benutzer(d_->fremd->st_uid) +
                          QStringLiteral("« (in einem Ordner ohne Sticky-Bit jeder, der dort "
                                         "schreiben darf) sie löschen: »rm ") +
                          sperrdatei + QStringLiteral("«"));
    }
    if (d_->fehler != 0) {
        return FehlerAusErrno(d_->fehler, sperrdatei);
    }
    return Fehler(FehlerNr::DateiGeoeffnet,
                  QStringLiteral("Die Datei »") + d_->pfad +
                      QStringLiteral("« ist von einem anderen Programm gesperrt (»") + sperrdatei +
                      QStringLiteral("«)"));
}

}  // namespace kronel
