#pragma once
// Whether a file can be changed by this user alone: what it holds may then be
// trusted as the user's own (a program it names is started without a question).

#include <QString>

namespace kronel {

// What the decision needs to know of a file or a folder.
struct Eigentum {
    bool eigen = false;        // it belongs to this user
    bool gruppeEigen = false;  // its group counts as the user: of the user's name, no other member
    unsigned rechte = 0;       // its permission bits
};

// A file belonging to the user in a folder belonging to the user, where that
// folder gives no one else any access, or neither the folder nor the file
// lets anyone else write: no one else can change or replace the file.
bool NurVomBenutzerAenderbar(const Eigentum& ordner, const Eigentum& datei);

// What an open descriptor (a file, or a folder opened with O_PATH) tells of
// its owner and rights; false when it cannot be asked.
bool EigentumLesen(int fd, Eigentum& e);

}  // namespace kronel
