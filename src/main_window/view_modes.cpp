/*
 * Pure helpers for the reading area. They cycle the view mode and the type size, step the size
 * within its limits, and work out where each view mode puts the two viewers. The placement is
 * computed from the full viewer size recorded at start-up; the caller applies the result.
 */
#include "main_window/view_modes.h"

#include "shared/rounding.h"

#include <algorithm>

namespace pluvarin {

namespace {

// Each viewer gives up this much on the side that faces the other.
constexpr float kHalfGap = 100;

} // namespace

quint8 nextViewMode(quint8 mode) {
    const int next = mode + 1;
    // Mode 2 is followed by 0.
    return next == 3 ? kSingleView : quint8(next);
}

ViewModePlacement viewModePlacement(quint8 mode, float viewerHeight, qint32 viewerWidth,
                                    const ControlTwips &first, const ControlTwips &second) {
    // The copies of the current places mean any field left unset below keeps its value; side by
    // side leaves visibility unset.
    ViewModePlacement placement{first, second, std::nullopt, false};
    ControlTwips &upper = placement.RichTextBox1;
    ControlTwips &lower = placement.RichTextBox2;
    switch (mode) {
    case kStackedView: {
        const auto halfHeight = float(halve(viewerHeight));
        // Each half loses 100 twips, so the first viewer ends 200 twips above the second's top.
        upper.Height = halfHeight - kHalfGap;
        lower.Height = halfHeight - kHalfGap;
        upper.Width = viewerWidth;
        lower.Width = viewerWidth;
        lower.Top = upper.Top + halfHeight + kHalfGap;
        lower.Left = upper.Left;
        placement.reloadSecondViewer = true;
        placement.secondViewerVisible = true;
        break;
    }
    case kSideBySideView: {
        // With width 9001, halfWidth is 4500; each viewer is 4400 wide and the second starts 4600
        // to the right, leaving a 200-twip gap.
        const auto halfWidth = float(viewerWidth / 2);
        upper.Height = viewerHeight;
        lower.Height = viewerHeight;
        upper.Width = halfWidth - kHalfGap;
        lower.Width = halfWidth - kHalfGap;
        lower.Top = upper.Top;
        lower.Left = upper.Left + halfWidth + kHalfGap;
        break;
    }
    default:
        placement.secondViewerVisible = false;
        upper.Height = viewerHeight;
        upper.Width = viewerWidth;
        break;
    }
    return placement;
}

qint16 nextTypeSize(qint16 points) {
    const int next = points + 2;
    // 30 plus 2 gives 32, which wraps to 10.
    return next == 32 ? qint16(10) : qint16(next);
}

qint16 largerTypeSize(qint16 points) {
    // The step is clamped, so 30 stays 30 here and 10 stays 10 in smallerTypeSize.
    return std::clamp<qint16>(qint16(points + 2), kSmallestTypeSize, kLargestTypeSize);
}

qint16 smallerTypeSize(qint16 points) {
    return std::clamp<qint16>(qint16(points - 2), kSmallestTypeSize, kLargestTypeSize);
}

QString typeSizeToolTip(qint16 points) {
    return QStringLiteral("Tamaño de letra: %1 puntos (Ctrl++ más grande, Ctrl+- más pequeño, "
                          "Ctrl+0 vuelve a 12)")
        .arg(points);
}

} // namespace pluvarin
