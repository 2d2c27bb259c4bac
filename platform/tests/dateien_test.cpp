#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include "platform/dateien.h"
#include "platform/ordner.h"
#include "testsupport/drucken.h"
#include "testsupport/sonderdateien.h"
#include "testsupport/testsupport.h"

using namespace kronel;

namespace {
QByteArray Inhalt(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

mode_t Rechte(const QString& p) {
    struct stat st {};
    return ::stat(QFile::encodeName(p).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

void RechteSetzen(const QString& p, mode_t m) {
    ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), m), 0);
}

// Runs f as the user nobody (root passes every access test), on files root
// owns; false where the test does not run as root.
bool AlsNiemand(const std::function<void()>& f) {
    if (::geteuid() != 0) {
        return false;
    }
    EXPECT_EQ(::seteuid(65534), 0);
    f();
    EXPECT_EQ(::seteuid(0), 0);
    return true;
}
}  // namespace

TEST(Dateien, AtomarSchreibenErsetztGanzOderGarNicht) {
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("a.txt"));
    ASSERT_TRUE(DateiAtomarSchreiben(p, "eins"));
    ASSERT_TRUE(DateiAtomarSchreiben(p, "zwei"));
    EXPECT_EQ(Inhalt(p), QByteArray("zwei"));
    // no temporary file is left behind
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);

    // a file without write bits is refused, by its name, and stays as it was
    ::chmod(QFile::encodeName(p).constData(), 0444);
    const Status s = DateiAtomarSchreiben(p, "drei");
    ASSERT_FALSE(s);
    EXPECT_EQ(s.fehler().nummer, 70);
    EXPECT_TRUE(s.fehler().beschreibung.endsWith(p + QStringLiteral("«")))
        << qPrintable(s.fehler().beschreibung);
    EXPECT_EQ(Inhalt(p), QByteArray("zwei"));
    EXPECT_TRUE(DateiSchreibgeschuetzt(p));

    // a missing folder: 53/76 family, nothing written
    const Status f = DateiAtomarSchreiben(dir.filePath(QStringLiteral("fehlt/x.txt")), "x");
    ASSERT_FALSE(f);
    EXPECT_EQ(f.fehler().nummer, 53);
}

// A new file is made where nothing is; what is there stays, and no temporary
// file is left either way.
TEST(Dateien, NeuSchreibenNieUeberEtwasVorhandenes) {
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("neu.txt"));
    ASSERT_TRUE(DateiNeuSchreiben(p, "eins"));
    const Status s = DateiNeuSchreiben(p, "zwei");
    ASSERT_FALSE(s);
    EXPECT_EQ(s.fehler().nummer, 58);
    EXPECT_EQ(Inhalt(p), QByteArray("eins"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    // A link takes its name too, also one to nothing: the file is never made
    // where another user's link points.
    const QString verweis = dir.filePath(QStringLiteral("verweis.txt"));
    const QString ziel = dir.filePath(QStringLiteral("ziel.txt"));
    ASSERT_TRUE(QFile::link(ziel, verweis));
    const Status v = DateiNeuSchreiben(verweis, "drei");
    ASSERT_FALSE(v);
    EXPECT_EQ(v.fehler().nummer, 58);
    EXPECT_FALSE(QFileInfo::exists(ziel));
    EXPECT_TRUE(QFileInfo(verweis).isSymLink());
}

// A full disk (after part of the file), a device lost at the flush, a refused
// rename: the old file stays byte for byte, no temporary file is left, and the
// caller is told in German what went wrong and where.
TEST(Dateien, AtomarSchreibenUeberstehtDenAusfallDesDatentraegers) {
    test::TestUmgebung umgebung;
    const QString p = umgebung.daten() + QStringLiteral("/a.txt");
    ASSERT_TRUE(DateiAtomarSchreiben(p, "alt"));
    test::AusfallDatentraeger& d = umgebung.datentraeger;
    const struct {
        std::function<void()> ausfall;
        QString text;
    } faelle[] = {
        {[&] { d.platz = 10; }, QStringLiteral("Datenträger voll")},
        {[&] { d.sichernScheitert = true; }, QStringLiteral("Datenträger nicht bereit")},
        {[&] { d.umbenennenScheitert = true; }, QStringLiteral("Zugriff verweigert")},
    };
    for (const auto& fall : faelle) {
        fall.ausfall();
        const Status s = DateiAtomarSchreiben(p, QByteArray(100000, 'n'));
        ASSERT_FALSE(s) << qPrintable(fall.text);
        EXPECT_EQ(s.fehler().beschreibung,
                  fall.text + QStringLiteral(": »") + p + QStringLiteral("«"));
        EXPECT_EQ(Inhalt(p), QByteArray("alt"));
        EXPECT_EQ(QDir(umgebung.daten()).entryList(QDir::Files),
                  QStringList{QStringLiteral("a.txt")});
        d.platz.reset();
        d.sichernScheitert = d.umbenennenScheitert = false;
    }
    ASSERT_TRUE(DateiAtomarSchreiben(p, "neu"));
    EXPECT_EQ(Inhalt(p), QByteArray("neu"));
}

TEST(Dateien, AnhaengenUndLesen) {
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("b.txt"));
    ASSERT_TRUE(DateiAnhaengen(p, "a\r\n"));
    ASSERT_TRUE(DateiAnhaengen(p, "b\r\n"));
    const auto gelesen = DateiLesen(p);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(*gelesen, QByteArray("a\r\nb\r\n"));
    const auto fehlt = DateiLesen(dir.filePath(QStringLiteral("nichts")));
    ASSERT_FALSE(fehlt);
    EXPECT_EQ(fehlt.fehler().nummer, 53);
    EXPECT_FALSE(DateiLesen(dir.path()));  // a folder is no file
}

