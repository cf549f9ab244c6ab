#include "viewer/rtf/rtf_document_builder.h"

#include "shared/rounding.h"
#include "viewer/rtf/rtf_tables.h"

#include <QImage>
#include <QSizeF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <algorithm>

namespace pluvarin::rtf {
namespace {

// Indents beyond 22 inches only push the text out of sight.
constexpr int kMaxIndentTwips = 31680;

double indentPixels(int twips) {
    return std::clamp(twips, -kMaxIndentTwips, kMaxIndentTwips) / kTwipsPerPixel;
}

} // namespace

DocumentBuilder::DocumentBuilder(QTextDocument &document, const FontTable &fonts,
                                 const ColorTable &colors)
    : m_document(document)
    , m_fonts(fonts)
    , m_colors(colors)
    , m_cursor(&document) {
    m_runFormat = charFormat(m_runChars);
    m_cursor.setBlockCharFormat(m_runFormat);
}

void DocumentBuilder::appendDecoded(QStringView text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20) {
            if (u == u'\t')
                m_run.append(c);
        } else if (u == 0x2029) {
            m_run.append(QChar(QChar::LineSeparator));
        } else if (u == 0xFDD0 || u == 0xFDD1 || u == 0xFFFC) {
            // The document uses these for frames and objects of its own.
            m_run.append(QChar(QChar::ReplacementCharacter));
        } else {
            m_run.append(c);
        }
    }
}

void DocumentBuilder::changeChars(const CharProps &chars) {
    flush();
    m_runChars = chars;
    m_runFormat = charFormat(chars);
}

void DocumentBuilder::flush() {
    if (m_run.isEmpty())
        return;
    m_cursor.insertText(m_run, m_runFormat);
    m_run.clear();
}

void DocumentBuilder::applyBlockFormat(const ParaProps &para) {
    if (!(para == m_blockPara)) {
        m_cursor.setBlockFormat(blockFormat(para));
        m_blockPara = para;
    }
}

void DocumentBuilder::endParagraph(const ParaProps &para) {
    flush();
    applyBlockFormat(para);
    m_cursor.insertBlock(blockFormat(para), m_runFormat);
}

void DocumentBuilder::startParagraph(const ParaProps &para) {
    flush();
    if (m_cursor.block().length() > 1)
        endParagraph(para);
}

void DocumentBuilder::insertSeparator(const ParaProps &para) {
    startParagraph(para);
    QTextBlockFormat rule;
    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                     QTextLength(QTextLength::PercentageLength, 100));
    m_cursor.setBlockFormat(rule);
    m_blockPara = ParaProps{};
    m_cursor.insertBlock(blockFormat(m_blockPara), m_runFormat);
}

void DocumentBuilder::insertImage(const QImage &image, const QSizeF &size) {
    flush();
    const QUrl name(QStringLiteral("rtfimage:%1").arg(++m_imageCount));
    m_document.addResource(QTextDocument::ImageResource, name, image);
    QTextImageFormat format;
    format.merge(m_runFormat);
    format.setName(name.toString());
    format.setWidth(size.width());
    format.setHeight(size.height());
    m_cursor.insertImage(format);
}

void DocumentBuilder::finish(const ParaProps &para) {
    flush();
    applyBlockFormat(para);
    // The document's last paragraph mark ends its last paragraph; it does not start another.
    if (m_cursor.block().length() == 1 && m_cursor.blockNumber() > 0)
        m_cursor.deletePreviousChar();
}

void DocumentBuilder::tablesChanged(int defaultFont) {
    flush();
    m_defaultFont = defaultFont;
    m_runFormat = charFormat(m_runChars);
}

QTextCharFormat DocumentBuilder::charFormat(const CharProps &chars) const {
    QTextCharFormat format;
    const FontEntry *font = m_fonts.find(chars.font < 0 ? m_defaultFont : chars.font);
    // A symbol font's characters arrive mapped to Unicode; the font itself would draw
    // them as its own pictures again, so they take the document's font.
    if (font == nullptr || font->symbol != SymbolFont::None)
        font = m_fonts.find(m_defaultFont);
    if (font != nullptr && font->symbol != SymbolFont::None)
        font = nullptr;
    if (font != nullptr && !font->family.isEmpty())
        format.setFontFamilies(QStringList{font->family});
    format.setFontPointSize(chars.halfPoints / 2.0);
    if (chars.bold)
        format.setFontWeight(QFont::Bold);
    if (chars.italic)
        format.setFontItalic(true);
    if (chars.underline)
        format.setFontUnderline(true);
    if (chars.strike)
        format.setFontStrikeOut(true);
    if (chars.vertical == VerticalPosition::Super)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (chars.vertical == VerticalPosition::Sub)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (const QColor color = m_colors.at(chars.foreground); color.isValid())
        format.setForeground(color);
    if (const QColor color = m_colors.at(chars.background); color.isValid())
        format.setBackground(color);
    return format;
}

QTextBlockFormat DocumentBuilder::blockFormat(const ParaProps &para) {
    QTextBlockFormat format;
    switch (para.alignment) {
    case Alignment::Left:
        format.setAlignment(Qt::AlignLeft);
        break;
    case Alignment::Right:
        format.setAlignment(Qt::AlignRight);
        break;
    case Alignment::Center:
        format.setAlignment(Qt::AlignHCenter);
        break;
    case Alignment::Justify:
        format.setAlignment(Qt::AlignJustify);
        break;
    }
    if (para.leftIndent != 0)
        format.setLeftMargin(indentPixels(para.leftIndent));
    if (para.rightIndent != 0)
        format.setRightMargin(indentPixels(para.rightIndent));
    if (para.firstIndent != 0)
        format.setTextIndent(indentPixels(para.firstIndent));
    return format;
}

} // namespace pluvarin::rtf
