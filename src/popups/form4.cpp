#include "popups/form4.h"

#include "popups/lookup_picture.h"
#include "popups/media_files.h"
#include "shared/module1.h"
#include "shared/rounding.h"

#include <QEvent>

namespace pluvarin {

namespace {

// Design sizes in twips: the window's inner area and the empty picture box.
constexpr double kInnerWidthTwips = 4455;
constexpr double kInnerHeightTwips = 3750;
constexpr double kPictureWidthTwips = 2055;
constexpr double kPictureHeightTwips = 1815;

} // namespace

Form4::Form4(const QString &programFolder, const Module1 &module1)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_picturesFolder(mediaFolderOf(programFolder, kPicturesFolder))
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
    // A missing, oversized or undecodable picture leaves the box as it was; the
    // picture it already shows, from the same unchanged file, is not decoded again.
    const std::optional<MediaFileStamp> stamp = mediaFileStamp(file, m_picturesFolder);
    if (stamp && stamp != m_shown) {
        const std::optional<QByteArray> bytes =
            readMediaFile(file, m_picturesFolder, kMaxPictureBytes);
        if (bytes && m_picture1->SetPictureFromData(*bytes))
            m_shown = stamp;
    }
    // The inner area takes the box's size, so the frame never hides part of the picture.
    resize(m_picture1->size());
}

bool Form4::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

void Form4::Form_Activate() {
    ShowLookupPicture();
}

} // namespace pluvarin
