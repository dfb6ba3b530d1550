/*
 * Gives a test a folder whose writes run out of room. When the process may mount, this is a small
 * tmpfs in a private namespace. Otherwise it is a file size limit of kCapacity bytes, with SIGXFSZ
 * ignored so that oversized writes fail instead of killing the process. Fill and Unfill take the
 * room away and give it back in either mode.
 */
#include "SmallDisk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "PrivateMounts.h"

namespace {

bool MountTmpfs(const std::string& folder, std::size_t size) {
    const std::string options = "size=" + std::to_string(size);
    return EnterPrivateMounts() &&
           mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

void SetFileSizeLimit(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("cannot limit file sizes");
}

}  // namespace

SmallDisk::SmallDisk()
    : path_(mountPoint_.Path() + "/files"), mounted_(MountTmpfs(mountPoint_.Path(), kCapacity)) {
    if (mkdir(path_.c_str(), 0777) != 0) throw std::runtime_error("cannot make " + path_);
    if (mounted_) return;
    getrlimit(RLIMIT_FSIZE, &savedLimit_);
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &savedXfsz_);
    SetFileSizeLimit(kCapacity);
}

SmallDisk::~SmallDisk() {
    if (mounted_) {
        umount2(mountPoint_.Path().c_str(), MNT_DETACH);
    } else {
        setrlimit(RLIMIT_FSIZE, &savedLimit_);
        sigaction(SIGXFSZ, &savedXfsz_, nullptr);
    }
}

void SmallDisk::Fill() {
    if (!mounted_) {
        SetFileSizeLimit(0);
        return;
    }
    const std::string filler = mountPoint_.Path() + "/filler";
    const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd == -1) throw std::runtime_error("cannot make " + filler);
    static const char block[4096] = {};
    // Writes until the tmpfs refuses, leaving no room for any further file data.
    while (write(fd, block, sizeof block) > 0) {
    }
    close(fd);
}

void SmallDisk::Unfill() {
    if (mounted_)
        unlink((mountPoint_.Path() + "/filler").c_str());
    else
        SetFileSizeLimit(kCapacity);
}
