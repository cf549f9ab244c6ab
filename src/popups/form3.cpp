#include "popups/form3.h"

#include "popups/media_files.h"
#include "shared/module1.h"
#include "shared/rounding.h"
#include "shared/text_decoding.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextDocument>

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

Form3::Form3(const QString &programFolder, const Module1 &module1,
             std::function<Form3Anchor()> anchor)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_encyclopediaFolder(mediaFolderOf(programFolder, kEncyclopediaFolder))
    , m_module1(module1)
    , m_anchor(std::move(anchor)) {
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
    // No scroll bars: long lines wrap at the box's width, the rest is reached with the caret keys.
    m_text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setFocusProxy(m_text1);

    resize(twipsToPixels(kInnerWidthTwips), twipsToPixels(kInnerHeightTwips));
}

Form3::~Form3() = default;

void Form3::Form_Load() {
    LoadEncyclopediaEntry();
    // The native window gives the frame's width where the platform knows it before showing.
    winId();
    placeBesideViewer();
    m_placeAgainOnActivate = true;
}

void Form3::LoadEncyclopediaEntry() {
    setWindowTitle(m_module1.LookupWord);
    // A missing, unreadable or oversized entry leaves the text as it was. The
    // entry already shown, from the same unchanged file and not typed over, stays.
    const std::optional<MediaFileStamp> stamp =
        mediaFileStamp(m_module1.EncyclopediaFile, m_encyclopediaFolder);
    if (!stamp || (stamp == m_shown && !m_text1->document()->isModified()))
        return;
    if (const std::optional<QByteArray> bytes =
            readMediaFile(m_module1.EncyclopediaFile, m_encyclopediaFolder, kMaxEntryBytes)) {
        m_text1->setPlainText(withLineFeeds(decodeText(*bytes)));
        m_text1->document()->setModified(false);
        m_shown = stamp;
    }
}

void Form3::placeBesideViewer() {
    const Form3Anchor anchor = m_anchor();
    m_placedOuterWidth = frameGeometry().width();
    const float outerWidthTwips = static_cast<float>(m_placedOuterWidth * kTwipsPerPixel);
    const float left = anchor.RichTextBox1Left + anchor.RichTextBox1Width - outerWidthTwips;
    // Main-window positions serve unchanged as the screen position.
    move(twipsToPixels(left), twipsToPixels(anchor.Image1Top));
}

bool Form3::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

void Form3::Form_Activate() {
    if (m_placeAgainOnActivate) {
        m_placeAgainOnActivate = false;
        if (frameGeometry().width() != m_placedOuterWidth)
            placeBesideViewer();
    }
    LoadEncyclopediaEntry();
}

void Form3::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void Form3::Form_Resize() {
    m_text1->setGeometry(rect());
}

} // namespace pluvarin
