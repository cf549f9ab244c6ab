#pragma once

#include <QRect>
#include <QtGlobal>

namespace pluvarin {

// Rounds to the nearest whole number, a value exactly halfway going to the even neighbour.
double roundHalfEven(double value);

// The halving rule "X \ 2": round half to even, then divide by 2 dropping the remainder
// (toward zero). 575 -> 287, 575.5 -> 288, 574.5 -> 287, -7 -> -3.
qint64 halve(double value);

// Window and control lengths are kept in twips; the screen shows 15 of them a pixel.
inline constexpr double kTwipsPerPixel = 15.0;

// Twips to whole pixels, rounded half to even and held well inside int, so that no
// length, however odd, overflows the conversion.
int twipsToPixels(double twips);

// A rectangle in twips as whole pixels. The edges are converted and the size is the
// distance between them (never negative), so that rectangles that meet in twips
// meet in pixels, with no gap or overlap of a pixel.
QRect twipsRectToPixels(double left, double top, double width, double height);

// Rounds half to even into a signed 16-bit value; values past the range are held at its ends.
qint16 roundToInt16(double value);

} // namespace pluvarin
