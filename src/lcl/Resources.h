#pragma once
#include <string>

namespace lcl {

// The program's resources by name and type, each held at a path of the
// embedded resource bundle.
void RegisterResource(const std::string& name, const std::string& type, const std::string& path);

// The resource's bytes; throws when it is not registered or not embedded.
std::string LoadResource(const std::string& name, const std::string& type);

}  // namespace lcl
