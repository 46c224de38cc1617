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

// Where the program writes the race captions and attitude words; kept dark and calm.
inline constexpr QPoint CaptionTopLeft{214, 196};
inline constexpr QPoint CaptionBottomRight{345, 309};

}  // namespace artgen
