#include "rtl/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "rtl/InOutFailure.h"

namespace rtl {

namespace {

// Opening a FIFO would wait for a writer and a device may never end: only
// a regular file is read. Whatever the path led to when it was tested, the
// file read is the one checked here.
std::FILE* openRegularFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd == -1) RaiseInOutError("Cannot open", path, errno);
    auto refuse = [&](auto reason) {
        close(fd);
        RaiseInOutError("Cannot open", path, reason);
    };
    struct stat status {};
    if (fstat(fd, &status) != 0) refuse(errno);
    if (S_ISDIR(status.st_mode)) refuse(EISDIR);
    if (!S_ISREG(status.st_mode)) refuse("Not a regular file");
    const int flags = fcntl(fd, F_GETFL);
    if (flags == -1 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) refuse(errno);
    std::FILE* file = fdopen(fd, "rb");
    if (!file) refuse(errno);
    return file;
}

}  // namespace

TextReader::TextReader(const std::string& path) : path_(path), file_(openRegularFile(path)) {}

TextReader::~TextReader() {
    if (file_) std::fclose(file_);
}

std::FILE* TextReader::openFile() const {
    if (!file_) RaiseInOutError("Cannot read", path_, EBADF);
    return file_;
}

void TextReader::checkRead() const {
    if (std::ferror(file_)) RaiseInOutError("Cannot read", path_, errno);
}

bool TextReader::Eof() {
    std::FILE* file = openFile();
    const int c = getc_unlocked(file);
    if (c == EOF) {
        checkRead();
        return true;
    }
    std::ungetc(c, file);
    return false;
}

// The file is this reader's alone: its characters are taken without the
// stream's lock, a long history in a fraction of the time.
std::string TextReader::ReadLine() {
    std::FILE* file = openFile();
    std::string line;
    for (;;) {
        const int c = getc_unlocked(file);
        if (c == EOF) {
            checkRead();
            return line;
        }
        if (c == '\n') return line;
        if (c == '\r') {
            const int next = getc_unlocked(file);
            if (next == EOF)
                checkRead();
            else if (next != '\n')
                std::ungetc(next, file);
            return line;
        }
        line.push_back(static_cast<char>(c));
    }
}

// Read a block at a time, each line's bytes go straight to `lines`, which
// has room for the rest of the file from the start.
void TextReader::ReadLines(TextLines& lines) {
    std::FILE* file = openFile();
    struct stat status {};
    const off_t at = ftello(file);
    if (fstat(fileno(file), &status) == 0 && at >= 0 && status.st_size > at)
        lines.ReserveBytes(std::size_t(status.st_size - at));
    const auto isLineEnd = [](char c) { return c == '\n' || c == '\r'; };
    char block[1 << 16];
    bool inLine = false;   // the last of `lines` goes on in what follows
    bool afterCr = false;  // an LF that follows ends no line of its own
    for (std::size_t got; (got = fread_unlocked(block, 1, sizeof block, file)) > 0;) {
        const char* p = block;
        const char* const end = block + got;
        while (p < end) {
            if (afterCr) {
                afterCr = false;
                if (*p == '\n' && ++p == end) break;
            }
            const char* const lineEnd = std::find_if(p, end, isLineEnd);
            const std::string_view part(p, std::size_t(lineEnd - p));
            inLine ? lines.AppendToLast(part) : lines.push_back(part);
            inLine = lineEnd == end;
            if (inLine) break;
            afterCr = *lineEnd == '\r';
            p = lineEnd + 1;
        }
    }
    checkRead();
}

void TextReader::Close() {
    std::FILE* file = openFile();
    file_ = nullptr;
    if (std::fclose(file) != 0) RaiseInOutError("Cannot close", path_, errno);
}

TextWriter::TextWriter(const std::string& path)
    : path_(path), file_(std::fopen(path.c_str(), "wb")) {
    if (!file_) RaiseInOutError("Cannot create", path_, errno);
}

TextWriter::~TextWriter() {
    if (file_) std::fclose(file_);
}

std::FILE* TextWriter::openFile() const {
    if (!file_) RaiseInOutError("Cannot write", path_, EBADF);
    return file_;
}

void TextWriter::WriteLine(std::string_view line) {
    std::FILE* file = openFile();
    if (std::fwrite(line.data(), 1, line.size(), file) != line.size() ||
        std::putc('\n', file) == EOF)
        RaiseInOutError("Cannot write", path_, errno);
}

// fclose flushes what is still buffered: a full disk often shows only here.
void TextWriter::Close() {
    std::FILE* file = openFile();
    file_ = nullptr;
    if (std::fclose(file) != 0) RaiseInOutError("Cannot write", path_, errno);
}

}  // namespace rtl
