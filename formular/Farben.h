#pragma once

#include <cstdint>

namespace quirlan {

// The window's colours as 0xRRGGBB under the names its layout was drawn with.
inline constexpr std::uint32_t clNavy = 0x000080;
inline constexpr std::uint32_t clBlue = 0x0000FF;
inline constexpr std::uint32_t clYellow = 0xFFFF00;
inline constexpr std::uint32_t clSilver = 0xC0C0C0;
inline constexpr std::uint32_t clFuchsia = 0xFF00FF;
inline constexpr std::uint32_t clMaroon = 0x800000;
inline constexpr std::uint32_t clBlack = 0x000000;
inline constexpr std::uint32_t clGreen = 0x008000;
inline constexpr std::uint32_t clWhite = 0xFFFFFF;
inline constexpr std::uint32_t clLime = 0x00FF00;
inline constexpr std::uint32_t clPurple = 0x800080;
inline constexpr std::uint32_t clRed = 0xFF0000;
inline constexpr std::uint32_t clGray = 0x808080; // text of unavailable controls
// The differing place after "nein!" in the task's and the pupil's term.
inline constexpr std::uint32_t Markenfarbe = clBlue;

} // namespace quirlan
