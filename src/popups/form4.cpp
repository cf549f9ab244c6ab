#include "popups/form4.h"

#include "platform/file_system.h"
#include "popups/lookup_picture.h"
#include "popups/word_media.h"
#include "shared/module1.h"
#include "shared/rounding.h"

#include <QCloseEvent>
#include <QScreen>
#include <QWindow>

namespace pluvarin {

namespace {

// Design sizes in twips: the window's inner area and the empty picture box.
constexpr double kInnerWidthTwips = 4455;
constexpr double kInnerHeightTwips = 3750;
constexpr double kPictureWidthTwips = 2055;
constexpr double kPictureHeightTwips = 1815;

} // namespace

Form4::Form4(MediaFinder &finder, const Module1 &module1)
    : m_finder(finder)
    , m_module1(module1) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Form4"));
    m_picture1 = new LookupPicture(
        QSize(twipsToPixels(kPictureWidthTwips), twipsToPixels(kPictureHeightTwips)), this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setAccessibleName(QStringLiteral("Imagen"));
    setFocusProxy(m_picture1);
    resize(twipsToPixels(kInnerWidthTwips), twipsToPixels(kInnerHeightTwips));
}

Form4::~Form4() = default;

void Form4::Form_Load() {
    ShowLookupPicture();
}

void Form4::ShowLookupPicture() {
    setWindowTitle(m_module1.LookupWord);
    const QString &file = m_module1.PictureIsJpg == kTrue ? m_module1.JpgFile : m_module1.GifFile;
    const std::optional<QString> stored = m_finder.storedPath(file);
    const std::optional<MediaFileStamp> stamp = stored ? mediaFileStamp(*stored) : std::nullopt;
    // The picture already shown, from the same unchanged file, is not decoded again.
    if (!stamp || stamp != m_shown) {
        // A picture larger than the screen's area for windows is shown scaled down to fit it.
        const QScreen *shownOn = screen();
        const QMargins frame =
            windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
        const QSize fit = shownOn != nullptr
                              ? shownOn->availableSize().shrunkBy(frame).expandedTo(QSize(1, 1))
                              : QSize();
        const std::optional<QByteArray> bytes =
            stamp ? readWholeFile(stamp->storedPath, kMaxPictureBytes) : std::nullopt;
        if (bytes && m_picture1->SetPictureFromData(*bytes, fit)) {
            m_shown = stamp;
        } else {
            m_picture1->ClearPicture();
            m_shown.reset();
        }
    }
    // The inner area takes the box's size, so the frame never hides part of the picture.
    resize(m_picture1->size());
    KeepInsideScreen();
}

void Form4::Form_Activate() {
    ShowLookupPicture();
}

void Form4::closeEvent(QCloseEvent *event) {
    // A closed window plays nothing.
    m_picture1->ClearPicture();
    m_shown.reset();
    PopupWindow::closeEvent(event);
}

} // namespace pluvarin