// Files larger than one piece, and empty ones, read whole and in pieces alike.
TEST(Dateien, GrosseDateiGanzUndStueckweise) {
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("gross.txt"));
    QByteArray inhalt;
    for (int i = 0; inhalt.size() < 200000; ++i) {
        inhalt += "Zeile " + QByteArray::number(i) + "\r\n";
    }
    for (const QByteArray& soll : {inhalt, QByteArray()}) {
        ASSERT_TRUE(DateiAtomarSchreiben(p, soll));
        const auto ganz = DateiLesen(p);
        ASSERT_TRUE(ganz);
        EXPECT_EQ(*ganz, soll);
        QByteArray stuecke;
        int anzahl = 0;
        ASSERT_TRUE(DateiStueckweiseLesen(p, [&](QByteArrayView s) {
            stuecke += s;
            ++anzahl;
        }));
        EXPECT_EQ(stuecke, soll);
        EXPECT_EQ(anzahl > 1, !soll.isEmpty());
    }
    const Status fehlt =
        DateiStueckweiseLesen(dir.filePath(QStringLiteral("nichts")), [](QByteArrayView) {});
    ASSERT_FALSE(fehlt);
    EXPECT_EQ(fehlt.fehler().nummer, 53);
    EXPECT_FALSE(DateiStueckweiseLesen(dir.path(), [](QByteArrayView) {}));
}

TEST(Dateien, SperreSchliesstAus) {
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("c.ini"));
    {
        DateiSperre eins(p);
        ASSERT_TRUE(eins.gesperrt());
        DateiSperre zwei(p, 50);  // a second holder waits and gives up
        EXPECT_FALSE(zwei.gesperrt());
    }
    DateiSperre drei(p, 50);
    EXPECT_TRUE(drei.gesperrt());
}

// Programs taking turns replace the file while a third waits: its wait goes
// on, but for the bound in all, though the lock never comes free. A holder
// that only touches the file is given up after one wait.
TEST(Dateien, SperreWartetWeiterSolangeAndereErsetzen) {
    test::TestUmgebung umgebung;
    test::AusfallDatentraeger& d = umgebung.datentraeger;
    d.fremdGesperrt = umgebung.daten() + QStringLiteral("/RIVIROR.INI");
    ASSERT_TRUE(DateiAtomarSchreiben(d.fremdGesperrt, "[Kronel]\r\n"));
    for (const auto& [ersetzend, wartezeiten] :
         {std::pair{2, std::vector{50, 50, 50}}, {0, {50}}, {1000, {50, 50, 50, 30}}}) {
        d.ersetzend = ersetzend;
        d.sperrWartezeiten.clear();
        EXPECT_FALSE(DateiSperre(d.fremdGesperrt, 50, 180).gesperrt());
        EXPECT_EQ(d.sperrWartezeiten, wartezeiten) << ersetzend;
    }
}

TEST(Ordner, NamenOhneRuecksichtAufGrossKlein) {
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("kronel.pld")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(DateiImOrdnerFinden(dir.path(), QStringLiteral("Kronel.PlD")),
              dir.filePath(QStringLiteral("kronel.pld")));
    EXPECT_EQ(PfadAufloesen(dir.filePath(QStringLiteral("KRONEL.PLD"))),
              dir.filePath(QStringLiteral("kronel.pld")));
    // a file that does not exist keeps the given spelling
    EXPECT_EQ(PfadAufloesen(dir.filePath(QStringLiteral("Kronel.Old"))),
              dir.filePath(QStringLiteral("Kronel.Old")));
    EXPECT_EQ(PfadAusWindows(QStringLiteral("daten\\Kronel.PlD")),
              QStringLiteral("daten/Kronel.PlD"));
    EXPECT_EQ(PfadAusWindows(QStringLiteral("C:\\DATEN\\Kronel.PlD")), QString());
}

TEST(Ordner, UmgebungBestimmtDieOrdner) {
    test::Umgebungsvariablen u;
    u.setzen("KRONEL_WINDIR", "/tmp/w/");
    u.loeschen("KRONEL_SYSDIR");
    EXPECT_EQ(WindowsOrdner(), QStringLiteral("/tmp/w"));
    EXPECT_EQ(SystemOrdner(), QStringLiteral("/tmp/w/system"));
    u.setzen("KRONEL_SYSDIR", "/tmp/s");
    EXPECT_EQ(SystemOrdner(), QStringLiteral("/tmp/s"));
    u.loeschen("KRONEL_WINDIR");
    u.setzen("XDG_CONFIG_HOME", "/tmp/x");
    EXPECT_EQ(WindowsOrdner(), QStringLiteral("/tmp/x/kronel"));
    u.setzen("XDG_DATA_HOME", "/tmp/d/");
    EXPECT_EQ(EigenerDatenOrdner(), QStringLiteral("/tmp/d/kronel"));
    u.setzen("XDG_DATA_HOME", "relativ");
    u.setzen("HOME", "/tmp/h");
    EXPECT_EQ(EigenerDatenOrdner(), QStringLiteral("/tmp/h/.local/share/kronel"));
    u.loeschen("KRONEL_SYSDIR");
    u.loeschen("XDG_CONFIG_HOME");
    u.loeschen("KRONEL_PROGDIR");
    EXPECT_FALSE(ProgrammOrdner().isEmpty());
    EXPECT_FALSE(ProgrammOrdner().endsWith(QLatin1Char('/')));
}

