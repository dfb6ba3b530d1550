#pragma once
#include <sys/types.h>

#include <string>

// Makes an existing folder read-only for real, for root too, until the
// ReadOnlyFolder is gone: a read-only bind mount of the folder over itself
// when the process may mount (writes fail with EROFS), otherwise its write
// permissions taken away (EACCES).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::string path_;
    bool mounted_;
    mode_t savedMode_ = 0;
};
