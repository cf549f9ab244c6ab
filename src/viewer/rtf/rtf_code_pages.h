#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <map>
#include <memory>

namespace pluvarin::rtf {

constexpr int kDefaultCodePage = 1252;

// The Windows code page of a font's \fcharset, or 0 when the charset means "the document's".
int codePageForCharset(int charset);

// Whether a byte starts a two-byte character in the code page.
bool isLeadByte(int codePage, unsigned char byte);

// Decodes bytes in Windows code pages; unknown code pages decode as Windows-1252.
class CodePageDecoder final {
public:
    CodePageDecoder() = default;
    Q_DISABLE_COPY_MOVE(CodePageDecoder)

    // Whether the code page can be decoded (Windows-1252 always can).
    bool isKnown(int codePage);
    void decodeAppend(int codePage, QByteArrayView bytes, QString &out);

private:
    QStringDecoder *decoderFor(int codePage);

    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;
};

} // namespace pluvarin::rtf