// A program started by another runs in its own folder: a relative folder of
// the environment is made full once, where the first program was started.
TEST(Ordner, RelativeOrdnerDerUmgebungWerdenVollstaendig) {
    test::Umgebungsvariablen u;
    u.setzen("KRONEL_WINDIR", "lauf/windows");
    u.setzen("KRONEL_SYSDIR", "/tmp/s");
    u.loeschen("KRONEL_PROGDIR");
    OrdnerUmgebungFestmachen();
    EXPECT_EQ(WindowsOrdner(), QDir::currentPath() + QStringLiteral("/lauf/windows"));
    EXPECT_EQ(SystemOrdner(), QStringLiteral("/tmp/s"));
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("KRONEL_PROGDIR"));
}

// A linked file (a shared folder): the save writes the target, in the target's
// folder, and the link stays a link; a relative link and one to a file not
// there yet count alike.
TEST(Dateien, AtomarSchreibenDurchEineVerknuepfung) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("geteilt"));
    const QString ziel = dir.filePath(QStringLiteral("geteilt/Kronel.PlD"));
    const QString link = dir.filePath(QStringLiteral("Kronel.PlD"));
    ASSERT_TRUE(DateiAtomarSchreiben(ziel, "alt"));
    ASSERT_EQ(::symlink("geteilt/Kronel.PlD", QFile::encodeName(link).constData()), 0);
    ASSERT_TRUE(DateiAtomarSchreiben(link, "neu", link + QStringLiteral(".neu")));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Inhalt(ziel), QByteArray("neu"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System), QStringList{"Kronel.PlD"});
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("geteilt"))).entryList(QDir::Files),
              QStringList{"Kronel.PlD"});

    const QString ini = dir.filePath(QStringLiteral("RIVIROR.INI"));
    const QString iniZiel = dir.filePath(QStringLiteral("geteilt/noch-nicht-da.ini"));
    ASSERT_EQ(::symlink(QFile::encodeName(iniZiel).constData(), QFile::encodeName(ini).constData()),
              0);
    ASSERT_TRUE(DateiAtomarSchreiben(ini, "[Kronel]\r\n"));
    EXPECT_TRUE(QFileInfo(ini).isSymLink());
    EXPECT_EQ(Inhalt(iniZiel), QByteArray("[Kronel]\r\n"));
    EXPECT_EQ(VerknuepfungsZiel(ini), iniZiel);
}

// An append is whole or nothing; a file whose last line lost its end (a torn
// append, an editor) gets one, so no line ever holds two entries.
TEST(Dateien, AnhaengenGanzOderGarNicht) {
    test::TestUmgebung umgebung;
    const QString p = umgebung.daten() + QStringLiteral("/Kronel.Old");
    ASSERT_TRUE(DateiAnhaengen(p, "01.01.2026 eins\r\n"));
    umgebung.datentraeger.platz = 5;
    const Status voll = DateiAnhaengen(p, "02.01.2026 zwei\r\n");
    ASSERT_FALSE(voll);
    EXPECT_EQ(voll.fehler().nummer, 61);
    EXPECT_EQ(Inhalt(p), QByteArray("01.01.2026 eins\r\n"));
    umgebung.datentraeger.platz.reset();

    umgebung.schreiben(p, "01.01.2026 eins\r\n02.01.2026 zw");
    ASSERT_TRUE(DateiAnhaengen(p, "03.01.2026 drei\r\n"));
    EXPECT_EQ(Inhalt(p), QByteArray("01.01.2026 eins\r\n02.01.2026 zw\r\n03.01.2026 drei\r\n"));
    umgebung.schreiben(p, "a\r");
    ASSERT_TRUE(DateiAnhaengen(p, "b\r\n"));
    EXPECT_EQ(Inhalt(p), QByteArray("a\r\nb\r\n"));
    umgebung.schreiben(p, "a\n");
    ASSERT_TRUE(DateiAnhaengen(p, "b\r\n"));
    EXPECT_EQ(Inhalt(p), QByteArray("a\nb\r\n"));
}

// The temporary files of a killed save are removed before the next write of
// the same file, those of a running process (perhaps saving now) stay.
TEST(Dateien, ResteGetoeteterSpeicherungenVerschwinden) {
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("Kronel.BAK"));
    const QString tot = p + QStringLiteral(".tmp-%1-0").arg(test::VerstorbenerProzess());
    const QString lebt = p + QStringLiteral(".tmp-%1-4").arg(::getppid());
    const QString fremd =
        dir.filePath(QStringLiteral("Kronel.PlD.tmp-%1-0").arg(test::VerstorbenerProzess()));
    for (const QString& f : {tot, lebt, fremd}) {
        ASSERT_TRUE(DateiAtomarSchreiben(f, "rest"));
    }
    ASSERT_TRUE(DateiAtomarSchreiben(p, "neu"));
    EXPECT_FALSE(QFile::exists(tot));
    EXPECT_TRUE(QFile::exists(lebt));
    EXPECT_TRUE(QFile::exists(fremd));
}

