#include "popups/popup_windows.h"

#include "popups/form4.h"

namespace pluvarin {

namespace {

// Shows the window in front and makes it active. A window that already is the
// active one gets no activation from the platform, so its handler runs here.
template<typename Form> void bringToFrontAndActivate(Form &window) {
    const bool alreadyActive = window.isVisible() && window.isActiveWindow();
    window.show();
    window.raise();
    window.activateWindow();
    if (alreadyActive)
        window.Form_Activate();
}

// A closed window is only hidden; it counts as not open.
template<typename Form> bool isOpen(const std::unique_ptr<Form> &form) {
    return form && form->isVisible();
}

} // namespace

LookupPopupWindows::LookupPopupWindows(const QString &programFolder, const Module1 &module1,
                                       std::function<Form3Anchor()> anchor,
                                       std::function<void(const QString &)> lookUpForm)
    : m_programFolder(programFolder)
    , m_module1(module1)
    , m_anchor(std::move(anchor))
    , m_lookUpForm(std::move(lookUpForm)) {}

LookupPopupWindows::~LookupPopupWindows() = default;

void LookupPopupWindows::ShowEncyclopediaWindow() {
    if (!isOpen(m_form3)) {
        m_form3.reset();
        m_form3 = std::make_unique<Form3>(m_programFolder, m_module1, m_anchor);
        m_form3->setFormLookUp(m_lookUpForm);
        m_form3->Form_Load();
    }
    bringToFrontAndActivate(*m_form3);
}

void LookupPopupWindows::ShowPictureWindow() {
    if (!isOpen(m_form4)) {
        m_form4.reset();
        m_form4 = std::make_unique<Form4>(m_programFolder, m_module1);
        m_form4->Form_Load();
    }
    bringToFrontAndActivate(*m_form4);
}

Form3 *LookupPopupWindows::openForm3() const {
    return isOpen(m_form3) ? m_form3.get() : nullptr;
}

Form4 *LookupPopupWindows::openForm4() const {
    return isOpen(m_form4) ? m_form4.get() : nullptr;
}

} // namespace pluvarin
