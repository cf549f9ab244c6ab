#pragma once

#include "main_window/main_window_layout.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace pluvarin {

// The three arrangements of the reading area: one viewer, the second viewer
// under the first, the second viewer beside the first.
inline constexpr quint8 kSingleView = 0;
inline constexpr quint8 kStackedView = 1;
inline constexpr quint8 kSideBySideView = 2;

// The mode after the given one: 0, 1, 2, then 0 again.
quint8 nextViewMode(quint8 mode);

// Where a mode puts the two viewers, in twips.
struct ViewModePlacement {
    ControlTwips RichTextBox1;
    ControlTwips RichTextBox2;
    // Whether the second viewer is shown or hidden; unset leaves it as it is.
    std::optional<bool> secondViewerVisible;
    // Whether the note on show is loaded again into the second viewer.
    bool reloadSecondViewer = false;
};

// The placement of the two viewers in a mode, from their current places and the
// full size of the first viewer recorded at start-up. The first viewer keeps its
// top and left; 200 twips separate the two viewers. The half height is the
// height halved by the halving rule, the half width the width divided by 2 with
// the remainder dropped. A single view leaves the second viewer's place alone.
ViewModePlacement viewModePlacement(quint8 mode, float viewerHeight, qint32 viewerWidth,
                                    const ControlTwips &first, const ControlTwips &second);

// The type sizes: even, from 10 to 30 points; 12 at start.
inline constexpr qint16 kSmallestTypeSize = 10;
inline constexpr qint16 kLargestTypeSize = 30;
inline constexpr qint16 kStartTypeSize = 12;

// The type size after the given one: two points larger, and 10 after 30.
qint16 nextTypeSize(qint16 points);
// One step larger or smaller through the same sizes, stopping at either end.
qint16 largerTypeSize(qint16 points);
qint16 smallerTypeSize(qint16 points);
// The type-size button's tooltip: what it does, the size now and the keys.
QString typeSizeToolTip(qint16 points);

} // namespace pluvarin