// A lock that cannot be had names its file: a folder that does not let it be
// made, or another holder.
TEST(Dateien, SperreNenntDenGrund) {
    QTemporaryDir dir;
    const QString fehlt = dir.filePath(QStringLiteral("fehlt/Kronel.Old"));
    const DateiSperre ohneOrdner(fehlt, 0);
    ASSERT_FALSE(ohneOrdner.gesperrt());
    EXPECT_EQ(ohneOrdner.grund().nummer, 53);
    EXPECT_TRUE(ohneOrdner.grund().beschreibung.endsWith(fehlt + QStringLiteral(".lock«")));
    const QString p = dir.filePath(QStringLiteral("Kronel.Old"));
    const DateiSperre eins(p);
    const DateiSperre zwei(p, 0);
    ASSERT_FALSE(zwei.gesperrt());
    EXPECT_EQ(zwei.grund().nummer, FehlerNr::DateiGeoeffnet);  // no tip on write protection
    EXPECT_EQ(zwei.grund().beschreibung,
              QStringLiteral("Die Datei »") + p +
                  QStringLiteral("« ist von einem anderen Programm gesperrt (»") + p +
                  QStringLiteral(".lock«)"));
}

// One shared file reached through two links (two users' settings folders): the
// lock lies beside the target, so the two exclude each other.
TEST(Dateien, SperreEinerVerknuepfungGiltFuerDasZiel) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("a"));
    QDir(dir.path()).mkpath(QStringLiteral("b"));
    const QString ziel = dir.filePath(QStringLiteral("RIVIROR.INI"));
    ASSERT_TRUE(DateiAtomarSchreiben(ziel, "[Kronel]\r\n"));
    for (const char* link : {"a/RIVIROR.INI", "b/RIVIROR.INI"}) {
        ASSERT_EQ(::symlink("../RIVIROR.INI", QFile::encodeName(dir.filePath(link)).constData()),
                  0);
    }
    const DateiSperre a(dir.filePath(QStringLiteral("a/RIVIROR.INI")));
    ASSERT_TRUE(a.gesperrt());
    EXPECT_EQ(a.datei(), ziel + QStringLiteral(".lock"));
    EXPECT_FALSE(DateiSperre(dir.filePath(QStringLiteral("b/RIVIROR.INI")), 0).gesperrt());
    EXPECT_FALSE(DateiSperre(ziel, 0).gesperrt());
}

