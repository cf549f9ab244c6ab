/*
 * Owns the two look-up pop-ups, building each one on demand and reusing it while it stays visible.
 * Showing a window that is hidden or was never made builds a fresh form, runs Form_Load and gives
 * PlaceOnOpen a rule that asks m_anchor for the anchor only when the rule runs. Showing a window
 * that is already open only reloads its content. The picture window's rule reads the encyclopedia
 * window's frame, actual or predicted, so the two windows are placed in relation to each other.
 */
#include "popups/popup_windows.h"

#include "popups/form3.h"
#include "popups/form4.h"

namespace pluvarin {

namespace {

// A closed window is only hidden; it counts as not open.
template<typename Form> bool isOpen(const std::unique_ptr<Form> &form) {
    // A null pointer and a hidden form both count as closed, so callers never need to tell a
    // never-made window from one the student closed.
    return form && form->isVisible();
}

} // namespace

LookupPopupWindows::LookupPopupWindows(MediaFinder &finder, const Module1 &module1,
                                       std::function<PopupAnchor()> anchor)
    : m_finder(finder)
    , m_module1(module1)
    , m_anchor(std::move(anchor)) {}

LookupPopupWindows::~LookupPopupWindows() = default;

void LookupPopupWindows::ShowEncyclopediaWindow() {
    if (!isOpen(m_form3)) {
        // Destroys the hidden old form before the new one is built, so no more than one Form3
        // exists at any moment.
        m_form3.reset();
        m_form3 = std::make_unique<Form3>(m_finder, m_module1);
        m_form3->Form_Load();
        // The rule runs later inside PlaceOnOpen, so it reads m_anchor at placing time; the
        // captured this owns the form and therefore outlives the stored rule.
        m_form3->PlaceOnOpen(
            [this](QSize frame) { return encyclopediaWindowPlace(m_anchor(), frame); });
    } else {
        // An open window keeps its place and size; only its content follows the new look-up.
        m_form3->LoadEncyclopediaEntry();
    }
    m_form3->ShowInFront();
}

void LookupPopupWindows::ShowPictureWindow() {
    if (!isOpen(m_form4)) {
        m_form4.reset();
        m_form4 = std::make_unique<Form4>(m_finder, m_module1);
        m_form4->Form_Load();
        m_form4->PlaceOnOpen([this](QSize frame) {
            // The encyclopedia frame is asked for when the rule runs, so the picture window goes
            // under that window as it stands then, or as it would stand.
            return pictureWindowPlace(m_anchor(), encyclopediaFrame(), frame);
        });
    } else {
        m_form4->ShowLookupPicture();
    }
    m_form4->ShowInFront();
}

void LookupPopupWindows::CloseEncyclopediaWindow() {
    if (isOpen(m_form3))
        m_form3->close();
}

void LookupPopupWindows::ClosePictureWindow() {
    if (isOpen(m_form4))
        m_form4->close();
}

QRect LookupPopupWindows::encyclopediaFrame() {
    if (isOpen(m_form3))
        return m_form3->frameGeometry();
    // Where a freshly opened one would go, with its design size in a frame like the picture
    // window's.
    QSize frame = Form3::designSize();
    // Adds Form4's frame margins, its expected frame size minus its inner size, so the prediction
    // includes real decorations once a picture window exists; without one, the bare design size is
    // placed.
    if (m_form4)
        frame += m_form4->expectedFrameGeometry().size() - m_form4->size();
    return encyclopediaWindowPlace(m_anchor(), frame);
}

// The pointer stays valid only while the form is kept; showing a closed window again replaces it.
Form3 *LookupPopupWindows::openForm3() const {
    return isOpen(m_form3) ? m_form3.get() : nullptr;
}

Form4 *LookupPopupWindows::openForm4() const {
    return isOpen(m_form4) ? m_form4.get() : nullptr;
}

} // namespace pluvarin
