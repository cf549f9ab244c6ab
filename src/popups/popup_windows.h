#pragma once

#include "popups/form3.h"

#include <QString>
#include <functional>
#include <memory>

namespace pluvarin {

class Form4;
struct Module1;

// The two pop-up windows as the word look-up sees them. Showing a window that
// is not open loads it first; either way it comes to the front and becomes the
// active window.
class PopupWindows {
public:
    virtual ~PopupWindows() = default;
    virtual void ShowEncyclopediaWindow() = 0;
    virtual void ShowPictureWindow() = 0;
};

// The real windows: one Form3 and one Form4 at most, modeless and without an
// owner window. A window the student closed is made afresh at the next showing,
// with its design size (and, for Form3, its computed place).
class LookupPopupWindows final : public PopupWindows {
    Q_DISABLE_COPY_MOVE(LookupPopupWindows)

public:
    // A link to another form of the word in the encyclopedia window runs lookUpForm.
    LookupPopupWindows(const QString &programFolder, const Module1 &module1,
                       std::function<Form3Anchor()> anchor,
                       std::function<void(const QString &)> lookUpForm = {});
    ~LookupPopupWindows() override;

    void ShowEncyclopediaWindow() override;
    void ShowPictureWindow() override;

    // The open windows, or null.
    Form3 *openForm3() const;
    Form4 *openForm4() const;

private:
    const QString m_programFolder;
    const Module1 &m_module1;
    const std::function<Form3Anchor()> m_anchor;
    const std::function<void(const QString &)> m_lookUpForm;
    std::unique_ptr<Form3> m_form3;
    std::unique_ptr<Form4> m_form4;
};

} // namespace pluvarin