// A real full disk: a small tmpfs of the test's own, mounted in a user and
// mount namespace where the machine allows one. A failed append leaves the file
// as it was, a failed save the old file and no temporary one; with room again
// every line stands whole on its own.
TEST(Dateien, VollerDatentraeger) {
    const QString tmpfs = qEnvironmentVariable("KRONEL_TMPFS");
    if (tmpfs.isEmpty()) {
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        QTemporaryDir dir;
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        if (!unshare.isEmpty()) {
            p.start(unshare,
                    {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
                     QStringLiteral("mount -t tmpfs -o size=64k kronel \"$1\" || exit 0; echo "
                                    "EINGEHAENGT; KRONEL_TMPFS=\"$1\" exec \"$2\" "
                                    "--gtest_filter=Dateien.VollerDatentraeger"),
                     QStringLiteral("sh"), dir.path(),
                     QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()});
            p.waitForFinished(60000);
        }
        const QByteArray ausgabe = p.readAll();
        if (!ausgabe.contains("EINGEHAENGT")) {
            GTEST_SKIP() << "Hier darf kein tmpfs eingehängt werden (unshare -rm, mount)";
        }
        EXPECT_EQ(p.exitCode(), 0) << ausgabe.constData();
        return;
    }
    const QString archiv = tmpfs + QStringLiteral("/Kronel.Old");
    const QString buch = tmpfs + QStringLiteral("/Kronel.PlD");
    ASSERT_TRUE(DateiAnhaengen(archiv, "01.01.2026 eins\r\n"));
    ASSERT_TRUE(DateiAtomarSchreiben(buch, "..Kronelin 8.010090\r\n"));
    {
        QFile fuell(tmpfs + QStringLiteral("/fuell"));
        ASSERT_TRUE(fuell.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray seite(4096, 'f');
        while (fuell.write(seite) == seite.size()) {
        }
    }
    const Status anhaengen =
        DateiAnhaengen(archiv, "02.01.2026 " + QByteArray(20000, 'z') + "\r\n");
    ASSERT_FALSE(anhaengen);
    EXPECT_EQ(anhaengen.fehler().nummer, 61);
    EXPECT_EQ(Inhalt(archiv), QByteArray("01.01.2026 eins\r\n"));
    const Status speichern = DateiAtomarSchreiben(buch, QByteArray(20000, 'n'));
    ASSERT_FALSE(speichern);
    EXPECT_EQ(speichern.fehler().nummer, 61);
    EXPECT_EQ(Inhalt(buch), QByteArray("..Kronelin 8.010090\r\n"));
    EXPECT_EQ(QDir(tmpfs).entryList({QStringLiteral("*.tmp-*")}, QDir::Files), QStringList{});

    QFile::remove(tmpfs + QStringLiteral("/fuell"));
    ASSERT_TRUE(DateiAnhaengen(archiv, "03.01.2026 drei\r\n"));
    EXPECT_EQ(Inhalt(archiv), QByteArray("01.01.2026 eins\r\n03.01.2026 drei\r\n"));
}

// A FIFO or a device in the place of a file is neither read (without waiting
// for a writer) nor written; a file beyond the reading limit is not read. Each
// refusal names the file and why.
TEST(Dateien, KeineGewoehnlicheOderZuGrosseDateiWirdAbgelehnt) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("Kronel.PlD"));
    const QString geraet = dir.filePath(QStringLiteral("Kronel.Old"));
    const QString gross = dir.filePath(QStringLiteral("gross"));
    test::FifoAnlegen(fifo);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), geraet));
    test::GrosseDateiAnlegen(gross, kLeseGrenze + 1, "RIFF");
    const QString kein = QStringLiteral("« ist keine gewöhnliche Datei, sondern ");
    const std::pair<QString, QString> faelle[] = {
        {fifo, kein + QStringLiteral("eine benannte Pipe (FIFO)")},
        {geraet, kein + QStringLiteral("ein Gerät (»/dev/null«)")},
        {gross, QStringLiteral("« ist größer als 256 MB")}};
    for (const auto& [p, grund] : faelle) {
        auto genannt = [&](const Status& s) {
            return !s && s.fehler().beschreibung.contains(QStringLiteral("»") + p + grund);
        };
        bool blockiert = false;
        EXPECT_TRUE(genannt(test::OhneBlockieren(
            fifo,
            [&] {
                const auto e = DateiLesen(p);
                return e ? Status() : Status(e.fehler());
            },
            blockiert)));
        EXPECT_TRUE(genannt(test::OhneBlockieren(
            fifo, [&] { return DateiStueckweiseLesen(p, [](QByteArrayView) {}); }, blockiert)));
        EXPECT_FALSE(blockiert);
        EXPECT_TRUE(genannt(LesbarkeitPruefen(p)));
        EXPECT_EQ(genannt(DateiAnhaengen(p, "x\r\n")), p != gross);
    }
    // never replaced (no write through the device link: a fault would hit /dev)
    EXPECT_FALSE(DateiAtomarSchreiben(fifo, "x"));
    struct stat st {};
    EXPECT_TRUE(::lstat(QFile::encodeName(fifo).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    EXPECT_EQ(DateiAnfangLesen(gross, 4).wertOder({}), QByteArray("RIFF"));
    test::GrosseDateiAnlegen(gross, kLeseGrenze);  // the limit itself is read
    EXPECT_TRUE(LesbarkeitPruefen(gross));
    // a link that leads back to itself is named as such, not as a bare access fault
    const QString kreis = dir.filePath(QStringLiteral("Kreis"));
    ASSERT_TRUE(QFile::link(kreis, kreis));
    const auto e = DateiLesen(kreis);
    EXPECT_TRUE(!e && e.fehler().beschreibung.contains(
                          QStringLiteral("»") + kreis +
                          QStringLiteral("« ist ein Verweis, der im Kreis auf sich selbst führt")));
}

// In a folder its group may write, every file the programs make gets read and
// write for the group whatever the umask, a lock file is readable by all, and
// files of this user made before get them when next written or locked. A
// folder of one user alone keeps what the umask gives.
TEST(Dateien, GeteilterOrdnerGibtDerGruppeRechteUnabhaengigVonDerUmask) {
    QTemporaryDir dir;
    const QString geteilt = dir.filePath(QStringLiteral("geteilt"));
    const QString eigen = dir.filePath(QStringLiteral("eigen"));
    ASSERT_TRUE(QDir().mkpath(geteilt) && QDir().mkpath(eigen));
    RechteSetzen(geteilt, 02775);
    RechteSetzen(eigen, 0700);
    const mode_t umaskVorher = ::umask(077);
    for (const QString& o : {geteilt, eigen}) {
        EXPECT_TRUE(DateiAtomarSchreiben(o + QStringLiteral("/Kronel.PlD"), "x"));
        EXPECT_TRUE(DateiNeuSchreiben(o + QStringLiteral("/Kronel.PlD.20261209-093000"), "x"));
        EXPECT_TRUE(DateiAnhaengen(o + QStringLiteral("/Kronel.Old"), "x"));
        EXPECT_TRUE(DateiSperre(o + QStringLiteral("/Kronel.Old")).gesperrt());
    }
    ::umask(umaskVorher);
    for (const char* name : {"/Kronel.PlD", "/Kronel.PlD.20261209-093000", "/Kronel.Old"}) {
        EXPECT_EQ(Rechte(geteilt + QLatin1String(name)), 0660u) << name;
        EXPECT_EQ(Rechte(eigen + QLatin1String(name)), 0600u) << name;
    }
    const QString archiv = geteilt + QStringLiteral("/Kronel.Old");
    EXPECT_EQ(Rechte(archiv + QStringLiteral(".lock")), 0664u);
    EXPECT_EQ(Rechte(eigen + QStringLiteral("/Kronel.Old.lock")), 0600u);
    RechteSetzen(archiv, 0600);
    RechteSetzen(archiv + QStringLiteral(".lock"), 0600);
    EXPECT_TRUE(DateiSperre(archiv).gesperrt());
    EXPECT_TRUE(DateiAnhaengen(archiv, "y"));
    EXPECT_EQ(Rechte(archiv), 0660u);
    EXPECT_EQ(Rechte(archiv + QStringLiteral(".lock")), 0664u);
}

// A link at the lock's name that leads nowhere is never followed: nothing is
// made where it points, and the failure names it.
TEST(Dateien, SperreFolgtKeinemVerweisInsLeere) {
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("Kronel.PlD"));
    const QString ziel = dir.filePath(QStringLiteral("anderswo"));
    ASSERT_TRUE(QFile::link(ziel, p + QStringLiteral(".lock")));
    const DateiSperre sperre(p, 0);
    EXPECT_FALSE(sperre.gesperrt());
    EXPECT_FALSE(QFileInfo::exists(ziel));
    EXPECT_EQ(sperre.grund().beschreibung,
              QStringLiteral("Die Sperrdatei »") + p +
                  QStringLiteral(".lock« ist ein Verweis auf »") + ziel +
                  QStringLiteral("«, wo keine Datei liegt; dort wird keine angelegt. Löschen "
                                 "Sie den Verweis"));
}

