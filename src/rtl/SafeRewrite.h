#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace rtl {

// Rewrites a whole file without ever losing its old content: lines go to a
// temporary file in the same folder, which Commit() flushes, syncs and
// renames over the target. A failure at any point raises EInOutError, and
// the target is left exactly as it was; the temporary file is removed when
// the rewrite is not committed.
class SafeRewrite {
public:
    explicit SafeRewrite(std::string path);
    // Whether the file system can name both the file and its temporary one.
    static bool Fits(const std::string& path);
    ~SafeRewrite();
    SafeRewrite(const SafeRewrite&) = delete;
    SafeRewrite& operator=(const SafeRewrite&) = delete;

    void WriteLine(std::string_view line);
    void Commit();

private:
    [[noreturn]] void Fail(const char* action, int error);
    void Abandon() noexcept;  // closes and removes the temporary file

    std::string path_;
    std::string tempPath_;  // empty once renamed or removed
    int fd_;
    std::FILE* file_;  // over fd_
};

}  // namespace rtl
