#pragma once

#include "popups/popup_placement.h"

#include <QString>
#include <functional>
#include <memory>

namespace pluvarin {

class Form3;
class Form4;
class MediaFinder;
struct Module1;

// The two pop-up windows as the word look-up sees them. Showing a window that
// is not open loads it first; either way it shows the current look-up values,
// comes to the front (restored when minimised) and leaves the keyboard where
// it was. Closing a window that is not open does nothing.
class PopupWindows {
public:
    virtual ~PopupWindows() = default;
    virtual void ShowEncyclopediaWindow() = 0;
    virtual void ShowPictureWindow() = 0;
    virtual void CloseEncyclopediaWindow() = 0;
    virtual void ClosePictureWindow() = 0;
};

// The real windows: one Form3 and one Form4 at most, modeless and without an
// owner window. A window the student closed is made afresh at the next showing,
// with its design size, and placed again: the encyclopedia window beside the
// viewer, the picture window under it.
class LookupPopupWindows final : public PopupWindows {
    Q_DISABLE_COPY_MOVE(LookupPopupWindows)

public:
    LookupPopupWindows(MediaFinder &finder, const Module1 &module1,
                       std::function<PopupAnchor()> anchor);
    ~LookupPopupWindows() override;

    void ShowEncyclopediaWindow() override;
    void ShowPictureWindow() override;
    void CloseEncyclopediaWindow() override;
    void ClosePictureWindow() override;

    // The open windows, or null.
    Form3 *openForm3() const;
    Form4 *openForm4() const;

private:
    // Where the encyclopedia window stands, or would stand when it opened now.
    QRect encyclopediaFrame();

    MediaFinder &m_finder;
    const Module1 &m_module1;
    const std::function<PopupAnchor()> m_anchor;
    std::unique_ptr<Form3> m_form3;
    std::unique_ptr<Form4> m_form4;
};

} // namespace pluvarin
