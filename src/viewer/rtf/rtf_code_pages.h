#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <array>
#include <memory>

namespace pluvarin::rtf {

constexpr int kDefaultCodePage = 1252;

// The Windows code page of a font's \fcharset, or 0 when the charset means "the document's".
int codePageForCharset(int charset);

// Whether a byte starts a two-byte character in the code page.
bool isLeadByte(int codePage, unsigned char byte);

// The code pages the reader decodes besides Windows-1252, in increasing order.
inline constexpr std::array kAcceptedCodePages = {
    437,   720,   737,   775,   850,   852,   855,   857,   858,   860,   861,   862,   863,
    864,   865,   866,   869,   874,   932,   936,   949,   950,   1250,  1251,  1253,  1254,
    1255,  1256,  1257,  1258,  10000, 10006, 10007, 10029, 10081, 20866, 21866, 28591, 28592,
    28593, 28594, 28595, 28596, 28597, 28598, 28599, 28603, 28605, 51932, 51949, 65001};

// Decodes bytes in the accepted code pages; any other decodes as Windows-1252. The list is
// fixed so that a file naming a million different code pages costs no more than one.
class CodePageDecoder final {
public:
    CodePageDecoder() = default;
    Q_DISABLE_COPY_MOVE(CodePageDecoder)

    // Whether the code page is decoded as itself (Windows-1252 always is).
    bool isKnown(int codePage);
    void decodeAppend(int codePage, QByteArrayView bytes, QString &out);

private:
    QStringDecoder *decoderFor(int codePage);

    std::array<std::unique_ptr<QStringDecoder>, kAcceptedCodePages.size()> m_decoders;
    std::array<bool, kAcceptedCodePages.size()> m_tried = {};
};

} // namespace pluvarin::rtf
