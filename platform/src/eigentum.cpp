#include "platform/eigentum.h"

#include <QByteArray>

#include <errno.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace kronel {

namespace {

// The permission bits of rechte that let others than the user in, of those in maske (per class).
unsigned Fremde(const Eigentum& e, unsigned maske) {
    unsigned bits = e.rechte & maske;
    if (!e.gruppeEigen) {
        bits |= (e.rechte >> 3U) & maske;
    }
    return bits;
}

// A group of the user's own name, of which no other account is a member, nor has it as its
// primary group.
bool GruppeNurDesBenutzers(gid_t gruppe, uid_t benutzer) {
    const passwd* pw = getpwuid(benutzer);
    if (pw == nullptr) {
        return false;
    }
    const QByteArray name(pw->pw_name);  // the next call overwrites pw
    const group* gr = getgrgid(gruppe);
    if (gr == nullptr || name != gr->gr_name) {
        return false;
    }
    for (char** m = gr->gr_mem; *m != nullptr; ++m) {
        if (name != *m) {
            return false;
        }
    }
    bool allein = true;
    setpwent();
    while (const passwd* p = getpwent()) {
        if (p->pw_gid == gruppe && p->pw_uid != benutzer) {
            allein = false;
            break;
        }
    }
    endpwent();
    return allein;
}

}  // namespace

bool EigentumLesen(int fd, Eigentum& e) {
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        return false;
    }
    const uid_t benutzer = geteuid();
    e.eigen = st.st_uid == benutzer;
    e.rechte = st.st_mode & 07777U;
    // With an access list the group's bits are its mask, which other users' entries share.
    // A folder opened only to walk through it (O_PATH) answers no attribute
    // call itself; its /proc name reaches the same folder.
    ssize_t n = fgetxattr(fd, "system.posix_acl_access", nullptr, 0);
    if (n < 0 && errno == EBADF) {
        const QByteArray selbst = "/proc/self/fd/" + QByteArray::number(fd);
        n = getxattr(selbst.constData(), "system.posix_acl_access", nullptr, 0);
    }
    const bool liste = n > 0;
    e.gruppeEigen = (e.rechte & 070U) != 0 && !liste && GruppeNurDesBenutzers(st.st_gid, benutzer);
    return true;
}

bool NurVomBenutzerAenderbar(const Eigentum& ordner, const Eigentum& datei) {
    if (!ordner.eigen || !datei.eigen) {
        return false;
    }
    return Fremde(ordner, 07U) == 0 || (Fremde(ordner, 02U) == 0 && Fremde(datei, 02U) == 0);
}

}  // namespace kronel
