#include "common/datenordner.h"

#include <QDir>
#include <QFileInfo>

#include "common/dateien.h"
#include "platform/dateien.h"
#include "platform/ordner.h"

namespace kronel {

namespace {

// The folder as the file system names it, also where it is reached through a link.
QString Kanonisch(const QString& ordner) {
    const QString echt = QFileInfo(ordner).canonicalFilePath();
    return echt.isEmpty() ? QDir::cleanPath(ordner) : echt;
}

// The name a lock, a temporary file or a kept version was made for, step by
// step ("Kronel.PlD.20261213-101500.tmp-7-0" -> "Kronel.PlD"); the name
// itself when it is none of them.
QString Grundname(QString name) {
    for (;;) {
        QString kern = TempDateiFuer(name);
        if (kern.isEmpty()) {
            kern = GesperrteDatei(name);
        }
        if (kern.isEmpty()) {
            kern = BewahrteFassungVon(name);
        }
        if (kern.isEmpty()) {
            return name;
        }
        name = kern;
    }
}

}  // namespace

Datenordner::Datenordner(const QString& ordner) : ordner_(ordner) {}

QString Datenordner::datei(const char* name) const {
    if (ordner_.isEmpty()) {
        return {};
    }
    const QString n = QString::fromUtf8(name);
    return PfadAufloesen(ordner_.endsWith(QLatin1Char('/')) ? ordner_ + n
                                                            : ordner_ + QLatin1Char('/') + n);
}

QString Datenordner::termine() const {
    return datei("Kronel.PlD");
}

QString Datenordner::sicherung() const {
    return leer() ? QString() : SicherungsPfad(termine());
}

QString Datenordner::archiv() const {
    return datei("Kronel.Old");
}

QString Datenordner::notizen() const {
    return datei("Kronel.Txt");
}

QString Datenordner::rest() const {
    return datei("Kronel.Rest");
}

QString Datenordner::termineNeu() const {
    // Beside the book as it is spelled on disk, so that it follows a link too.
    return leer() ? QString() : termine() + QStringLiteral(".neu");
}

QString Datenordner::termineAlt() const {
    return datei("Kronel.Dat");
}

QString Datenordner::notizenAlt() const {
    return datei("Notizen.Txt");
}

QString Datenordner::netzWache() const {
    return datei("NetWatch.Ini");
}

bool Datenordner::gehoert(const QString& pfad) const {
    if (leer() || pfad.isEmpty()) {
        return false;
    }
    const QString eigener = Kanonisch(ordner_);
    const QString namen[] = {termine(),    sicherung(),  archiv(),     notizen(),  rest(),
                             termineNeu(), termineAlt(), notizenAlt(), netzWache()};
    // The name as given and the file a link there leads to: writing either
    // would replace a file of the programs.
    const QString absolut = QFileInfo(pfad).absoluteFilePath();
    for (const QString& kandidat : {absolut, VerknuepfungsZiel(absolut)}) {
        const QFileInfo info(kandidat);
        if (Kanonisch(info.absolutePath()) != eigener) {
            continue;
        }
        const QString grund = Grundname(info.fileName());
        for (const QString& n : namen) {
            if (QString::compare(QFileInfo(n).fileName(), grund, Qt::CaseInsensitive) == 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace kronel
