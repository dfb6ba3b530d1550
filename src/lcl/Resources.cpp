#include "lcl/Resources.h"

#include <gio/gio.h>

#include <map>
#include <utility>

#include "rtl/Exceptions.h"

namespace lcl {

namespace {

std::map<std::pair<std::string, std::string>, std::string>& registry() {
    static std::map<std::pair<std::string, std::string>, std::string> resources;
    return resources;
}

std::string errorText(GError* error) {
    std::string text = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return text;
}

}  // namespace

void RegisterResource(const std::string& name, const std::string& type, const std::string& path) {
    registry()[{name, type}] = path;
}

std::string LoadResource(const std::string& name, const std::string& type) {
    auto it = registry().find({name, type});
    if (it == registry().end())
        throw rtl::Exception("Resource " + name + " of type " + type + " not found");
    GError* error = nullptr;
    GBytes* bytes = g_resources_lookup_data(it->second.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, &error);
    if (!bytes) throw rtl::Exception("Resource " + name + ": " + errorText(error));
    gsize size = 0;
    const char* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    std::string content(data, size);
    g_bytes_unref(bytes);
    return content;
}

GdkPixbuf* LoadPixbuf(const std::string& name, const std::string& type) {
    auto it = registry().find({name, type});
    return it == registry().end() ? nullptr : LoadPicture(it->second);
}

GdkPixbuf* LoadPicture(const std::string& path) {
    GError* error = nullptr;
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_resource(path.c_str(), &error);
    if (!pixbuf) throw rtl::Exception("Picture " + path + ": " + errorText(error));
    return pixbuf;
}

}  // namespace lcl
