/*
 * Tries a read-only bind mount first. When that fails, it clears the folder's write bits with
 * chmod and restores the saved mode in the destructor.
 */
#include "ReadOnlyFolder.h"

#include <sys/mount.h>
#include <sys/stat.h>

#include <stdexcept>
#include <utility>

#include "PrivateMounts.h"

namespace {

bool MountReadOnly(const std::string& folder) {
    if (!EnterPrivateMounts() ||
        mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0)
        return false;
    // A bind mount ignores MS_RDONLY when it is created, so making it read-only takes a second
    // remount. If that remount fails, the bind is detached.
    if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0)
        return true;
    umount2(folder.c_str(), MNT_DETACH);
    return false;
}

}  // namespace

ReadOnlyFolder::ReadOnlyFolder(std::string path)
    : path_(std::move(path)), mounted_(MountReadOnly(path_)) {
    if (mounted_) return;
    struct stat status {};
    if (stat(path_.c_str(), &status) != 0) throw std::runtime_error("cannot read " + path_);
    // Only the permission bits are kept; e.g. 0755 becomes 0555 once 0222 is masked off.
    savedMode_ = status.st_mode & 07777;
    if (chmod(path_.c_str(), savedMode_ & ~mode_t(0222)) != 0)
        throw std::runtime_error("cannot make " + path_ + " read-only");
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (mounted_)
        umount2(path_.c_str(), MNT_DETACH);
    else
        chmod(path_.c_str(), savedMode_);
}
