// The window class as its layout knows it: members and handlers by name.
#include <map>
#include <variant>

#include "Unit1/Unit1.h"
#include "lcl/Resources.h"

namespace Unit1 {

namespace {

using Binder = bool (*)(TForm1&, lcl::TComponent*);

// Maps each member name listed in Components.def to a function that casts the component to that
// member's declared class and stores the result. The binder returns false when the cast fails, and
// the member is then set to null.
const std::map<std::string, Binder>& memberBinders() {
    static const std::map<std::string, Binder> binders = {
#define COMPONENT(cls, name)                                 \
    {#name, [](TForm1& form, lcl::TComponent* component) {   \
         return (form.name = dynamic_cast<lcl::cls*>(component)) != nullptr; \
     }},
#include "Unit1/Components.def"
    };
    return binders;
}

using Notify = void (TForm1::*)(TObject*);
using Key = void (TForm1::*)(TObject*, char&);
using Close = void (TForm1::*)(TObject*, lcl::TCloseAction&);
using Method = std::variant<Notify, Key, Close>;

// Maps each handler name from Components.def to its member function. The variant alternative
// records which of the three signatures it has, so Handlers can wrap it in the matching event
// type.
const std::map<std::string, Method>& handlerMethods() {
    static const std::map<std::string, Method> methods = {
#define NOTIFY(name) {#name, Notify(&TForm1::name)},
#define KEY(name) {#name, Key(&TForm1::name)},
#define CLOSE(name) {#name, Close(&TForm1::name)},
#include "Unit1/Components.def"
    };
    return methods;
}

// Each overload captures the raw form pointer, so the handler it returns may be called only while
// the form exists.
lcl::THandler bound(TForm1* form, Notify method) {
    return lcl::TNotifyEvent([form, method](TObject* s) { (form->*method)(s); });
}
lcl::THandler bound(TForm1* form, Key method) {
    return lcl::TKeyPressEvent([form, method](TObject* s, char& k) { (form->*method)(s, k); });
}
lcl::THandler bound(TForm1* form, Close method) {
    return lcl::TCloseEvent(
        [form, method](TObject* s, lcl::TCloseAction& a) { (form->*method)(s, a); });
}

}  // namespace

TForm1::TForm1(lcl::TComponent* owner) : TForm(owner) {}

void TForm1::RegisterLayout() {
    lcl::RegisterResource("TForm1", "FORMDATA", "/suites/layouts/TForm1.layout");
}

// An unknown name and a component of the wrong class both give false.
bool TForm1::BindField(const std::string& name, lcl::TComponent* component) {
    auto it = memberBinders().find(name);
    return it != memberBinders().end() && it->second(*this, component);
}

// Builds a fresh map on each call; std::visit picks the bound overload from the variant's
// alternative.
std::map<std::string, lcl::THandler> TForm1::Handlers() {
    std::map<std::string, lcl::THandler> handlers;
    for (const auto& [name, method] : handlerMethods())
        handlers.emplace(name, std::visit([this](auto m) { return bound(this, m); }, method));
    return handlers;
}

}  // namespace Unit1
