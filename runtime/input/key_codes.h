/*
 * Names keys by their Windows virtual-key numbers, so that key events, bindings and game code can
 * agree on plain ints.
 */
#pragma once
// Virtual-key numbers of the keys the game and its platform layer name.

namespace rt::key {

inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Shift = 16;
inline constexpr int Ctrl = 17;
inline constexpr int Alt = 18;
inline constexpr int Pause = 19;
inline constexpr int CapsLock = 20;
inline constexpr int Esc = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int PrintScreen = 44;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Digit0 = 48;  // through 57
// Letters equal their ASCII capitals, so D is 65 + 3 = 68. A lower-case character must be raised
// first: 's' is 115, which is the number of F4.
inline constexpr int A = 65;       // letters through 90, by their capital
inline constexpr int C = 67;
inline constexpr int D = 68;
inline constexpr int S = 83;
inline constexpr int T = 84;
inline constexpr int W = 87;
inline constexpr int X = 88;
inline constexpr int Z = 90;
inline constexpr int LeftWindows = 91;
inline constexpr int RightWindows = 92;
inline constexpr int Application = 93;
inline constexpr int Numpad0 = 96;  // through 105
inline constexpr int NumpadMultiply = 106;
inline constexpr int NumpadAdd = 107;
inline constexpr int NumpadSubtract = 109;
inline constexpr int NumpadDecimal = 110;
inline constexpr int NumpadDivide = 111;
// Function key n is F1 + n - 1, so F4 is 112 + 3 = 115.
inline constexpr int F1 = 112;  // through F24, 135
inline constexpr int F2 = 113;
inline constexpr int F4 = 115;
inline constexpr int NumLock = 144;
inline constexpr int ScrollLock = 145;
// The sided keys have numbers of their own, apart from the side-neutral Shift, Ctrl and Alt at 16
// to 18; nothing here links the two sets, so a test for one does not cover the other.
inline constexpr int LeftShift = 160;
inline constexpr int RightShift = 161;
inline constexpr int LeftCtrl = 162;
inline constexpr int RightCtrl = 163;
inline constexpr int LeftAlt = 164;
inline constexpr int RightAlt = 165;
inline constexpr int Semicolon = 186;
inline constexpr int Equals = 187;
inline constexpr int Comma = 188;
inline constexpr int Minus = 189;
inline constexpr int Period = 190;
inline constexpr int Slash = 191;
inline constexpr int Backquote = 192;
inline constexpr int LeftBracket = 219;
inline constexpr int Backslash = 220;
inline constexpr int RightBracket = 221;
inline constexpr int Quote = 222;

// One past the highest code, so it serves as the size of a table indexed by code; the highest key
// named above is 222.
inline constexpr int kCount = 256;  // codes 0..255; others are ignored

}  // namespace rt::key
