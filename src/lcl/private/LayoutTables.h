#pragma once
// The pieces of the loader's tables: what a layout may write in the group of
// a component of class T, each entry one line of its class's table.
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "lcl/Component.h"
#include "lcl/private/Property.h"

namespace lcl::layout {

using property::Setting;

template <class T>
using PropertySetter = std::function<void(T&, const Setting&)>;

template <class T>
struct ClassTable {
    // Each property by its name: its value converted and given to the setter.
    std::map<std::string, PropertySetter<T>> properties{};
    // Each event by its name: false when the handler is not of its kind.
    std::map<std::string, std::function<bool(T&, const THandler&)>> events{};
    // Puts the component into the parent its group names; false when it
    // cannot go there. Without it the component takes no parent.
    std::function<bool(T&, TComponent& parent)> place{};
};

// The table of a class built on Base: Base's entries and its own, which
// stand in for Base's of the same name.
template <class T, class Base>
ClassTable<T> Extend(const ClassTable<Base>& base, ClassTable<T> own) {
    for (const auto& [name, set] : base.properties) own.properties.emplace(name, set);
    for (const auto& [name, bind] : base.events) own.events.emplace(name, bind);
    if (!own.place && base.place) own.place = base.place;
    return own;
}

// A property given to the widget's own setter, its text read by convert.
template <class T, class Arg, class Convert>
PropertySetter<T> Set(void (T::*setter)(Arg), Convert convert) {
    return [setter, convert](T& component, const Setting& setting) {
        (component.*setter)(convert(setting));
    };
}

// An event given the handler of its own kind; false for a handler of
// another kind.
template <class T, class Event>
std::function<bool(T&, const THandler&)> On(Event T::*event) {
    return [event](T& component, const THandler& handler) {
        const Event* fits = std::get_if<Event>(&handler);
        if (fits) component.*event = *fits;
        return fits != nullptr;
    };
}

// A property that the widget always has as the layouts write it: the
// layout may state it, and only with that value.
template <class T>
PropertySetter<T> Fixed(std::string value) {
    return [value = std::move(value)](T&, const Setting& setting) {
        if (setting.Text() != value) property::Invalid(setting);
    };
}

}  // namespace lcl::layout
