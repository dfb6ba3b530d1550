#pragma once
#include <exception>
#include <string>

namespace rtl {

// Base of every error the run-time and widget layers raise; the default
// error box shows Message().
class Exception : public std::exception {
public:
    explicit Exception(std::string message);
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A failed operation on a file: open, read, write, end-of-file test, close.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// A text that is not an integer.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

}  // namespace rtl
