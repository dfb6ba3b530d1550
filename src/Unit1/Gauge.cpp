// The time gauge and the score, painted on the label "gauge".
#include "Unit1/Unit1.h"
#include "rtl/Conversions.h"

namespace Unit1 {

// Paints the frame in couleurJauge with a 3-pixel aqua outline, then a lime bar p percent of the
// width: with w=200 and p=30 its right edge is 60. The 64-bit product keeps w*p from overflowing.
void TForm1::gaugeProgress(std::int32_t p) {
    lcl::TCanvas& canvas = gauge->Canvas();
    const int w = gauge->Width(), h = gauge->Height();
    canvas.Brush.Style = lcl::TBrushStyle::bsSolid;
    canvas.Brush.Color = couleurJauge;
    canvas.Pen.Color = lcl::clAqua;
    canvas.Pen.Width = 3;
    canvas.Rectangle(0, 0, w, h);
    canvas.Brush.Color = lcl::clLime;
    canvas.Pen.Color = lcl::clGreen;
    canvas.Pen.Width = 1;
    canvas.Rectangle(2, 2, std::int32_t(std::int64_t(w) * p / 100), h - 2);
}

// Repaints the gauge at the current temps first, which erases the previous score, then centres the
// new score over it with a clear brush so the bar shows around the digits.
void TForm1::lescore(std::int32_t pts) {
    lcl::TCanvas& canvas = gauge->Canvas();
    canvas.Font.SetSize(48);
    canvas.Font.SetName("Unbatang");
    canvas.Font.SetBold(true);
    const std::string texte = rtl::IntToStr(pts);
    const int tw = canvas.TextWidth(texte), th = canvas.TextHeight(texte);
    gaugeProgress(temps);
    canvas.Brush.Style = lcl::TBrushStyle::bsClear;
    canvas.Font.SetColor(lcl::clBlack);
    canvas.TextOut((gauge->Width() - tw) / 2, (gauge->Height() - th) / 2, texte);
}

}  // namespace Unit1