// Files of another user that lack the rights of the shared folder: the
// failure names the owner and what helps; a lock file that cannot even be
// opened, how to remove it.
TEST(Dateien, FremdeDateiOhneRechteNenntIhrenBesitzer) {
    QTemporaryDir dir;
    RechteSetzen(dir.path(), 02775);
    const QString archiv = dir.filePath(QStringLiteral("Kronel.Old"));
    const QString buch = dir.filePath(QStringLiteral("Kronel.PlD"));
    ASSERT_TRUE(DateiAnhaengen(archiv, "alt\r\n"));
    RechteSetzen(archiv, 0644);
    ASSERT_TRUE(DateiAtomarSchreiben(buch + QStringLiteral(".lock"), {}));
    RechteSetzen(buch + QStringLiteral(".lock"), 0600);
    Status anhaengen;
    std::optional<Fehler> sperre;
    if (!AlsNiemand([&] {
            anhaengen = DateiAnhaengen(archiv, "neu\r\n");
            sperre = DateiSperre(buch, 0).grund();
        })) {
        GTEST_SKIP() << "Braucht root, um als ein anderer Benutzer zu schreiben";
    }
    ASSERT_FALSE(anhaengen);
    EXPECT_EQ(anhaengen.fehler().beschreibung,
              QStringLiteral("Zugriff verweigert: »") + archiv +
                  QStringLiteral("«. Die Datei gehört »root« (Gruppe »root«, rw-r--r--), und die "
                                 "Gruppe darf sie nicht schreiben. Abhilfe: »root« gibt ihr die "
                                 "Rechte mit »chmod g+rw ") +
                  archiv +
                  QStringLiteral("«; die Programme tun das auch selbst, sobald »root« mit ihnen "
                                 "die Datei schreibt"));
    EXPECT_EQ(Inhalt(archiv), "alt\r\n");
    EXPECT_EQ(sperre->nummer, 70);
    EXPECT_EQ(sperre->beschreibung,
              QStringLiteral("Die Sperrdatei »") + buch +
                  QStringLiteral(".lock« gehört »root« (Gruppe »root«, rw-------) und lässt sich "
                                 "nicht öffnen. Sie enthält nichts: Arbeitet kein Programm mehr "
                                 "mit »") +
                  buch +
                  QStringLiteral("«, kann »root« (in einem Ordner ohne Sticky-Bit jeder, der dort "
                                 "schreiben darf) sie löschen: »rm ") +
                  buch + QStringLiteral(".lock«"));
}

// A folder others may write (the shared data folder of a group) and one of this
// user alone, with a private file of the user's that another member would
// like to reach through a name in the shared one.
class GeteilterOrdner : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "Braucht root, um Verweise eines anderen Benutzers anzulegen";
        }
        ASSERT_TRUE(QDir().mkpath(geteilt) && QDir().mkpath(privat));
        RechteSetzen(dir.path(), 0711);  // the other member reaches the shared folder
        // A group of members ("users"), not root's own group.
        ASSERT_EQ(::chown(QFile::encodeName(geteilt).constData(), 0, 100), 0);
        RechteSetzen(geteilt, 02775);
        RechteSetzen(privat, 0700);
        ASSERT_TRUE(DateiAtomarSchreiben(geheim, "GEHEIM"));
        RechteSetzen(geheim, 0600);
    }
    QString g(const char* name) const { return geteilt + QLatin1Char('/') + QLatin1String(name); }
    QString p(const char* name) const { return privat + QLatin1Char('/') + QLatin1String(name); }
    // A link as the other member (nobody) makes it.
    void FremderVerweis(const QString& ziel, const QString& verweis) const {
        ASSERT_TRUE(QFile::link(ziel, verweis));
        ASSERT_EQ(::lchown(QFile::encodeName(verweis).constData(), 65534, 65534), 0);
    }
    // The refusal, naming the link, its owner and where it leads.
    static bool Verweigert(const Status& s, const QString& verweis, const QString& ziel) {
        return !s && s.fehler().fremd &&
               s.fehler().beschreibung ==
                   QStringLiteral(
                       "»%1« ist ein Verweis von »nobody« auf »%2«. In einem Ordner, in "
                       "den auch andere schreiben dürfen, folgen die Programme nur "
                       "Verweisen des eigenen Benutzers oder von root; die Datei wird "
                       "weder gelesen noch geschrieben. Löschen Sie den Verweis (»rm "
                       "%1«) oder ersetzen Sie ihn durch die Datei selbst")
                       .arg(verweis, ziel);
    }
    static Status Gelesen(const QString& pfad) {
        const auto e = DateiLesen(pfad);
        return e ? Status() : Status(e.fehler());
    }
    void Unberuehrt() const {
        EXPECT_EQ(Inhalt(geheim), "GEHEIM");
        EXPECT_EQ(Rechte(geheim), 0600u);
    }
    QTemporaryDir dir;
    const QString geteilt = dir.filePath(QStringLiteral("geteilt"));
    const QString privat = dir.filePath(QStringLiteral("privat"));
    const QString geheim = dir.filePath(QStringLiteral("privat/geheim"));
};

