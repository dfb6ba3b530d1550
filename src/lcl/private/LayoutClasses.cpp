/*
 * Builds, for each component class a layout may name, a table of what its group may write. The
 * table maps property names to setters that convert the setting's text, maps event names to
 * binders that accept only a handler of the event's kind, and may hold a function that puts the
 * component under its parent. Each tableOf specialization extends its base class's table, so a
 * class's own entry of a name replaces the inherited one, and each table is built once in a
 * function-local static. erased turns a typed table into one over TComponent by casting, made
 * pairs that with a constructor, and FindClass and FormTable hand the results to the loader.
 */
#include "lcl/private/LayoutClasses.h"

#include "lcl/Button.h"
#include "lcl/ComboBox.h"
#include "lcl/Edit.h"
#include "lcl/Form.h"
#include "lcl/Image.h"
#include "lcl/Label.h"
#include "lcl/ListBox.h"
#include "lcl/Menus.h"
#include "lcl/Panel.h"
#include "lcl/Shape.h"
#include "lcl/Timer.h"
#include "lcl/TrackBar.h"

namespace lcl::layout {

namespace {

using namespace property;

// Controls go into the windowed controls that hold children.
bool placeControl(TControl& control, TComponent& parent) {
    // Returns false and sets no parent for any parent that is not a TWinControl (for example a
    // TTimer or TMenuItem) and for any TWinControl whose ClientWidget is null.
    auto* holder = dynamic_cast<TWinControl*>(&parent);
    if (!holder || !holder->ClientWidget()) return false;
    control.SetParent(holder);
    return true;
}

// Menu items go into the menu bar or into the submenu of another item.
bool placeMenuItem(TMenuItem& item, TComponent& parent) {
    // Both branches call Add on the parent; a parent of any other class, such as a form or panel,
    // is refused with false.
    if (auto* menu = dynamic_cast<TMainMenu*>(&parent)) menu->Add(&item);
    else if (auto* above = dynamic_cast<TMenuItem*>(&parent)) above->Add(&item);
    else return false;
    return true;
}

// A part of the control's own font: the first part it is given replaces
// the font it would take from its parent.
template <class Arg, class Convert>
PropertySetter<TControl> fontPart(void (TFont::*setter)(Arg), Convert convert) {
    // ParentFont is switched off on every part, before that part is written, so the control's own
    // font is the one changed whichever part comes first; the setting's text is converted by
    // convert, as Set does.
    return [setter, convert](TControl& control, const Setting& setting) {
        control.SetParentFont(false);
        (control.Font().*setter)(convert(setting));
    };
}

// Declared but not defined: only the specializations below exist, so using tableOf for a class
// without one fails when the program links.
template <class T>
const ClassTable<T>& tableOf();

template <>
const ClassTable<TComponent>& tableOf() {
    // The root of every chain holds only Name and no place; TControl and TMenuItem supply place
    // for their own branches.
    static const ClassTable<TComponent> table{
        .properties = {{"Name", Set(&TComponent::SetName, Text)}}};
    return table;
}

template <>
const ClassTable<TControl>& tableOf() {
    // Every control class below inherits placeControl from here. Font.Style reaches only SetBold,
    // through the names listed for it, and both Color and Font.Color go through the Color
    // conversion.
    static const auto table = Extend(tableOf<TComponent>(), ClassTable<TControl>{
        .properties = {
            {"Left", Set(&TControl::SetLeft, Integer)},
            {"Top", Set(&TControl::SetTop, Integer)},
            {"Width", Set(&TControl::SetWidth, Integer)},
            {"Height", Set(&TControl::SetHeight, Integer)},
            {"Visible", Set(&TControl::SetVisible, Boolean)},
            {"Enabled", Set(&TControl::SetEnabled, Boolean)},
            {"Color", Set(&TControl::SetColor, Color)},
            {"TabOrder", Set(&TControl::SetTabOrder, Integer)},
            {"Font.Name", fontPart(&TFont::SetName, Text)},
            {"Font.Height", fontPart(&TFont::SetHeight, Integer)},
            {"Font.Color", fontPart(&TFont::SetColor, Color)},
            {"Font.Style",
             fontPart(&TFont::SetBold, Names<bool>({{"fsBold", true}, {"", false}}))},
        },
        .events = {{"OnClick", On(&TControl::OnClick)}, {"OnDblClick", On(&TControl::OnDblClick)}},
        .place = placeControl});
    return table;
}

template <>
const ClassTable<TWinControl>& tableOf() {
    // Adds only events: properties and placeControl come from TControl, and every windowed class
    // below builds on this table.
    static const auto table = Extend(tableOf<TControl>(), ClassTable<TWinControl>{
        .events = {{"OnExit", On(&TWinControl::OnExit)},
                   {"OnKeyPress", On(&TWinControl::OnKeyPress)}}});
    return table;
}

template <>
const ClassTable<TGraphicControl>& tableOf() {
    // Adds nothing of its own. TLabel, TShape and TImage build on it, so they take TControl's
    // entries and placeControl but lack OnExit and OnKeyPress.
    static const auto table = Extend(tableOf<TControl>(), ClassTable<TGraphicControl>{});
    return table;
}

template <>
const ClassTable<TForm>& tableOf() {
    // Not in FindClass's map: a window's group is read through FormTable. Position maps
    // poScreenCenter to true and poDesigned to false, and BorderStyle accepts only the two names
    // listed.
    static const auto table = Extend(tableOf<TWinControl>(), ClassTable<TForm>{
        .properties = {
            {"Caption", Set(&TForm::SetCaption, Text)},
            {"BorderStyle", Set(&TForm::SetBorderStyle,
                                Names<TBorderStyle>({{"bsSizeable", TBorderStyle::bsSizeable},
                                                     {"bsNone", TBorderStyle::bsNone}}))},
            // A borderless window shows no icons; the window manager may still close it.
            {"BorderIcons", Fixed<TForm>("")},
            {"Position", Set(&TForm::SetScreenCenter,
                             Names<bool>({{"poScreenCenter", true}, {"poDesigned", false}}))},
        },
        .events = {{"OnCreate", On(&TForm::OnCreate)}, {"OnClose", On(&TForm::OnClose)}}});
    return table;
}

template <>
const ClassTable<TLabel>& tableOf() {
    static const auto table = Extend(tableOf<TGraphicControl>(), ClassTable<TLabel>{
        .properties = {
            {"Caption", Set(&TLabel::SetCaption, Text)},
            {"AutoSize", Set(&TLabel::SetAutoSize, Boolean)},
            {"Transparent", Set(&TLabel::SetTransparent, Boolean)},
        }});
    return table;
}

template <>
const ClassTable<TShape>& tableOf() {
    static const auto table = Extend(tableOf<TGraphicControl>(), ClassTable<TShape>{
        .properties = {
            {"Shape", Set(&TShape::SetShape,
                          Names<TShapeType>({{"stRectangle", TShapeType::stRectangle},
                                             {"stEllipse", TShapeType::stEllipse}}))},
        }});
    return table;
}

template <>
const ClassTable<TImage>& tableOf() {
    static const auto table = Extend(tableOf<TGraphicControl>(), ClassTable<TImage>{
        .properties = {{"Picture", Set(&TImage::SetPicture, Text)}}});
    return table;
}

template <>
const ClassTable<TEdit>& tableOf() {
    // Text and MaxLength go to TEdit's own setters; OnChange is bound here, beside the OnExit and
    // OnKeyPress inherited from TWinControl.
    static const auto table = Extend(tableOf<TWinControl>(), ClassTable<TEdit>{
        .properties = {
            {"Text", Set(&TEdit::SetText, Text)},
            {"MaxLength", Set(&TEdit::SetMaxLength, Integer)},
            {"ReadOnly", Set(&TEdit::SetReadOnly, Boolean)},
            {"Alignment", Set(&TEdit::SetAlignment,
                              Names<TAlignment>({{"taLeftJustify", TAlignment::taLeftJustify},
                                                 {"taRightJustify", TAlignment::taRightJustify},
                                                 {"taCenter", TAlignment::taCenter}}))},
        },
        .events = {{"OnChange", On(&TEdit::OnChange)}}});
    return table;
}

template <>
const ClassTable<TComboBox>& tableOf() {
    // Style takes only csDropDown or csDropDownList. The entries sit in a map, so this table fixes
    // no order among Style, Items and ItemIndex; the order they run in is the loader's.
    static const auto table = Extend(tableOf<TWinControl>(), ClassTable<TComboBox>{
        .properties = {
            {"Style",
             Set(&TComboBox::SetStyle,
                 Names<TComboBoxStyle>({{"csDropDown", TComboBoxStyle::csDropDown},
                                        {"csDropDownList", TComboBoxStyle::csDropDownList}}))},
            {"Text", Set(&TComboBox::SetText, Text)},
            {"MaxLength", Set(&TComboBox::SetMaxLength, Integer)},
            {"Sorted", Set(&TComboBox::SetSorted, Boolean)},
            {"ItemIndex", Set(&TComboBox::SetItemIndex, Integer)},
            {"Items", Set(&TComboBox::SetItems, List)},
        },
        .events = {{"OnChange", On(&TComboBox::OnChange)},
                   {"OnGetItems", On(&TComboBox::OnGetItems)}}});
    return table;
}

template <>
const ClassTable<TListBox>& tableOf() {
    static const auto table = Extend(tableOf<TWinControl>(), ClassTable<TListBox>{});
    return table;
}

template <>
const ClassTable<TButton>& tableOf() {
    static const auto table = Extend(tableOf<TWinControl>(), ClassTable<TButton>{
        .properties = {{"Caption", Set(&TButton::SetCaption, Text)}}});
    return table;
}

template <>
const ClassTable<TBitBtn>& tableOf() {
    // Built on TButton's table, so a TBitBtn takes Caption and everything else a button takes, and
    // adds nothing.
    static const auto table = Extend(tableOf<TButton>(), ClassTable<TBitBtn>{});
    return table;
}

// The one child layout the game uses: a single row, homogeneous children.
template <>
const ClassTable<TPanel>& tableOf() {
    // The Fixed entries let a layout state each of those values only as listed. Both outer
    // spacings call SetChildMargin and both inner spacings call SetChildGap, so the panel is given
    // one margin and one gap rather than one per axis.
    static const auto table = Extend(tableOf<TWinControl>(), ClassTable<TPanel>{
        .properties = {
            {"ChildSizing.Layout",
             Set(&TPanel::SetOneRow, Names<bool>({{"cclTopToBottomThenLeftToRight", true}}))},
            {"ChildSizing.ControlsPerLine", Fixed<TPanel>("0")},
            {"ChildSizing.LeftRightSpacing", Set(&TPanel::SetChildMargin, Integer)},
            {"ChildSizing.TopBottomSpacing", Set(&TPanel::SetChildMargin, Integer)},
            {"ChildSizing.HorizontalSpacing", Set(&TPanel::SetChildGap, Integer)},
            {"ChildSizing.VerticalSpacing", Set(&TPanel::SetChildGap, Integer)},
            {"ChildSizing.EnlargeHorizontal", Fixed<TPanel>("crsHomogenousChildResize")},
            {"ChildSizing.EnlargeVertical", Fixed<TPanel>("crsHomogenousChildResize")},
        }});
    return table;
}

template <>
const ClassTable<TGroupBox>& tableOf() {
    static const auto table = Extend(tableOf<TWinControl>(), ClassTable<TGroupBox>{});
    return table;
}

template <>
const ClassTable<TTrackBar>& tableOf() {
    // TickMarks may be stated only as tmBoth; Min, Max, Position and PageSize go to the track
    // bar's setters as integers.
    static const auto table = Extend(tableOf<TWinControl>(), ClassTable<TTrackBar>{
        .properties = {
            {"Min", Set(&TTrackBar::SetMin, Integer)},
            {"Max", Set(&TTrackBar::SetMax, Integer)},
            {"Position", Set(&TTrackBar::SetPosition, Integer)},
            {"PageSize", Set(&TTrackBar::SetPageSize, Integer)},
            {"TickMarks", Fixed<TTrackBar>("tmBoth")},
        },
        .events = {{"OnChange", On(&TTrackBar::OnChange)}}});
    return table;
}

template <>
const ClassTable<TTimer>& tableOf() {
    // Built on TComponent, not TControl: with no place a timer takes no parent, and its Enabled
    // goes to TTimer's own setter.
    static const auto table = Extend(tableOf<TComponent>(), ClassTable<TTimer>{
        .properties = {
            {"Enabled", Set(&TTimer::SetEnabled, Boolean)},
            {"Interval", Set(&TTimer::SetInterval, Integer)},
        },
        .events = {{"OnTimer", On(&TTimer::OnTimer)}}});
    return table;
}

template <>
const ClassTable<TMainMenu>& tableOf() {
    // No entries and no place: the menu bar itself takes no parent, and its items reach it through
    // placeMenuItem.
    static const auto table = Extend(tableOf<TComponent>(), ClassTable<TMainMenu>{});
    return table;
}

template <>
const ClassTable<TMenuItem>& tableOf() {
    // Its place replaces nothing, since TComponent has none; an item whose group names neither a
    // menu bar nor another item is refused.
    static const auto table = Extend(tableOf<TComponent>(), ClassTable<TMenuItem>{
        .properties = {{"Caption", Set(&TMenuItem::SetCaption, Text)}},
        .events = {{"OnClick", On(&TMenuItem::OnClick)}},
        .place = placeMenuItem});
    return table;
}

// The table of T, for a component the loader knows to be a T.
template <class T>
ClassTable<TComponent> erased(const ClassTable<T>& typed) {
    // Each entry is copied into a lambda that casts the component down to T before calling the
    // typed entry. The casts are not checked, so a table may be used only with components of its
    // own class, which is how made pairs them.
    ClassTable<TComponent> table;
    for (const auto& [name, set] : typed.properties)
        table.properties.emplace(name, [set](TComponent& component, const Setting& setting) {
            set(static_cast<T&>(component), setting);
        });
    for (const auto& [name, bind] : typed.events)
        table.events.emplace(name, [bind](TComponent& component, const THandler& handler) {
            return bind(static_cast<T&>(component), handler);
        });
    // An empty place stays empty, so a class without one still takes no parent through the erased
    // table.
    if (typed.place)
        table.place = [place = typed.place](TComponent& component, TComponent& parent) {
            return place(static_cast<T&>(component), parent);
        };
    return table;
}

template <class T>
LayoutClass made() {
    // create builds the component with new T given its owner and returns it as TComponent*; the
    // table is erased from T's own.
    return {[](TComponent* owner) -> TComponent* { return new T(owner); }, erased(tableOf<T>())};
}

}  // namespace

// The map and its tables are built on the first call and live for the rest of the program, so the
// returned pointer stays valid. An unknown name gives null, and so does TForm.
const LayoutClass* FindClass(const std::string& name) {
    static const std::map<std::string, LayoutClass> classes = {
        {"TLabel", made<TLabel>()},       {"TEdit", made<TEdit>()},
        {"TComboBox", made<TComboBox>()}, {"TListBox", made<TListBox>()},
        {"TButton", made<TButton>()},     {"TBitBtn", made<TBitBtn>()},
        {"TPanel", made<TPanel>()},       {"TGroupBox", made<TGroupBox>()},
        {"TShape", made<TShape>()},       {"TImage", made<TImage>()},
        {"TTrackBar", made<TTrackBar>()}, {"TTimer", made<TTimer>()},
        {"TMainMenu", made<TMainMenu>()}, {"TMenuItem", made<TMenuItem>()}};
    auto it = classes.find(name);
    return it == classes.end() ? nullptr : &it->second;
}

const ClassTable<TComponent>& FormTable() {
    // Erased once, on the first call, from TForm's table; its casts treat the window as a TForm.
    static const ClassTable<TComponent> table = erased(tableOf<TForm>());
    return table;
}

}  // namespace lcl::layout
