#include "rtl/SafeRewrite.h"

#include <fcntl.h>
#include <glib/gstdio.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "rtl/InOutFailure.h"

namespace rtl {

namespace {

constexpr std::string_view temporarySuffix = ".XXXXXX";

}  // namespace

bool SafeRewrite::Fits(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::size_t name = path.size() - (slash == std::string::npos ? 0 : slash + 1);
    long nameMax = pathconf(folder.c_str(), _PC_NAME_MAX);
    if (nameMax <= 0) nameMax = NAME_MAX;
    return name + temporarySuffix.size() <= std::size_t(nameMax) &&
           path.size() + temporarySuffix.size() < PATH_MAX;
}

SafeRewrite::SafeRewrite(std::string path)
    : path_(std::move(path)), tempPath_(path_ + std::string(temporarySuffix)), fd_(-1),
      file_(nullptr) {
    // Created with 0666 under the umask, as any new file, not mkstemp's 0600.
    fd_ = g_mkstemp_full(tempPath_.data(), O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ == -1) {
        const int error = errno;
        tempPath_.clear();
        Fail("Cannot create a temporary file beside", error);
    }
    file_ = fdopen(fd_, "w");
    if (!file_) Fail("Cannot write", errno);
}

SafeRewrite::~SafeRewrite() { Abandon(); }

void SafeRewrite::Abandon() noexcept {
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
}

void SafeRewrite::Fail(const char* action, int error) {
    Abandon();
    RaiseInOutError(action, path_, error);
}

void SafeRewrite::WriteLine(std::string_view line) {
    if (!file_) RaiseInOutError("Cannot write", path_, EBADF);
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() ||
        std::putc('\n', file_) == EOF)
        Fail("Cannot write", errno);
}

void SafeRewrite::Commit() {
    if (!file_) RaiseInOutError("Cannot write", path_, EBADF);
    if (std::fflush(file_) != 0) Fail("Cannot write", errno);
    if (fsync(fd_) != 0) Fail("Cannot write", errno);
    std::FILE* file = std::exchange(file_, nullptr);
    fd_ = -1;
    if (std::fclose(file) != 0) Fail("Cannot write", errno);
    if (g_rename(tempPath_.c_str(), path_.c_str()) != 0) Fail("Cannot replace", errno);
    tempPath_.clear();
}

}  // namespace rtl
