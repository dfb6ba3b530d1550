#pragma once
// A rewrite under way in a process of its own, as another copy of the game
// is found in the middle of a recording: begun and its lines written, it
// waits until it is let go, then commits.
#include <sys/types.h>

#include <string>
#include <vector>

class HeldRewrite {
public:
    HeldRewrite(const std::string& path, const std::vector<std::string>& lines);
    // One not let go ends without committing.
    ~HeldRewrite();
    HeldRewrite(const HeldRewrite&) = delete;
    HeldRewrite& operator=(const HeldRewrite&) = delete;

    // Whether it began and now waits.
    bool Begun() const { return begun_; }
    // Lets it commit; whether its process then ended well.
    bool LetGo();

private:
    pid_t writer_ = -1;
    int go_ = -1;
    bool begun_ = false;
};
