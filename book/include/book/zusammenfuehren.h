#pragma once
// A save that finds the book changed by another program takes in what that
// program saved: a merge by whole records, compared as they are written, of
// three versions, all brought to today first so that a cyclic record rolled
// on different days is one record.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kronel {

struct Buchabgleich {
    // For each record of this book whether it stays.
    std::vector<bool> meinBleibt;
    // The records taken in from the other version, rolled on to today.
    QStringList dazu;
    qsizetype uebernommen = 0;  // records taken in from the other version
    qsizetype entfernt = 0;     // records the other program deleted or changed
    qsizetype doppelt = 0;      // records both changed: both versions stand
};

// The line of the status bar after such a save.
QString AbgleichText(const Buchabgleich& a);

// basis: the bytes this book last read or wrote (none: there was no file);
// basisTage: the days its own records were rolled over on since (the load,
// this save). mein: this book, rolled over today, and meinText its file as
// this save writes it. fremd: the bytes another program saved. None when
// either version does not read whole as a book.
std::optional<Buchabgleich> TermineAbgleichen(const QByteArray* basis,
                                              const QList<QDate>& basisTage,
                                              const QByteArray& meinText, const QByteArray& fremd,
                                              const QDate& heute);

}  // namespace kronel
