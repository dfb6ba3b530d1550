// The window class as its layout knows it: members and handlers by name.
#include <functional>

#include "Unit1/Unit1.h"
#include "bundle.h"
#include "lcl/Resources.h"

namespace Unit1 {

namespace {

// The window's layout is known before the program's main routine runs.
const bool layoutRegistered = [] {
    RegisterBundle();
    lcl::RegisterResource("TForm1", "FORMDATA", "/suites/layouts/TForm1.layout");
    return true;
}();

using Binder = std::function<bool(lcl::TComponent*)>;

template <class T>
std::pair<const std::string, Binder> field(const char* name, T*& member) {
    return {name, [&member](lcl::TComponent* c) { return (member = dynamic_cast<T*>(c)); }};
}

}  // namespace

TForm1::TForm1(lcl::TComponent* owner) : TForm(owner) { (void)layoutRegistered; }

bool TForm1::BindField(const std::string& name, lcl::TComponent* component) {
    const std::map<std::string, Binder> fields = {
        field("Image2", Image2),       field("gauge", gauge),         field("Label1", Label1),
        field("Label12", Label12),     field("Shape3", Shape3),       field("Label2", Label2),
        field("Label13", Label13),     field("ComboBox5", ComboBox5), field("BitBtn6", BitBtn6),
        field("BitBtn8", BitBtn8),     field("GroupBox1", GroupBox1), field("Panel1", Panel1),
        field("Param", Param),         field("Shape2", Shape2),       field("Shape1", Shape1),
        field("Label3", Label3),       field("Label7", Label7),       field("Label6", Label6),
        field("Label8", Label8),       field("Label9", Label9),       field("Label10", Label10),
        field("Label11", Label11),     field("BitBtn10", BitBtn10),   field("TrackBar1", TrackBar1),
        field("BitBtn7", BitBtn7),     field("TrackBar2", TrackBar2), field("ComboBox2", ComboBox2),
        field("ComboBox3", ComboBox3), field("Edit3", Edit3),         field("Edit4", Edit4),
        field("ComboBox4", ComboBox4), field("BitBtn5", BitBtn5),     field("Fini", Fini),
        field("BitBtn2", BitBtn2),     field("BitBtn3", BitBtn3),     field("BitBtn4", BitBtn4),
        field("Entree", Entree),       field("Label5", Label5),       field("Image1", Image1),
        field("ComboBox1", ComboBox1), field("BitBtn1", BitBtn1),     field("Edit2", Edit2),
        field("Button5", Button5),     field("ListBox1", ListBox1),   field("Timer2", Timer2),
        field("MainMenu1", MainMenu1), field("MenuItem3", MenuItem3), field("MenuItem5", MenuItem5),
        field("MenuItem6", MenuItem6), field("MenuItem4", MenuItem4), field("MenuItem7", MenuItem7),
        field("MenuItem8", MenuItem8), field("MenuItem1", MenuItem1), field("MenuItem2", MenuItem2),
        field("Timer4", Timer4)};
    auto it = fields.find(name);
    return it != fields.end() && it->second(component);
}

std::map<std::string, lcl::THandler> TForm1::Handlers() {
    auto notify = [this](void (TForm1::*method)(TObject*)) -> lcl::THandler {
        return lcl::TNotifyEvent([this, method](TObject* s) { (this->*method)(s); });
    };
    auto key = [this](void (TForm1::*method)(TObject*, char&)) -> lcl::THandler {
        return lcl::TKeyPressEvent([this, method](TObject* s, char& k) { (this->*method)(s, k); });
    };
    return {
        {"FormCreate", notify(&TForm1::FormCreate)},
        {"FormClose", lcl::TCloseEvent([this](TObject* s, lcl::TCloseAction& a) { FormClose(s, a); })},
        {"FormClick", notify(&TForm1::FormClick)},
        {"ComboBox5Change", notify(&TForm1::ComboBox5Change)},
        {"ComboBox5Exit", notify(&TForm1::ComboBox5Exit)},
        {"ComboBox5GetItems", notify(&TForm1::ComboBox5GetItems)},
        {"BitBtn6Click", notify(&TForm1::BitBtn6Click)},
        {"BitBtn8Click", notify(&TForm1::BitBtn8Click)},
        {"BitBtn10Click", notify(&TForm1::BitBtn10Click)},
        {"TrackBar1Change", notify(&TForm1::TrackBar1Change)},
        {"TrackBar1Exit", notify(&TForm1::TrackBar1Exit)},
        {"BitBtn7Click", notify(&TForm1::BitBtn7Click)},
        {"TrackBar2Change", notify(&TForm1::TrackBar2Change)},
        {"ComboBox2Exit", notify(&TForm1::ComboBox2Exit)},
        {"ComboBox2KeyPress", key(&TForm1::ComboBox2KeyPress)},
        {"Edit3Change", notify(&TForm1::Edit3Change)},
        {"Edit3DblClick", notify(&TForm1::Edit3DblClick)},
        {"Edit3Exit", notify(&TForm1::Edit3Exit)},
        {"Edit3KeyPress", key(&TForm1::Edit3KeyPress)},
        {"Edit4DblClick", notify(&TForm1::Edit4DblClick)},
        {"Edit4Exit", notify(&TForm1::Edit4Exit)},
        {"Edit4KeyPress", key(&TForm1::Edit4KeyPress)},
        {"BitBtn5Click", notify(&TForm1::BitBtn5Click)},
        {"BitBtn2Click", notify(&TForm1::BitBtn2Click)},
        {"BitBtn3Click", notify(&TForm1::BitBtn3Click)},
        {"BitBtn4Click", notify(&TForm1::BitBtn4Click)},
        {"ComboBox1Change", notify(&TForm1::ComboBox1Change)},
        {"BitBtn1Click", notify(&TForm1::BitBtn1Click)},
        {"Edit2DblClick", notify(&TForm1::Edit2DblClick)},
        {"Button5Click", notify(&TForm1::Button5Click)},
        {"Timer2Timer", notify(&TForm1::Timer2Timer)},
        {"MenuItem5Click", notify(&TForm1::MenuItem5Click)},
        {"MenuItem6Click", notify(&TForm1::MenuItem6Click)},
        {"MenuItem4Click", notify(&TForm1::MenuItem4Click)},
        {"MenuItem8Click", notify(&TForm1::MenuItem8Click)},
        {"MenuItem1Click", notify(&TForm1::MenuItem1Click)},
        {"MenuItem2Click", notify(&TForm1::MenuItem2Click)},
        {"Timer4Timer", notify(&TForm1::Timer4Timer)},
    };
}

}  // namespace Unit1
