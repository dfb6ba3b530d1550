#include "rtl/SafeRewrite.h"

#include <fcntl.h>
#include <glib.h>
#include <glib/gstdio.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <utility>

#include "rtl/InOutFailure.h"

namespace rtl {

namespace {

// The private folder made beside the target, and the new file in it.
constexpr std::string_view workFolderTemplate = "/.rewrite-XXXXXX";
constexpr std::string_view newFileName = "/new";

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
      workFolder_(folder_ + std::string(workFolderTemplate)),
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

    if (!g_mkdtemp_full(workFolder_.data(), 0700)) {
        const int error = errno;
        workFolder_.clear();
        fail("Cannot create a temporary file beside", error);
    }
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
