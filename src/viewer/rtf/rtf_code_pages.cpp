#include "viewer/rtf/rtf_code_pages.h"

#include "shared/text_decoding.h"

#include <array>

namespace pluvarin::rtf {

int codePageForCharset(int charset) {
    switch (charset) {
    case 0:
        return 1252;
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 130:
        return 1361;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    case 255:
        return 850;
    default:
        // 1 (default), 2 (symbol) and anything unknown follow the document.
        return 0;
    }
}

bool isLeadByte(int codePage, unsigned char byte) {
    switch (codePage) {
    case 932:
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 936:
    case 949:
    case 950:
    case 1361:
        return byte >= 0x81 && byte <= 0xFE;
    default:
        return false;
    }
}

QStringDecoder *CodePageDecoder::decoderFor(int codePage) {
    auto it = m_decoders.find(codePage);
    if (it != m_decoders.end())
        return it->second.get();
    std::unique_ptr<QStringDecoder> decoder;
    if (codePage > 0 && codePage != kDefaultCodePage) {
        const QByteArray number = QByteArray::number(codePage);
        const std::array<QByteArray, 4> names = {
            codePage == 10000 ? QByteArray("macintosh") : QByteArray("windows-" + number),
            "cp" + number, "ibm-" + number, "x-windows-" + number};
        for (const QByteArray &name : names) {
            auto candidate =
                std::make_unique<QStringDecoder>(name.constData(), QStringDecoder::Flag::Stateless);
            if (candidate->isValid()) {
                decoder = std::move(candidate);
                break;
            }
        }
    }
    // A null entry remembers that the code page falls back to Windows-1252.
    return m_decoders.emplace(codePage, std::move(decoder)).first->second.get();
}

bool CodePageDecoder::isKnown(int codePage) {
    return codePage == kDefaultCodePage || decoderFor(codePage) != nullptr;
}

void CodePageDecoder::decodeAppend(int codePage, QByteArrayView bytes, QString &out) {
    QStringDecoder *decoder = codePage == kDefaultCodePage ? nullptr : decoderFor(codePage);
    if (decoder == nullptr)
        out += decodeWindows1252(bytes);
    else
        out += decoder->decode(bytes);
}

} // namespace pluvarin::rtf
