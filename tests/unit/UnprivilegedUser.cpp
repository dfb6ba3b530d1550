#include "UnprivilegedUser.h"

#include <grp.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

constexpr uid_t nobody = 65534;
constexpr gid_t nogroup = 65534;

void GiveAway(const std::string& folder) {
    namespace fs = std::filesystem;
    if (lchown(folder.c_str(), nobody, nogroup) != 0)
        throw std::runtime_error("cannot give " + folder + " away");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (lchown(entry.path().c_str(), nobody, nogroup) != 0)
            throw std::runtime_error("cannot give " + entry.path().string() + " away");
}

}  // namespace

UnprivilegedUser::UnprivilegedUser(const std::vector<std::string>& folders) {
    if (geteuid() != 0) return;
    for (const std::string& folder : folders) GiveAway(folder);
    getresuid(&user_[0], &user_[1], &user_[2]);
    getresgid(&group_[0], &group_[1], &group_[2]);
    groups_.resize(size_t(getgroups(0, nullptr)));
    groups_.resize(size_t(getgroups(int(groups_.size()), groups_.data())));
    dropped_ = true;
    // Root's own ids stay saved: taking them back needs no privilege.
    if (setgroups(0, nullptr) != 0 || setresgid(nogroup, nogroup, gid_t(-1)) != 0 ||
        setresuid(nobody, nobody, uid_t(-1)) != 0) {
        comeBack();
        throw std::runtime_error("cannot become the user nobody");
    }
    // A folder above the test's own that the user may not pass would refuse
    // everything, and hide what the test means to show.
    for (const std::string& folder : folders)
        if (access(folder.c_str(), W_OK | X_OK) != 0) {
            comeBack();
            throw std::runtime_error("the user nobody cannot reach " + folder);
        }
}

UnprivilegedUser::~UnprivilegedUser() { comeBack(); }

void UnprivilegedUser::comeBack() noexcept {
    if (!dropped_) return;
    dropped_ = false;
    if (setresuid(user_[0], user_[1], user_[2]) != 0 ||
        setresgid(group_[0], group_[1], group_[2]) != 0 ||
        setgroups(groups_.size(), groups_.data()) != 0)
        std::abort();  // a test left without its own ids would prove nothing after it
}
