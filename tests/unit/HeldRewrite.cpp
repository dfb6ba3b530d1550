/*
 * Runs an rtl::SafeRewrite in a forked child, which writes the lines, sends one byte on a ready
 * pipe, then blocks reading a go pipe and commits only once LetGo sends a byte there. Closing the
 * go end without a byte, as the destructor does, makes that read fail, so the child exits without
 * committing.
 */
#include "HeldRewrite.h"

#include <sys/wait.h>
#include <unistd.h>

#include "rtl/SafeRewrite.h"

HeldRewrite::HeldRewrite(const std::string& path, const std::vector<std::string>& lines) {
    int ready[2], go[2];
    if (pipe(ready) != 0) return;
    if (pipe(go) != 0) {
        close(ready[0]);
        close(ready[1]);
        return;
    }
    writer_ = fork();
    if (writer_ == 0) {
        close(ready[0]);
        close(go[1]);
        try {
            rtl::SafeRewrite rewrite(path);
            for (const std::string& line : lines) rewrite.WriteLine(line);
            char signal = 0;
            if (write(ready[1], "r", 1) != 1 || read(go[0], &signal, 1) != 1) _exit(1);
            rewrite.Commit();
            _exit(0);
        } catch (...) {
        }
        _exit(1);
    }
    close(ready[1]);
    close(go[0]);
    go_ = go[1];
    char signal = 0;
    // Also false when fork failed or the child exited before sending its ready byte.
    begun_ = writer_ > 0 && read(ready[0], &signal, 1) == 1;
    close(ready[0]);
}

HeldRewrite::~HeldRewrite() {
    if (go_ != -1) close(go_);
    if (writer_ > 0) waitpid(writer_, nullptr, 0);
}

bool HeldRewrite::LetGo() {
    if (writer_ <= 0) return false;
    const bool sent = write(go_, "g", 1) == 1;
    close(go_);
    go_ = -1;
    int status = 0;
    const bool waited = waitpid(writer_, &status, 0) == writer_;
    writer_ = -1;
    return sent && waited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
