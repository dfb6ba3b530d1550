#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "rtl/TextLines.h"

namespace rtl {

// A text file opened for reading. A line ends at LF, CR or CR LF; the last
// line may lack its end; lines may be of any length. Every failure raises
// EInOutError; so does opening anything but a regular file (a folder, a FIFO,
// a device), at once and without waiting. The file is closed by Close() or,
// at the latest, on destruction.
class TextReader {
public:
    explicit TextReader(const std::string& path);
    ~TextReader();
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    bool Eof();
    // Past the end, returns the empty text without error.
    std::string ReadLine();
    // Every line left, as ReadLine would give them until Eof, added to
    // `lines`; each costs its bytes there and nothing on the way, however
    // long it is.
    void ReadLines(TextLines& lines);
    void Close();

private:
    std::FILE* openFile() const;  // raises once the file is closed
    void checkRead() const;       // raises when the last read failed

    std::string path_;
    std::FILE* file_;
};

// A text file opened for writing: created, or emptied when it exists.
// Each line is written followed by LF. Every failure raises EInOutError.
class TextWriter {
public:
    explicit TextWriter(const std::string& path);
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    void WriteLine(std::string_view line);
    void Close();

private:
    std::FILE* openFile() const;  // raises once the file is closed

    std::string path_;
    std::FILE* file_;
};

}  // namespace rtl
