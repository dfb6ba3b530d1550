#include "rtl/SafeRewrite.h"

#include <fcntl.h>
#include <glib.h>
#include <glib/gstdio.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <utility>

#include "rtl/Folders.h"
#include "rtl/InOutFailure.h"

namespace rtl {

namespace {

// The private folder made beside the target, and the new file in it.
constexpr std::string_view workFolderTemplate = "/.rewrite-XXXXXX";
constexpr std::string_view newFileName = "/new";

// A name that the template gives.
bool isWorkFolderName(std::string_view name) {
    const std::string_view made = workFolderTemplate.substr(1);
    const std::size_t fixed = made.find('X');
    return name.size() == made.size() && name.substr(0, fixed) == made.substr(0, fixed);
}

std::string folderOf(const std::string& path) {
    const std::unique_ptr<gchar, decltype(&g_free)> folder(g_path_get_dirname(path.c_str()),
                                                          &g_free);
    return folder.get();
}

// Makes a rename in the folder last through a crash. The rename is done by
// then, so a folder that cannot be synced is no failure of the rewrite.
void syncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd == -1) return;
    fsync(fd);
    close(fd);
}

}  // namespace

bool SafeRewrite::Fits(const std::string& path) {
    const std::string folder = folderOf(path);
    const std::size_t slash = path.rfind('/');
    const std::size_t name = path.size() - (slash == std::string::npos ? 0 : slash + 1);
    long nameMax = pathconf(folder.c_str(), _PC_NAME_MAX);
    if (nameMax <= 0) nameMax = NAME_MAX;
    return name <= std::size_t(nameMax) && path.size() < PATH_MAX &&
           folder.size() + workFolderTemplate.size() + newFileName.size() < PATH_MAX;
}

SafeRewrite::SafeRewrite(std::string path)
    : path_(std::move(path)),
      folder_(folderOf(path_)),
      fd_(-1),
      file_(nullptr) {
    // A link in the target's place is replaced, never written through.
    GStatBuf old;
    const bool exists = g_lstat(path_.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) RaiseInOutError("Cannot open", path_, errno);
    if (exists && S_ISDIR(old.st_mode)) RaiseInOutError("Cannot open", path_, EISDIR);
    const bool replacing = exists && S_ISREG(old.st_mode);
    // As opening the old file for writing would refuse.
    if (replacing && access(path_.c_str(), W_OK) != 0) RaiseInOutError("Cannot open", path_, errno);

    makeWorkFolder();
    tempPath_ = workFolder_ + std::string(newFileName);
    // Made with 0666 under the umask, as any new file; an old file's
    // permissions are then given to it.
    fd_ = g_open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ == -1) {
        const int error = errno;
        tempPath_.clear();
        fail("Cannot create a temporary file beside", error);
    }
    if (replacing) {
        // Only root may give the file to another owner; otherwise it stays ours.
        [[maybe_unused]] const int owned = fchown(fd_, old.st_uid, old.st_gid);
        if (fchmod(fd_, old.st_mode & 07777) != 0) fail("Cannot write", errno);
    }
    file_ = fdopen(fd_, "w");
    if (!file_) fail("Cannot write", errno);
}

// The private folder is locked for as long as it exists: a clean-up that
// finds it locked leaves it to its rewrite. A clean-up may take the folder
// in the moment between its making and its locking: then another is made.
// Where folders cannot be locked, no clean-up can lock them either.
void SafeRewrite::makeWorkFolder() {
    for (int attempt = 1;; ++attempt) {
        workFolder_ = folder_ + std::string(workFolderTemplate);
        if (!g_mkdtemp_full(workFolder_.data(), 0700)) {
            const int error = errno;
            workFolder_.clear();
            fail("Cannot create a temporary file beside", error);
        }
        lock_ = open(workFolder_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (lock_ == -1) return;
        int locked = flock(lock_, LOCK_EX);
        while (locked != 0 && errno == EINTR) locked = flock(lock_, LOCK_EX);
        GStatBuf there;
        if (locked != 0 || g_lstat(workFolder_.c_str(), &there) == 0) return;
        close(lock_);
        lock_ = -1;
        workFolder_.clear();  // removed by the clean-up: not ours to remove
        if (attempt == 3) fail("Cannot create a temporary file beside", ENOENT);
    }
}

void SafeRewrite::RemoveLeftovers(const std::string& folder) {
    const int parent = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent == -1) return;
    for (const FolderEntry& entry : ListFolder(folder)) {
        if (!isWorkFolderName(entry.name)) continue;
        const int work =
            openat(parent, entry.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (work == -1) continue;
        if (flock(work, LOCK_EX | LOCK_NB) == 0) {
            unlinkat(work, std::string(newFileName.substr(1)).c_str(), 0);
            // Anything else in it was not put there by a rewrite: it stays.
            unlinkat(parent, entry.name.c_str(), AT_REMOVEDIR);
        }
        close(work);
    }
    close(parent);
}

SafeRewrite::~SafeRewrite() { abandon(); }

void SafeRewrite::abandon() noexcept {
    if (file_)
        std::fclose(file_);
    else if (fd_ != -1)
        close(fd_);
    file_ = nullptr;
    fd_ = -1;
    if (!tempPath_.empty()) {
        g_unlink(tempPath_.c_str());
        tempPath_.clear();
    }
    if (!workFolder_.empty()) {
        g_rmdir(workFolder_.c_str());
        workFolder_.clear();
    }
    if (lock_ != -1) close(lock_);
    lock_ = -1;
}

void SafeRewrite::fail(const char* action, int error) {
    abandon();
    RaiseInOutError(action, path_, error);
}

void SafeRewrite::WriteLine(std::string_view line) {
    if (!file_) RaiseInOutError("Cannot write", path_, EBADF);
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() ||
        std::putc('\n', file_) == EOF)
        fail("Cannot write", errno);
}

void SafeRewrite::Commit() {
    if (!file_) RaiseInOutError("Cannot write", path_, EBADF);
    if (std::fflush(file_) != 0) fail("Cannot write", errno);
    if (fsync(fd_) != 0) fail("Cannot write", errno);
    std::FILE* file = std::exchange(file_, nullptr);
    fd_ = -1;
    if (std::fclose(file) != 0) fail("Cannot write", errno);
    if (g_rename(tempPath_.c_str(), path_.c_str()) != 0) fail("Cannot replace", errno);
    tempPath_.clear();
    abandon();
    syncFolder(folder_);
}

}  // namespace rtl
