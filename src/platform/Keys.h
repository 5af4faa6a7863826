#pragma once
// Key codes the game uses. They follow the classic desktop virtual-key numbers
// (Enter 13, Escape 27, letters 65 to 90), which the game's data and texts use.
namespace keys {
constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kPageUp = 33;
constexpr int kPageDown = 34;
constexpr int kEnd = 35;
constexpr int kHome = 36;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;
constexpr int kInsert = 45;
constexpr int kDelete = 46;
constexpr int k0 = 48;  // '0' to '9' are 48 to 57
constexpr int kA = 65;  // 'A' to 'Z' are 65 to 90
constexpr int kNumpad0 = 96;
constexpr int kF1 = 112;  // F1 to F12 are 112 to 123
constexpr int kF4 = 115;
constexpr int kLeftShift = 160;
constexpr int kRightShift = 161;
constexpr int kLeftControl = 162;
constexpr int kRightControl = 163;
constexpr int kLeftAlt = 164;
constexpr int kRightAlt = 165;
constexpr int kCount = 256;

constexpr int letter(char c) { return kA + (c >= 'a' ? c - 'a' : c - 'A'); }
}  // namespace keys

namespace mousebuttons {
constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kMiddle = 3;
}  // namespace mousebuttons
