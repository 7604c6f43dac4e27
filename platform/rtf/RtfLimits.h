#pragma once

// Units and limits that the reader and the document writer share.
namespace zq::rtf {

// 1440 twips an inch, 96 pixels an inch.
inline constexpr double kTwipsPerPixel = 15.0;
// The cells a table row may have, as in word processors; further \cellx are dropped.
inline constexpr int kMaxRowCells = 63;
// The levels a list may have: \ilvl 0 to 8.
inline constexpr int kMaxListLevels = 9;

} // namespace zq::rtf
