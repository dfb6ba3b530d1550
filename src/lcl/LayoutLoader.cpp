#include "lcl/LayoutLoader.h"

#include <functional>
#include <map>
#include <memory>

#include "lcl/Button.h"
#include "lcl/ComboBox.h"
#include "lcl/Form.h"
#include "lcl/Image.h"
#include "lcl/Label.h"
#include "lcl/ListBox.h"
#include "lcl/Menus.h"
#include "lcl/Owners.h"
#include "lcl/Panel.h"
#include "lcl/Resources.h"
#include "lcl/Shape.h"
#include "lcl/Timer.h"
#include "lcl/TrackBar.h"
#include "rtl/Exceptions.h"

namespace lcl {

namespace {

using Factory = std::function<TComponent*(TComponent* owner)>;

template <class T>
Factory make() {
    return [](TComponent* owner) { return new T(owner); };
}

const std::map<std::string, Factory>& factories() {
    static const std::map<std::string, Factory> classes = {
        {"TLabel", make<TLabel>()},       {"TEdit", make<TEdit>()},
        {"TComboBox", make<TComboBox>()}, {"TListBox", make<TListBox>()},
        {"TButton", make<TButton>()},     {"TBitBtn", make<TBitBtn>()},
        {"TPanel", make<TPanel>()},       {"TGroupBox", make<TGroupBox>()},
        {"TShape", make<TShape>()},       {"TImage", make<TImage>()},
        {"TTrackBar", make<TTrackBar>()}, {"TTimer", make<TTimer>()},
        {"TMainMenu", make<TMainMenu>()}, {"TMenuItem", make<TMenuItem>()}};
    return classes;
}

class Loader {
public:
    Loader(TForm& form, const std::string& layoutName)
        : form_(form), name_(layoutName), handlers_(form.Handlers()) {}

    void load(const std::string& text) {
        owned::Error error;
        if (!g_key_file_load_from_data(keys_.get(), text.data(), text.size(), G_KEY_FILE_NONE,
                                       error.Out()))
            fail(error.Message());
        const owned::Strings groups(g_key_file_get_groups(keys_.get(), nullptr));
        if (!groups.get()[0]) fail("no components");
        loadForm(groups.get()[0]);
        for (gchar** g = groups.get() + 1; *g; ++g) loadComponent(*g);
        if (!menu_.empty()) {
            auto* menu = dynamic_cast<TMainMenu*>(form_.FindComponent(menu_));
            if (!menu) fail("no menu " + menu_);
            form_.SetMenu(menu);
        }
        form_.Loaded();
        for (TComponent* component : form_.Components()) component->Loaded();
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw rtl::Exception("Layout " + name_ + ": " + what);
    }

    std::string value(const char* group, const char* key) const {
        if (std::string(key) == "Items") {
            const owned::Strings items(
                g_key_file_get_string_list(keys_.get(), group, key, nullptr, nullptr));
            std::string joined;
            for (gchar** i = items.get(); i && *i; ++i) joined += std::string(*i) + "\n";
            return joined;
        }
        return owned::Take(g_key_file_get_string(keys_.get(), group, key, nullptr));
    }

    void loadForm(const char* group) {
        if (value(group, "Class") != form_.ClassName())
            fail(std::string("the first component is not a ") + form_.ClassName());
        form_.SetName(group);
        form_.BeginLoading();
        apply(form_, group);
    }

    void loadComponent(const char* group) {
        const std::string className = value(group, "Class");
        auto factory = factories().find(className);
        if (factory == factories().end()) fail("unknown class " + className + " of " + group);
        TComponent* component = factory->second(&form_);
        component->BeginLoading();
        component->SetName(group);
        apply(*component, group);
        const std::string parent = value(group, "Parent");
        if (!parent.empty()) {
            TComponent* p = form_.FindComponent(parent);
            if (SameName(parent, form_.Name())) p = &form_;
            if (!p || !component->SetParentComponent(p))
                fail(std::string(group) + " cannot go into " + parent);
        }
        if (!form_.BindField(group, component))
            fail(std::string("the window has no member ") + group + " of class " + className);
    }

    // Properties in their order, then the parent (so that a control placed
    // in its parent already holds its own settings), then the events.
    void apply(TComponent& component, const char* group) {
        const owned::Strings keys(g_key_file_get_keys(keys_.get(), group, nullptr, nullptr));
        for (gchar** k = keys.get(); *k; ++k) {
            const std::string key = *k;
            if (key == "Class" || key == "Parent") continue;
            const std::string text = value(group, *k);
            if (key.starts_with("On")) {
                auto handler = handlers_.find(text);
                if (handler == handlers_.end()) fail("unknown handler " + text);
                if (!component.BindEvent(key, handler->second))
                    fail(std::string(group) + " has no event " + key + " for " + text);
            } else if (&component == &form_ && key == "Menu") {
                menu_ = text;
            } else if (!component.SetProperty(key, text)) {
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
