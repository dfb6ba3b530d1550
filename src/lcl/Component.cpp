/*
 * Keeps each component's owned children and their names. A child joins its owner's list when
 * constructed and leaves it when destroyed, so destroying an owner destroys its children, newest
 * first. Names match with A to Z case ignored, and SetName refuses a name a sibling already uses.
 */
#include "lcl/Component.h"

#include <algorithm>

#include "rtl/Exceptions.h"

namespace lcl {

namespace {
char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
}  // namespace

bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return upperAscii(x) == upperAscii(y); });
}

TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner_) std::erase(owner_->components_, this);
}

// Each deleted child erases itself from components_ in its destructor, so the loop ends once the
// vector shrinks to empty.
void TComponent::DestroyComponents() {
    while (!components_.empty()) delete components_.back();
}

void TComponent::SetName(const std::string& name) {
    if (owner_ && !name.empty()) {
        TComponent* other = owner_->FindComponent(name);
        if (other && other != this)
            throw rtl::Exception("A component named " + name + " already exists");
    }
    name_ = name;
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (TComponent* c : components_)
        if (SameName(c->name_, name)) return c;
    return nullptr;
}

}  // namespace lcl
