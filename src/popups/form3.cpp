#include "popups/form3.h"

#include "popups/media_files.h"
#include "shared/module1.h"
#include "shared/rounding.h"
#include "shared/text_decoding.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>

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

QString synonymsHeading(const QString &form) {
    return QStringLiteral("Sinónimos de «%1»").arg(form);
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

    // Over the entry, when it is a base form's: the clicked word → the form, and other forms.
    m_label1 = new QLabel(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setAccessibleName(QStringLiteral("Forma de la palabra"));
    m_label1->setTextFormat(Qt::RichText);
    m_label1->setWordWrap(true);
    m_label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label1->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_label1->setContentsMargins(4, 2, 4, 2);
    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPointSize(10);
    m_label1->setFont(labelFont);
    m_label1->hide();
    // Queued: the look-up it starts rewrites the link's own text.
    connect(m_label1, &QLabel::linkActivated, this, &Form3::Label1_LinkActivated,
            Qt::QueuedConnection);

    // In place of the entry where there is none: the synonyms, scrolled when long.
    m_text2 = new QTextBrowser(this);
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->setAccessibleName(QStringLiteral("Sinónimos"));
    m_text2->setOpenLinks(false);
    m_text2->setFrameShape(QFrame::NoFrame);
    QFont synonymsFont(QStringLiteral("Arial"));
    synonymsFont.setPointSize(11);
    m_text2->setFont(synonymsFont);
    m_text2->hide();
    connect(m_text2, &QTextBrowser::anchorClicked, this, &Form3::Text2_AnchorClicked,
            Qt::QueuedConnection);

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
    if (showWordForms())
        return;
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

bool Form3::showWordForms() {
    const LookupForms &forms = m_module1.Forms;
    const bool synonyms = !forms.SynonymsOf.isEmpty();
    const bool baseForm =
        !synonyms && !forms.ClickedWord.isEmpty() && forms.ClickedWord != m_module1.LookupWord;
    m_linkedForms.clear();
    if (synonyms) {
        const QString heading = synonymsHeading(forms.SynonymsOf);
        setWindowTitle(heading);
        QString html = QStringLiteral("<p><b>%1</b></p>").arg(heading.toHtmlEscaped());
        for (const QStringList &meaning : forms.Synonyms)
            html += QStringLiteral("<p>• %1</p>").arg(linksTo(meaning));
        // Coming back to the window keeps the place the student scrolled to.
        if (html != m_text2Html) {
            m_text2->setHtml(html);
            m_text2Html = html;
        }
    } else if (baseForm) {
        QString text = QStringLiteral("%1 → %2").arg(forms.ClickedWord.toHtmlEscaped(),
                                                     m_module1.LookupWord.toHtmlEscaped());
        if (!forms.AlsoForms.isEmpty())
            text += QStringLiteral("<br>También: ") + linksTo(forms.AlsoForms);
        m_label1->setText(text);
    }
    m_label1->setVisible(baseForm);
    m_text2->setVisible(synonyms);
    m_text1->setVisible(!synonyms);
    setFocusProxy(synonyms ? static_cast<QWidget *>(m_text2) : m_text1);
    Form_Resize();
    return synonyms;
}

// Each link names its form by its place in the list, so no text of a form
// needs to survive being a link target.
QString Form3::linksTo(const QStringList &forms) {
    QStringList links;
    for (const QString &form : forms) {
        links.append(QStringLiteral("<a href=\"%1\">%2</a>")
                         .arg(m_linkedForms.size())
                         .arg(form.toHtmlEscaped()));
        m_linkedForms.append(form);
    }
    return links.join(QLatin1String(", "));
}

void Form3::Label1_LinkActivated(const QString &link) {
    followLink(link);
}

void Form3::Text2_AnchorClicked(const QUrl &link) {
    followLink(link.toString());
}

void Form3::followLink(const QString &link) {
    bool isNumber = false;
    const qsizetype index = link.toLongLong(&isNumber);
    if (isNumber && index >= 0 && index < m_linkedForms.size() && m_lookUpForm)
        m_lookUpForm(m_linkedForms.at(index));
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
    m_text2->setGeometry(rect());
    if (!m_label1->isVisibleTo(this)) {
        m_text1->setGeometry(rect());
        return;
    }
    const int lineHeight = std::min(m_label1->heightForWidth(width()), height() / 2);
    m_label1->setGeometry(0, 0, width(), lineHeight);
    m_text1->setGeometry(0, lineHeight, width(), height() - lineHeight);
}

} // namespace pluvarin
