/*
 * Maps RTF charset numbers to code pages, tells which bytes begin a two-byte character, and
 * appends text decoded from bytes in a given code page. CodePageDecoder finds a code page by
 * binary search in kAcceptedCodePages and builds its QStringDecoder only on first request. It
 * keeps that decoder, or the fact that none could be built, for every later call. The default code
 * page, and any code page without a decoder, are decoded through decodeWindows1252.
 */
#include "viewer/rtf/rtf_code_pages.h"

#include "shared/text_decoding.h"

#include <algorithm>

namespace pluvarin::rtf {

// Turns a font's charset number into a code page, or 0 to keep the document's code page; for
// example, 204 gives 1251.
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

// Only 932, 936, 949, 950 and 1361 have lead bytes. For 932, byte 0x82 is one and 0xA0 is not,
// because 0xA0 falls between the two ranges.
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

namespace {

// The name Qt knows an accepted code page by: nullptr for windows-N, "" for cpN.
const char *decoderName(int codePage) {
    switch (codePage) {
    case 720:
        return "ibm-720";
    case 874:
    case 1250:
    case 1251:
    case 1253:
    case 1254:
    case 1255:
    case 1256:
    case 1257:
    case 1258:
        return nullptr; // windows-N
    case 932:
        return "windows-31j";
    case 936:
        return "windows-936";
    case 949:
        return "windows-949";
    case 950:
        return "windows-950";
    case 10000:
        return "macintosh";
    case 10006:
        return "x-mac-greek";
    case 10007:
        return "x-mac-cyrillic";
    case 10029:
        return "x-mac-centraleurope";
    case 10081:
        return "x-mac-turkish";
    case 20866:
        return "KOI8-R";
    case 21866:
        return "KOI8-U";
    case 28591:
        return "ISO-8859-1";
    case 28592:
        return "ISO-8859-2";
    case 28593:
        return "ISO-8859-3";
    case 28594:
        return "ISO-8859-4";
    case 28595:
        return "ISO-8859-5";
    case 28596:
        return "ISO-8859-6";
    case 28597:
        return "ISO-8859-7";
    case 28598:
        return "ISO-8859-8";
    case 28599:
        return "ISO-8859-9";
    case 28603:
        return "ISO-8859-13";
    case 28605:
        return "ISO-8859-15";
    case 51932:
        return "EUC-JP";
    case 51949:
        return "EUC-KR";
    case 65001:
        return "UTF-8";
    default:
        return ""; // the DOS code pages
    }
}

} // namespace

QStringDecoder *CodePageDecoder::decoderFor(int codePage) {
    // lower_bound needs kAcceptedCodePages sorted in ascending order. A code page that is not in
    // it gets nullptr without any decoder being tried.
    const auto it =
        std::lower_bound(kAcceptedCodePages.begin(), kAcceptedCodePages.end(), codePage);
    if (it == kAcceptedCodePages.end() || *it != codePage)
        return nullptr;
    const auto index = static_cast<std::size_t>(it - kAcceptedCodePages.begin());
    // m_tried ensures each name is tried only once, so a failed lookup is not repeated on later
    // calls.
    if (!m_tried[index]) {
        m_tried[index] = true;
        const char *known = decoderName(codePage);
        // For example, 1251 gives "windows-1251", 437 gives "cp437" and 932 gives "windows-31j".
        const QByteArray name = known == nullptr ? "windows-" + QByteArray::number(codePage)
                                : *known == 0    ? "cp" + QByteArray::number(codePage)
                                                 : QByteArray(known);
        // Stateless makes each decode call independent, so a byte sequence cut between calls is
        // not joined with the next call's bytes.
        auto decoder =
            std::make_unique<QStringDecoder>(name.constData(), QStringDecoder::Flag::Stateless);
        // A name Qt does not support leaves the slot empty, so this and later calls return
        // nullptr.
        if (decoder->isValid())
            m_decoders[index] = std::move(decoder);
    }
    return m_decoders[index].get();
}

bool CodePageDecoder::isKnown(int codePage) {
    // The default code page counts as known without a decoder, because decodeAppend handles it
    // itself.
    return codePage == kDefaultCodePage || decoderFor(codePage) != nullptr;
}

void CodePageDecoder::decodeAppend(int codePage, QByteArrayView bytes, QString &out) {
    // Both the default code page and a failed lookup fall back to Windows-1252 decoding, so some
    // text is always appended.
    QStringDecoder *decoder = codePage == kDefaultCodePage ? nullptr : decoderFor(codePage);
    if (decoder == nullptr)
        out += decodeWindows1252(bytes);
    else
        out += decoder->decode(bytes);
}

} // namespace pluvarin::rtf
