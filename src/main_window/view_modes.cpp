#include "main_window/view_modes.h"

#include "shared/rounding.h"

namespace pluvarin {

namespace {

// Each viewer gives up this much on the side that faces the other.
constexpr float kHalfGap = 100;

} // namespace

quint8 nextViewMode(quint8 mode) {
    const int next = mode + 1;
    return next == 3 ? kSingleView : quint8(next);
}

ViewModePlacement viewModePlacement(quint8 mode, float viewerHeight, qint16 viewerWidth,
                                    const ControlTwips &first, const ControlTwips &second) {
    ViewModePlacement placement{first, second, std::nullopt, false};
    ControlTwips &upper = placement.RichTextBox1;
    ControlTwips &lower = placement.RichTextBox2;
    switch (mode) {
    case kStackedView: {
        const auto halfHeight = float(halve(viewerHeight));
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
    return next == 32 ? qint16(10) : qint16(next);
}

} // namespace pluvarin
