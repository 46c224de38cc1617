// SPDX-License-Identifier: MIT
// Where the window puts each picture, in client coordinates; the background echoes this layout.
#pragma once

#include <QPoint>
#include <QSize>

namespace artgen {

inline constexpr QSize WindowSize{534, 508};
inline constexpr QPoint BackgroundAt{11, 1};
inline constexpr QSize BackgroundSize{505, 497};

inline constexpr QSize HorizontalPipeSize{232, 14};
inline constexpr QSize VerticalPipeSize{19, 98};
inline constexpr QSize PlaqueSize{151, 23};

inline constexpr QPoint HorizontalPipeAt{151, 4};
inline constexpr QPoint LeftPipeAt{53, 24};
inline constexpr QPoint RightPipeAt{464, 24};
inline constexpr QPoint NamePlaqueAt{0, 0};
inline constexpr QPoint MakerPlaqueAt{383, 0};

// Where the program writes the race captions and attitude words, five rows of 13 px labels;
// the widest word ends near x 336. The backdrop keeps this area dark and calm.
inline constexpr int CaptionX = 214;
inline constexpr int AttitudeX = 270;
inline constexpr int CaptionRowsTop = 196;
inline constexpr int CaptionRowStep = 25;
inline constexpr int CaptionRowHeight = 13;
inline constexpr QPoint CaptionTopLeft{CaptionX, CaptionRowsTop};
inline constexpr QPoint CaptionBottomRight{345,
                                           CaptionRowsTop + 4 * CaptionRowStep + CaptionRowHeight};

}  // namespace artgen
