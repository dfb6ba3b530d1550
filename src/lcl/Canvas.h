#pragma once
#include <functional>
#include <string>

#include "lcl/Font.h"
#include "lcl/Handles.h"

namespace lcl {

enum class TBrushStyle { bsSolid, bsClear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};

// A drawing surface that keeps what was painted on it, so that the picture
// survives being covered and uncovered.
class TCanvas {
public:
    // background: what a fresh surface shows; changed: the painted area to redraw.
    TCanvas(std::function<TColor()> background, std::function<void()> changed);
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TBrush Brush;
    TPen Pen;
    TFont Font;

    // Fills the rectangle spanning x1..x2 and y1..y2 (either order, the far
    // edges excluded) with the brush and outlines it with the pen; an empty
    // rectangle draws nothing.
    void Rectangle(int x1, int y1, int x2, int y2);
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text);
    int TextHeight(const std::string& text);

    // A surface of the given size; its content is lost when the size changes.
    void Resize(int width, int height);
    cairo_surface_t* Surface() const { return surface_.get(); }

private:
    // The surface, made at the last size asked for when there is none yet.
    cairo_surface_t* madeSurface();
    // Paints on the surface, then has the painted area shown.
    void draw(const std::function<void(cairo_t*)>& paint);
    void measure(const std::string& text, int& width, int& height);

    std::function<TColor()> background_;
    std::function<void()> changed_;
    owned::Surface surface_;
    int width_ = 0, height_ = 0;
};

}  // namespace lcl
