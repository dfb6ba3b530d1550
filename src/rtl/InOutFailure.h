#pragma once
#include <glib.h>

#include <string>
#include <string_view>

#include "rtl/Exceptions.h"

namespace rtl {

// Raises EInOutError in the form: Cannot open "/some/file": No such file or directory
[[noreturn]] inline void RaiseInOutError(std::string_view action, const std::string& path,
                                         std::string_view reason) {
    throw EInOutError(std::string(action) + " \"" + path + "\": " + std::string(reason));
}

[[noreturn]] inline void RaiseInOutError(std::string_view action, const std::string& path,
                                         int error) {
    RaiseInOutError(action, path, g_strerror(error));
}

}  // namespace rtl
