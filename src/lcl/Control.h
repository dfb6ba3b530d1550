#pragma once
#include <vector>

#include "lcl/Component.h"
#include "lcl/Font.h"
#include "lcl/Guard.h"
#include "lcl/Handles.h"

namespace lcl {

class SignalConnections;
class TWinControl;

// Anything with a place in a parent: bounds, visibility, colour, font.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const {
        SettleSize();
        return width_;
    }
    int Height() const {
        SettleSize();
        return height_;
    }
    void SetLeft(int left) { SetBounds(left, top_, Width(), Height()); }
    void SetTop(int top) { SetBounds(left_, top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(left_, top_, width, Height()); }
    void SetHeight(int height) { SetBounds(left_, top_, Width(), height); }
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    // A control takes its parent's font when it is placed, until it is
    // given a font of its own (false).
    void SetParentFont(bool parentFont);
    // The keyboard goes through a parent's children in their tab order;
    // those without one (-1) follow in creation order.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder);
    // Whether a later windowed sibling that is shown lies over part of this
    // control: it then takes neither clicks nor keys.
    bool Covered() const;

    // Windowed controls have their own X window and stack above the painted
    // ones of the same parent.
    virtual bool IsWindowed() const = 0;

    void Loaded() override;

    // A button raises it when pressed (pointer, keyboard or Click), a form
    // when the left button is released over its client area; the other
    // controls raise none.
    TNotifyEvent OnClick;
    // A double click of the left button on a windowed control that takes
    // the keyboard (edits, boxes, buttons).
    TNotifyEvent OnDblClick;

protected:
    virtual void BoundsChanged() {}
    virtual void VisibleChanged() {}
    virtual void EnabledChanged() {}
    virtual void ColorChanged() {}
    virtual void FontChanged() {}
    virtual void ParentChanged() {}
    // A control that sizes itself to its content may leave the measuring
    // until its size is first asked for.
    virtual void SettleSize() const {}
    // Redraws the control's place on its parent.
    void Invalidate() const;

    void Fire(const TNotifyEvent& event) { lcl::Fire(event, this); }

private:
    friend class TWinControl;
    TWinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    TColor color_ = clDefault;
    TFont font_;
    bool parentFont_ = true;
    bool fontPending_ = false;
    int tabOrder_ = -1;
};

// A control painted on its parent's surface (labels, shapes, pictures).
class TGraphicControl : public TControl {
public:
    using TControl::TControl;
    bool IsWindowed() const override { return false; }
    // Paints in the control's own coordinates, clipped to its bounds.
    virtual void Paint(cairo_t* cr) = 0;

protected:
    void BoundsChanged() override;
    void VisibleChanged() override { Invalidate(); }
    void ColorChanged() override { Invalidate(); }
    void FontChanged() override { Invalidate(); }
    void ParentChanged() override { Invalidate(); }
};

// A control with its own X window, which may hold children.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;
    bool IsWindowed() const override { return true; }

    // The outermost widget, which the parent places.
    GtkWidget* Handle() const { return handle_.get(); }
    // Where the children go; null for controls that hold none.
    GtkWidget* ClientWidget() const { return client_; }
    const std::vector<TControl*>& Controls() const { return controls_; }
    int ControlCount() const { return int(controls_.size()); }

    bool Focused() const;
    // Selects the whole text of an edit, as the keyboard moving in does.
    void SetFocus();
    // The focus given back to a control that had it: its text keeps the
    // caret and the selection it had.
    void RestoreFocus();
    // Whether the control could hold the keyboard: it and its parents shown,
    // enabled, and none of them covered.
    bool CanFocus() const;

    // The keyboard focus went from this control to another one of the same
    // window; a window that merely loses the focus (a box opens over it)
    // raises none.
    TNotifyEvent OnExit;
    // A key that types a character, and Backspace, Return and Escape, each
    // as its character (keyBackspace, keyReturn, keyEscape); none with Ctrl
    // or Alt held. The handler may change the key: 0 drops it, another
    // character is typed in its place.
    TKeyPressEvent OnKeyPress;

    // Called by the form when the keyboard focus leaves this control for
    // another one of the same window.
    void DoExit() { Fire(OnExit); }
    // The control whose widget holds the given widget, if any.
    static TWinControl* OfWidget(GtkWidget* widget);

protected:
    // Each subclass makes its widget; handle is placed in the parent, focus
    // receives the keyboard (and its key presses), client holds children.
    // Building again first lets the widgets of the last build go.
    void Build(GtkWidget* handle, GtkWidget* focus, GtkWidget* client);
    // The client area's origin inside the handle.
    virtual int ClientOffsetX() const { return 0; }
    virtual int ClientOffsetY() const { return 0; }
    // Paints the control's own surface (bevels, frames) under the painted children.
    virtual void PaintSurface(cairo_t*) {}
    // Lays children out after a change of size or of the children.
    virtual void AlignControls() {}

    void BoundsChanged() override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void ColorChanged() override;

private:
    friend class TControl;
    void insertControl(TControl* control);
    void removeControl(TControl* control);
    void placeChild(TControl* control);
    void restack();
    void updateFocusChain();
    void releaseWidgets();
    // What the widgets' signals call.
    struct Callbacks;

    owned::Widget handle_;
    GtkWidget* focus_ = nullptr;
    GtkWidget* client_ = nullptr;
    std::unique_ptr<SignalConnections> signals_;
    std::vector<TControl*> controls_;
};

}  // namespace lcl
