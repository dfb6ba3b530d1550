#pragma once
#include <string>

#include "lcl/Handles.h"

namespace lcl {

// The program's resources by name and type, each held at a path of the
// embedded resource bundle.
void RegisterResource(const std::string& name, const std::string& type, const std::string& path);

// The resource's bytes; throws when it is not registered or not embedded.
std::string LoadResource(const std::string& name, const std::string& type);

// Null when the resource is not registered.
owned::Object<GdkPixbuf> LoadPixbuf(const std::string& name, const std::string& type);

// A picture of the bundle by its path; throws when it cannot be read.
owned::Object<GdkPixbuf> LoadPicture(const std::string& path);

}  // namespace lcl
