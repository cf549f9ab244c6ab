#include "popups/form3.h"

#include "platform/file_system.h"
#include "popups/word_media.h"
#include "shared/module1.h"
#include "shared/rounding.h"
#include "shared/text_decoding.h"

#include <QPlainTextEdit>

namespace pluvarin {

namespace {

// The window's inner area at design time, in twips.
constexpr double kInnerWidthTwips = 3030;
constexpr double kInnerHeightTwips = 2895;

// The text box breaks lines at CR LF; a lone CR breaks one too.
QString withLineFeeds(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

Form3::Form3(MediaFinder &finder, const Module1 &module1)
    : m_finder(finder)
    , m_module1(module1) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Form3"));

    m_text1 = new QPlainTextEdit(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setAccessibleName(QStringLiteral("Artículo"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    font.setBold(true);
    m_text1->setFont(font);
    QPalette palette = m_text1->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 192));
    m_text1->setPalette(palette);
    m_text1->setFrameShape(QFrame::NoFrame);
    // Read, selected and copied, never typed over; long lines wrap at the box's
    // width and a long entry scrolls.
    m_text1->setReadOnly(true);
    m_text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setFocusProxy(m_text1);

    resize(designSize());
}

Form3::~Form3() = default;

QSize Form3::designSize() {
    return {twipsToPixels(kInnerWidthTwips), twipsToPixels(kInnerHeightTwips)};
}

void Form3::Form_Load() {
    LoadEncyclopediaEntry();
}

void Form3::LoadEncyclopediaEntry() {
    setWindowTitle(m_module1.LookupWord);
    const std::optional<QString> stored = m_finder.storedPath(m_module1.EncyclopediaFile);
    const std::optional<MediaFileStamp> stamp = stored ? mediaFileStamp(*stored) : std::nullopt;
    // The entry already shown, from the same unchanged file, stays as it is.
    if (stamp && stamp == m_shown)
        return;
    const std::optional<QByteArray> bytes =
        stamp ? readWholeFile(stamp->storedPath, kMaxEntryBytes) : std::nullopt;
    m_text1->setPlainText(bytes ? withLineFeeds(decodeText(*bytes)) : QString());
    m_shown = bytes ? stamp : std::nullopt;
}

void Form3::Form_Activate() {
    LoadEncyclopediaEntry();
}

void Form3::resizeEvent(QResizeEvent *event) {
    PopupWindow::resizeEvent(event);
    Form_Resize();
}

void Form3::Form_Resize() {
    m_text1->setGeometry(rect());
}

} // namespace pluvarin
