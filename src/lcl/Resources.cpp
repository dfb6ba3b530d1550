/*
 * Maps a name and type to a path in the embedded GResource bundle and loads from that path: raw
 * bytes for LoadResource, a pixbuf for LoadPixbuf and LoadPicture. Lookups see only what
 * RegisterResource has put in before them.
 */
#include "lcl/Resources.h"

#include <gio/gio.h>

#include <map>
#include <utility>

#include "lcl/private/Owners.h"
#include "lcl/private/Pictures.h"
#include "rtl/Exceptions.h"

namespace lcl {

namespace {

std::map<std::pair<std::string, std::string>, std::string>& registry() {
    // Built on first use; registering a name and type again replaces the path.
    static std::map<std::pair<std::string, std::string>, std::string> resources;
    return resources;
}

}  // namespace

void RegisterResource(const std::string& name, const std::string& type, const std::string& path) {
    registry()[{name, type}] = path;
}

std::string LoadResource(const std::string& name, const std::string& type) {
    auto it = registry().find({name, type});
    if (it == registry().end())
        throw rtl::Exception("Resource " + name + " of type " + type + " not found");
    owned::Error error;
    const owned::Bytes bytes(
        g_resources_lookup_data(it->second.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, error.Out()));
    // A registered path missing from the bundle also throws, with GLib's message.
    if (!bytes) throw rtl::Exception("Resource " + name + ": " + error.Message());
    gsize size = 0;
    const char* data = static_cast<const char*>(g_bytes_get_data(bytes.get(), &size));
    return std::string(data, size);
}

owned::Object<GdkPixbuf> LoadPixbuf(const std::string& name, const std::string& type) {
    auto it = registry().find({name, type});
    // An unregistered resource gives null instead of throwing; a registered path that fails to
    // load still throws in LoadPicture.
    return it == registry().end() ? nullptr : LoadPicture(it->second);
}

owned::Object<GdkPixbuf> LoadPicture(const std::string& path) {
    owned::Error error;
    owned::Object<GdkPixbuf> picture(gdk_pixbuf_new_from_resource(path.c_str(), error.Out()));
    if (!picture) throw rtl::Exception("Picture " + path + ": " + error.Message());
    return picture;
}

}  // namespace lcl
