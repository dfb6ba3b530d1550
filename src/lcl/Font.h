#pragma once
#include <functional>
#include <string>

#include "lcl/Handles.h"
#include "lcl/Types.h"

namespace lcl {

// A font as the layouts and the game give it: a family, a size either as
// a character height in pixels or in points, a colour and bold or not.
// An empty family and no size leave the theme's font in place.
class TFont {
public:
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    // Character height in pixels; the layouts write it negative.
    int Height() const { return pixelHeight_; }
    void SetHeight(int height);
    int Size() const { return points_; }
    void SetSize(int points);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);

    bool IsThemeFont() const { return name_.empty() && pixelHeight_ == 0 && points_ == 0 && !bold_; }
    // Null for the theme's font; the caller frees it.
    PangoFontDescription* Describe() const;

    // Runs after each change (the owning control re-applies the font).
    void OnChange(std::function<void()> handler) { onChange_ = std::move(handler); }
    void Assign(const TFont& other);

private:
    void changed() const;

    std::string name_;
    int pixelHeight_ = 0;
    int points_ = 0;
    TColor color_ = clDefault;
    bool bold_ = false;
    std::function<void()> onChange_;
};

}  // namespace lcl
