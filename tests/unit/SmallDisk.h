#pragma once
#include <signal.h>
#include <sys/resource.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "TempFolder.h"

// A folder whose files cannot grow past kCapacity bytes, so that writes fail
// for real. When the process may mount, it is a small tmpfs in a mount
// namespace of the process's own (writes fail with ENOSPC, and nothing is
// left mounted if the test dies); otherwise the process's file-size limit is
// lowered with SIGXFSZ ignored (writes fail with EFBIG), for every file the
// process writes until the SmallDisk is gone.
class SmallDisk {
public:
    static constexpr std::size_t kCapacity = 64 * 1024;

    SmallDisk();
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

    // Leaves no room at all: the next byte written to a file fails.
    void Fill();
    // Gives back the room that Fill took.
    void Unfill();

private:
    TempFolder mountPoint_;
    std::string path_;  // below mountPoint_, which also holds the filler
    bool mounted_;
    rlimit savedLimit_{};
    struct sigaction savedXfsz_{};
};
