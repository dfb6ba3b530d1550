#pragma once
#include <string>

#include "lcl/Handles.h"

namespace lcl {

// The picture registered under the resource's name and type (see
// RegisterResource); null when the resource is not registered.
owned::Object<GdkPixbuf> LoadPixbuf(const std::string& name, const std::string& type);

// A picture of the bundle by its path; throws when it cannot be read.
owned::Object<GdkPixbuf> LoadPicture(const std::string& path);

}  // namespace lcl
