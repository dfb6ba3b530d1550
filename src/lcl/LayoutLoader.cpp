/*
 * Reads a form's layout as a GLib key file and builds the form from it. The first group must
 * describe the form and name its class. Each later group creates a component of a registered class
 * owned by the form, applies its keys, may place it into a parent, and binds it to the form's
 * member of the same name. A menu the form names is attached once all components exist, and then
 * the form and each component get Loaded. Any mismatch throws an rtl::Exception that names the
 * layout.
 */
#include "lcl/LayoutLoader.h"

#include <map>

#include <glib.h>

#include "lcl/Form.h"
#include "lcl/Menus.h"
#include "lcl/Resources.h"
#include "lcl/private/LayoutClasses.h"
#include "lcl/private/Owners.h"
#include "rtl/Exceptions.h"

namespace lcl {

namespace {

class Loader {
public:
    // The form's handlers are fetched once and looked up by name for every event key.
    Loader(TForm& form, const std::string& layoutName)
        : form_(form), name_(layoutName), handlers_(form.Handlers()) {}

    void load(const std::string& text) {
        owned::Error error;
        if (!g_key_file_load_from_data(keys_.get(), text.data(), text.size(), G_KEY_FILE_NONE,
                                       error.Out()))
            fail(error.Message());
        const owned::Strings groups(g_key_file_get_groups(keys_.get(), nullptr));
        // A layout with no groups at all fails.
        if (!groups.get()[0]) fail("no components");
        loadForm(groups.get()[0]);
        // Groups go in file order, and a parent is found among the components already made, so a
        // parent's group must come before its children's.
        for (gchar** g = groups.get() + 1; *g; ++g) loadComponent(*g);
        // The menu is looked up only now, since its group may come after the form's.
        if (!menu_.empty()) {
            auto* menu = dynamic_cast<TMainMenu*>(form_.FindComponent(menu_));
            if (!menu) fail("no menu " + menu_);
            form_.SetMenu(menu);
        }
        // The form gets Loaded before its components do.
        form_.Loaded();
        for (TComponent* component : form_.Components()) component->Loaded();
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        // Each error reads like "Layout X: no components", with the form's class name as X.
        throw rtl::Exception("Layout " + name_ + ": " + what);
    }

    std::string value(const char* group, const char* key) const {
        return owned::Take(g_key_file_get_string(keys_.get(), group, key, nullptr));
    }

    void loadForm(const char* group) {
        if (value(group, "Class") != form_.ClassName())
            fail(std::string("the first component is not a ") + form_.ClassName());
        form_.SetName(group);
        form_.BeginLoading();
        apply(form_, layout::FormTable(), group);
    }

    void loadComponent(const char* group) {
        const std::string className = value(group, "Class");
        const layout::LayoutClass* kind = layout::FindClass(className);
        if (!kind) fail("unknown class " + className + " of " + group);
        // Created with the form as owner, so FindComponent sees it from then on.
        TComponent* component = kind->create(&form_);
        component->BeginLoading();
        component->SetName(group);
        apply(*component, kind->table, group);
        const std::string parent = value(group, "Parent");
        if (!parent.empty()) {
            TComponent* p = form_.FindComponent(parent);
            // A parent matching the form's name (by SameName) places the component on the form
            // itself, overriding any component found under that name.
            if (SameName(parent, form_.Name())) p = &form_;
            // A class whose table has no place function cannot take a Parent key.
            if (!p || !kind->table.place || !kind->table.place(*component, *p))
                fail(std::string(group) + " cannot go into " + parent);
        }
        // Every component must land in a member; a layout group with no such member fails the
        // whole load.
        if (!form_.BindField(group, component))
            fail(std::string("the window has no member ") + group + " of class " + className);
    }

    // Properties and events in their order, before the parent (so that a
    // control placed in its parent already holds its own settings).
    void apply(TComponent& component, const layout::ClassTable<TComponent>& table,
               const char* group) {
        const owned::Strings keys(g_key_file_get_keys(keys_.get(), group, nullptr, nullptr));
        for (gchar** k = keys.get(); *k; ++k) {
            const std::string key = *k;
            // Class and Parent are read by the caller, not applied as properties.
            if (key == "Class" || key == "Parent") continue;
            const property::Setting setting(keys_.get(), group, *k);
            const std::string& text = setting.Text();
            // Keys starting with "On" are events: the value names a handler from Handlers(), and
            // the class's event table must accept it.
            if (key.starts_with("On")) {
                auto handler = handlers_.find(text);
                if (handler == handlers_.end()) fail("unknown handler " + text);
                auto event = table.events.find(key);
                if (event == table.events.end() || !event->second(component, handler->second))
                    fail(std::string(group) + " has no event " + key + " for " + text);
            } else if (&component == &form_ && key == "Menu") {
                menu_ = text;
            } else if (auto setter = table.properties.find(key);
                       setter != table.properties.end()) {
                setter->second(component, setting);
            } else {
                fail(std::string(group) + " has no property " + key + "=" + text);
            }
        }
    }

    TForm& form_;
    std::string name_;
    std::map<std::string, THandler> handlers_;
    owned::KeyFile keys_{g_key_file_new()};
    std::string menu_;
};

}  // namespace

void LoadLayout(TForm& form) { LoadLayout(form, LoadResource(form.ClassName(), "FORMDATA")); }

void LoadLayout(TForm& form, const std::string& layout) {
    Loader loader(form, form.ClassName());
    loader.load(layout);
}

}  // namespace lcl
