#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace lcl {

class TObject {
public:
    virtual ~TObject() = default;
};

// Colour values: red in the low byte, then green, then blue ($BBGGRR).
using TColor = std::uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clGreen = 0x008000;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
// The theme's own colour: nothing is overridden.
constexpr TColor clDefault = 0x20000000;

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

using TNotifyEvent = std::function<void(TObject* sender)>;
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;
// The characters a key press handler receives for keys that type none.
constexpr char keyBackspace = 8;
constexpr char keyReturn = 13;
constexpr char keyEscape = 27;
using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;

}  // namespace lcl

#include <variant>

namespace lcl {

// A handler as a layout binds it: the event decides which kind fits.
using THandler = std::variant<TNotifyEvent, TKeyPressEvent, TCloseEvent>;

}  // namespace lcl
