/*
 * Converts twips to pixels and rounds values with ties going to the even neighbour, the rule every
 * conversion here shares.
 */
#include "shared/rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pluvarin {

double roundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5)
        return floor + 1.0;
    if (fraction < 0.5)
        return floor;
    // At exactly .5 the even neighbour wins: 2.5 gives 2 and 3.5 gives 4; fmod keeps the sign, so
    // -2.5 floors to -3, which is odd, and gives -2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

qint64 halve(double value) {
    return static_cast<qint64>(roundHalfEven(value)) / 2;
}

int twipsToPixels(double twips) {
    // The clamp comes before the int cast, so huge twips values never overflow the cast; 300 twips
    // gives 20 pixels.
    return static_cast<int>(std::clamp(roundHalfEven(twips / kTwipsPerPixel), -1.0e9, 1.0e9));
}

QRect twipsRectToPixels(double left, double top, double width, double height) {
    const int x = twipsToPixels(left);
    const int y = twipsToPixels(top);
    // Example: left 7 and width 7 twips give edges of 0 and 1 pixel, so the width is 1, and a
    // neighbour starting at 14 twips starts at pixel 1.
    return {x, y, std::max(0, twipsToPixels(left + width) - x),
            std::max(0, twipsToPixels(top + height) - y)};
}

qint16 roundToInt16(double value) {
    const double rounded = roundHalfEven(value);
    // The rounded value is compared before any cast, so 40000 gives 32767 and -40000 gives -32768.
    if (rounded >= std::numeric_limits<qint16>::max())
        return std::numeric_limits<qint16>::max();
    if (rounded <= std::numeric_limits<qint16>::min())
        return std::numeric_limits<qint16>::min();
    return static_cast<qint16>(rounded);
}

} // namespace pluvarin
