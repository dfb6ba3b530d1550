/*
 * Creates a uniquely named folder in the system temporary folder through GLib, and deletes it
 * recursively on destruction.
 */
#include "TempFolder.h"

#include <glib.h>

#include <filesystem>
#include <stdexcept>

TempFolder::TempFolder() {
    GError* error = nullptr;
    gchar* path = g_dir_make_tmp("rtl-test-XXXXXX", &error);
    if (!path) {
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error("cannot make a temporary folder: " + message);
    }
    path_ = path;
    g_free(path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Failures are swallowed, because a destructor must not throw.
    std::filesystem::remove_all(path_, ignored);
}
