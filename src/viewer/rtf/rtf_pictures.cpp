#include "viewer/rtf/rtf_pictures.h"

#include "shared/rounding.h"
#include "viewer/rtf/rtf_characters.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>

namespace pluvarin::rtf {
namespace {

// Decoded pictures are bounded too, one by one and all together: a few bytes of PNG or
// JPEG can claim a huge image. 64 MiB and 256 MiB at four bytes per pixel.
constexpr qint64 kMaxDecodedPixels = qint64{16} << 20;
constexpr qint64 kMaxAllDecodedPixels = qint64{64} << 20;
constexpr int kMaxFailures = 32;

} // namespace

void PictureCollector::start() {
    m_data.clear();
    m_kind = PictureKind::Unknown;
    m_highNibble = -1;
    m_overBudget = false;
    m_goalWidth = m_goalHeight = 0;
    m_scaleX = m_scaleY = 100;
}

bool PictureCollector::reserve(qsizetype bytes) {
    if (m_overBudget || m_kind == PictureKind::Unknown || m_attempts >= kMaxPictures)
        return false;
    if (m_data.size() + bytes > kMaxPictureBytes || m_totalBytes + bytes > kMaxAllPictureBytes) {
        m_overBudget = true;
        m_data.clear();
        m_data.squeeze();
        return false;
    }
    m_totalBytes += bytes;
    return true;
}

void PictureCollector::appendHex(QByteArrayView text) {
    if (!reserve((text.size() + 1) / 2))
        return;
    for (const char c : text) {
        const int value = hexDigit(c);
        if (value < 0)
            continue;
        if (m_highNibble < 0) {
            m_highNibble = value;
        } else {
            m_data.append(static_cast<char>((m_highNibble << 4) | value));
            m_highNibble = -1;
        }
    }
}

void PictureCollector::appendBinary(QByteArrayView bytes) {
    if (reserve(bytes.size()))
        m_data.append(bytes);
}

QImage PictureCollector::finish() {
    QImage image;
    const QByteArrayView signature = m_kind == PictureKind::Png
                                         ? QByteArrayView("\x89PNG\r\n\x1a\n")
                                         : QByteArrayView("\xFF\xD8\xFF");
    // Data that is not a picture, or one broken picture too many, is not handed to the
    // decoders: each failure costs a warning in the log.
    if (!m_overBudget && m_kind != PictureKind::Unknown && m_data.startsWith(signature) &&
        m_failures < kMaxFailures && m_attempts < kMaxPictures) {
        ++m_attempts;
        QBuffer buffer(&m_data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, m_kind == PictureKind::Png ? "png" : "jpeg");
        const QSize size = reader.size();
        const qint64 pixels = size.isValid() ? qint64{size.width()} * size.height() : 0;
        if (pixels > 0 && pixels <= kMaxDecodedPixels &&
            m_decodedPixels + pixels <= kMaxAllDecodedPixels) {
            m_decodedPixels += pixels;
            image = reader.read();
        }
        if (image.isNull())
            ++m_failures;
    }
    m_data.clear();
    m_kind = PictureKind::Unknown;
    return image;
}

QSizeF PictureCollector::displaySize(const QImage &image) const {
    double width = m_goalWidth > 0 ? m_goalWidth / kTwipsPerPixel : image.width();
    double height = m_goalHeight > 0 ? m_goalHeight / kTwipsPerPixel : image.height();
    width *= std::clamp(m_scaleX, 1, 1000) / 100.0;
    height *= std::clamp(m_scaleY, 1, 1000) / 100.0;
    // A picture never needs to be larger than a big screen.
    return {std::clamp(width, 1.0, 8192.0), std::clamp(height, 1.0, 8192.0)};
}

} // namespace pluvarin::rtf
