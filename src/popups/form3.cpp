#include "popups/form3.h"

#include "platform/file_system.h"
#include "popups/word_media.h"
#include "shared/module1.h"
#include "shared/rounding.h"
#include "shared/text_decoding.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBrowser>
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

Form3::Form3(MediaFinder &finder, const Module1 &module1)
    : m_finder(finder)
    , m_module1(module1) {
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
    if (showWordForms())
        return;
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

void Form3::Form_Activate() {
    LoadEncyclopediaEntry();
}

void Form3::resizeEvent(QResizeEvent *event) {
    PopupWindow::resizeEvent(event);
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