// Another member's link at a name of the programs leads nowhere: the file it
// points to is neither read, replaced, appended to, locked beside nor made,
// and the link stays for the user to see.
TEST_F(GeteilterOrdner, VerweisEinesAnderenWirdNieGefolgt) {
    const QString buch = g("Kronel.PlD");
    FremderVerweis(geheim, buch);
    EXPECT_TRUE(Verweigert(Gelesen(buch), buch, geheim));
    EXPECT_TRUE(Verweigert(DateiStueckweiseLesen(buch, [](QByteArrayView) {}), buch, geheim));
    EXPECT_TRUE(Verweigert(LesbarkeitPruefen(buch), buch, geheim));
    EXPECT_TRUE(Verweigert(DateiAtomarSchreiben(buch, "buch"), buch, geheim));
    EXPECT_TRUE(Verweigert(DateiSperre(buch, 0).grund(), buch, geheim));
    EXPECT_FALSE(DateiSperre(buch, 0).gesperrt());
    EXPECT_FALSE(QFileInfo::exists(geheim + QStringLiteral(".lock")));
    for (const char* name : {"Kronel.Old", "Kronel.Rest"}) {
        FremderVerweis(geheim, g(name));
        EXPECT_TRUE(Verweigert(DateiAnhaengen(g(name), "x\r\n"), g(name), geheim)) << name;
    }
    // Links to nothing make no file where they point.
    const QString neu = p("authorized_keys");
    for (const char* name : {"Kronel.BAK", "Kronel.Txt", "NetWatch.Ini"}) {
        FremderVerweis(neu, g(name));
        EXPECT_TRUE(Verweigert(DateiAtomarSchreiben(g(name), "x"), g(name), neu)) << name;
        EXPECT_TRUE(Verweigert(DateiAnhaengen(g(name), "x"), g(name), neu)) << name;
    }
    EXPECT_FALSE(QFileInfo::exists(neu));
    Unberuehrt();
    EXPECT_TRUE(QFileInfo(buch).isSymLink());
    // A link in a folder on the way is judged where it lies too.
    const QString ordner = g("unter");
    FremderVerweis(privat, ordner);
    EXPECT_TRUE(Verweigert(Gelesen(ordner + QStringLiteral("/geheim")), ordner, privat));
}

// The administrator's links and this user's own keep working in a shared folder.
TEST_F(GeteilterOrdner, EigeneUndVerweiseVonRootWerdenGefolgt) {
    const QString buch = g("Kronel.PlD");
    ASSERT_TRUE(QFile::link(QStringLiteral("buch"), buch));  // root's, relative
    ASSERT_TRUE(DateiAtomarSchreiben(buch, "eins"));
    EXPECT_EQ(Inhalt(g("buch")), "eins");
    EXPECT_TRUE(QFileInfo(buch).isSymLink());
    EXPECT_EQ(DateiLesen(buch).wertOder({}), "eins");
    EXPECT_EQ(DateiSperre(buch).datei(), g("buch.lock"));
    EXPECT_TRUE(DateiAnhaengen(buch, "zwei"));
    EXPECT_EQ(Inhalt(g("buch")), "eins\r\nzwei");
    EXPECT_EQ(Rechte(g("buch")) & 0060u, 0060u);
}

// A lock is never taken through a link, whoever made it and wherever it lies:
// the file it points to keeps its rights and no file is made there.
TEST_F(GeteilterOrdner, SperreNieDurchEinenVerweis) {
    const QString fehlt = p("fehlt");
    const std::pair<QString, QString> sperren[] = {{g("Kronel.PlD"), geheim},
                                                   {g("Kronel.Txt"), fehlt},
                                                   {p("Kronel.Old"), geheim},
                                                   {p("NetWatch.Ini"), fehlt},
                                                   {g("Kronel.Old"), geheim}};
    for (const auto& [datei, ziel] : sperren) {
        const QString sperrdatei = datei + QStringLiteral(".lock");
        if (datei.startsWith(geteilt) && ziel == geheim) {
            FremderVerweis(ziel, sperrdatei);
        } else {
            ASSERT_TRUE(QFile::link(ziel, sperrdatei));  // the user's own
        }
        const DateiSperre sperre(datei, 0);
        EXPECT_FALSE(sperre.gesperrt()) << datei.toStdString();
        EXPECT_TRUE(sperre.grund().fremd) << datei.toStdString();
        EXPECT_TRUE(sperre.grund().beschreibung.startsWith(
            QStringLiteral("Die Sperrdatei »") + sperrdatei +
            QStringLiteral("« ist ein Verweis auf »") + ziel))
            << sperre.grund().beschreibung.toStdString();
    }
    Unberuehrt();
    EXPECT_FALSE(QFileInfo::exists(fehlt));
}

