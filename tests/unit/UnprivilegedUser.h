#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

// While it lives, the process runs without privileges, so that a file's
// permissions refuse it what they refuse a pupil: as root, with real and
// effective ids of the user "nobody" (65534) and no further groups, its own
// kept as saved ids to come back to; as any other user, as itself. The given
// folders, with all they hold, become that user's first, so that only what a
// test takes away is refused there.
class UnprivilegedUser {
public:
    explicit UnprivilegedUser(const std::vector<std::string>& folders);
    ~UnprivilegedUser();
    UnprivilegedUser(const UnprivilegedUser&) = delete;
    UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

private:
    void comeBack() noexcept;

    bool dropped_ = false;
    uid_t user_[3] = {};   // real, effective, saved
    gid_t group_[3] = {};  // real, effective, saved
    std::vector<gid_t> groups_;
};
