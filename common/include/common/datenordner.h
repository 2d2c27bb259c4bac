#pragma once
// The data folder as one value: the only place that spells the names of the
// files the programs keep there. The book, the output run and the reminder are
// handed it; a new file of the data folder is one more name here, and whatever
// asks whether a file belongs to the programs learns of it.

#include <QString>

namespace kronel {

class Datenordner {
public:
    // No folder: every name is empty and nothing belongs to it.
    Datenordner() = default;
    // The folder, a full path without a trailing "/".
    explicit Datenordner(const QString& ordner);

    const QString& ordner() const { return ordner_; }
    bool leer() const { return ordner_.isEmpty(); }

    // The files, each found in the folder without regard to case (the exact
    // spelling first); a file not there yet has the programs' own spelling.
    QString termine() const;     // the book
    QString sicherung() const;   // the book before its last save
    QString archiv() const;      // expired appointments
    QString notizen() const;     // the notes
    QString rest() const;        // lines of the book that were no record
    QString termineNeu() const;  // the temporary file of a save of the book
    QString termineAlt() const;  // the book under the name of older versions
    QString notizenAlt() const;  // the notes under the name of older versions
    QString netzWache() const;   // the register of who works with the book

    // True for every file the programs keep in this folder: the files above,
    // their locks, the temporary files of their rewrites and the versions a
    // save kept of them; the file a link leads to counts as well, the case
    // of a name does not. A file of the user's own there (saved messages)
    // does not belong to them.
    bool gehoert(const QString& pfad) const;

private:
    QString datei(const char* name) const;

    QString ordner_;
};

}  // namespace kronel
