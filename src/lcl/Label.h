#pragma once
#include <memory>

#include "lcl/Canvas.h"
#include "lcl/Control.h"

namespace lcl {

// A text painted on the parent; it may also serve as a drawing surface
// through its canvas, which keeps what was painted.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    void SetAutoSize(bool autoSize);
    void SetTransparent(bool transparent);
    TCanvas& Canvas();

    void Paint(cairo_t* cr) override;

protected:
    void BoundsChanged() override;
    void FontChanged() override;
    void SettleSize() const override;

private:
    void textChanged();
    owned::Object<PangoLayout> captionLayout(PangoContext* context) const;

    std::string caption_;
    bool autoSize_ = true;
    mutable bool sizePending_ = false;
    bool transparent_ = true;
    std::unique_ptr<TCanvas> canvas_;
};

}  // namespace lcl