// A FIFO at a lock's name (another member's, mode 0644, which the user may
// only read) is refused at once: no opening waits on it, nor the lock's wait.
TEST_F(GeteilterOrdner, FifoAnDerSperreWirdSofortAbgelehnt) {
    const char* namen[] = {"Kronel.PlD",   "Kronel.Txt",  "Kronel.Old",
                           "NetWatch.Ini", "RIVIROR.INI", "Tips.Inf"};
    for (const char* name : namen) {
        const QString fifo = g(name) + QStringLiteral(".lock");
        test::FifoAnlegen(fifo);
        RechteSetzen(fifo, 0644);
        Fehler grund;
        bool blockiert = false;
        ASSERT_TRUE(AlsNiemand([&] {
            grund = test::OhneBlockieren(
                fifo, [&] { return DateiSperre(g(name), 10000).grund(); }, blockiert);
        }));
        EXPECT_FALSE(blockiert) << name;
        EXPECT_TRUE(grund.beschreibung.contains(
            QStringLiteral("»") + fifo +
            QStringLiteral("« ist keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO)")))
            << grund.beschreibung.toStdString();
    }
}

// The user's own file with a second name in a shared folder (a hard link
// another member made to it) is treated like his link; in the user's own
// folder a second name is as good as the first.
TEST_F(GeteilterOrdner, ZweiterNameWieEinFremderVerweis) {
    const QString buch = g("Kronel.PlD");
    const QString sperre = g("Kronel.Old.lock");
    for (const QString& name : {buch, sperre}) {
        ASSERT_EQ(
            ::link(QFile::encodeName(geheim).constData(), QFile::encodeName(name).constData()), 0);
    }
    auto zweiter = [&](const Status& s, const QString& name) {
        return !s && s.fehler().fremd &&
               s.fehler().beschreibung.startsWith(
                   QStringLiteral("»") + name +
                   QStringLiteral("« hat mehr als einen Namen (harte Verknüpfung). "));
    };
    EXPECT_TRUE(zweiter(Gelesen(buch), buch));
    EXPECT_TRUE(zweiter(DateiAtomarSchreiben(buch, "x"), buch));
    EXPECT_TRUE(zweiter(DateiAnhaengen(buch, "x"), buch));
    EXPECT_TRUE(zweiter(DateiSperre(g("Kronel.Old"), 0).grund(), sperre));
    Unberuehrt();
    const QString zweit = p("zweit");
    ASSERT_EQ(::link(QFile::encodeName(geheim).constData(), QFile::encodeName(zweit).constData()),
              0);
    EXPECT_EQ(DateiLesen(zweit).wertOder({}), "GEHEIM");
}

// A link of the user's own from the private folder into the shared one is
// followed; there the rule holds for the target and for what lies beside it.
TEST_F(GeteilterOrdner, EigenerVerweisInDenGeteiltenOrdner) {
    const QString buch = p("Kronel.PlD");
    ASSERT_TRUE(QFile::link(g("Kronel.PlD"), buch));
    ASSERT_TRUE(DateiAtomarSchreiben(buch, "buch"));
    EXPECT_EQ(Inhalt(g("Kronel.PlD")), "buch");
    EXPECT_EQ(Rechte(g("Kronel.PlD")) & 0060u, 0060u);
    const DateiSperre sperre(buch);
    EXPECT_TRUE(sperre.gesperrt());
    EXPECT_EQ(sperre.datei(), g("Kronel.PlD.lock"));
    EXPECT_EQ(SperrDateiVon(buch), g("Kronel.PlD.lock"));
    ASSERT_TRUE(QFile::remove(g("Kronel.PlD")));
    FremderVerweis(geheim, g("Kronel.PlD"));
    EXPECT_TRUE(Verweigert(Gelesen(buch), g("Kronel.PlD"), geheim));
    EXPECT_TRUE(Verweigert(DateiAtomarSchreiben(buch, "x"), g("Kronel.PlD"), geheim));
    Unberuehrt();
}

// Who may change a file is told from the descriptors it was read through: a
// name of the shared folder that leads into the private one counts as shared.
TEST_F(GeteilterOrdner, HerkunftVonDenGelesenenDeskriptoren) {
    auto geschuetzt = [](const QString& pfad) {
        Herkunft h;
        return DateiStueckweiseLesen(
                   pfad, [](QByteArrayView) {}, &h) &&
               NurVomBenutzerAenderbar(h.ordner, h.datei);
    };
    ASSERT_TRUE(QFile::link(geheim, g("zu")));
    ASSERT_TRUE(DateiAtomarSchreiben(g("offen"), "x"));
    RechteSetzen(g("offen"), 0644);
    ASSERT_TRUE(QFile::link(g("offen"), p("offen")));
    EXPECT_TRUE(geschuetzt(geheim));
    EXPECT_TRUE(geschuetzt(g("zu")));
    EXPECT_FALSE(geschuetzt(p("offen")));
    EXPECT_FALSE(geschuetzt(g("offen")));
}
