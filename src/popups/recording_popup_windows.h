/*
 * A test double for the pop-ups: each of the four calls appends one Shown entry holding which call
 * it was and a copy of the Module1 values at that moment, so a test can check both the order of
 * the calls and what the look-up had written before each one.
 */
#pragma once

#include "popups/popup_windows.h"
#include "shared/module1.h"

#include <QList>

namespace pluvarin {

// Test double: records each showing and closing with the look-up values of that moment.
class RecordingPopupWindows final : public PopupWindows {
public:
    enum class Window { Encyclopedia, Picture, CloseEncyclopedia, ClosePicture };
    struct Shown {
        Window window;
        Module1 values;
    };

    explicit RecordingPopupWindows(const Module1 &module1)
        : m_module1(module1) {}

    void ShowEncyclopediaWindow() override { m_shown.append({Window::Encyclopedia, m_module1}); }
    void ShowPictureWindow() override { m_shown.append({Window::Picture, m_module1}); }
    void CloseEncyclopediaWindow() override {
        m_shown.append({Window::CloseEncyclopedia, m_module1});
    }
    void ClosePictureWindow() override { m_shown.append({Window::ClosePicture, m_module1}); }
    const QList<Shown> &shown() const { return m_shown; }
    void clear() { m_shown.clear(); }

private:
    // Held by reference, so each entry copies whatever has been written by the time of the call;
    // the Module1 must outlive this object.
    const Module1 &m_module1;
    QList<Shown> m_shown;
};

} // namespace pluvarin
