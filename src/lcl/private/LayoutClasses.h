#pragma once
// The classes a layout may name, each with the table of what its group may
// write: adding a property to the layouts is one line in its class's table.
#include <functional>
#include <string>

#include "lcl/private/LayoutTables.h"

namespace lcl::layout {

struct LayoutClass {
    std::function<TComponent*(TComponent* owner)> create;
    ClassTable<TComponent> table;
};

// Null for a class that no layout may name.
const LayoutClass* FindClass(const std::string& name);
// What the group of a window may write, whatever the window's own class.
const ClassTable<TComponent>& FormTable();

}  // namespace lcl::layout
