#pragma once
#include <functional>

namespace lcl {

// Every event handler runs through here: an exception that leaves it is
// shown in the default error box instead of unwinding into GTK.
void RunHandler(const std::function<void()>& handler);

}  // namespace lcl
