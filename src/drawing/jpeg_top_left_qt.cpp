// Where the system has no libjpeg-turbo the picture is left to QImageReader.
#include "drawing/jpeg_top_left.h"

namespace pluvarin {

std::optional<QSize> jpegSize(const QByteArray &) {
    return std::nullopt;
}

std::optional<QImage> decodeJpegTopLeft(const QByteArray &, QSize) {
    return std::nullopt;
}

} // namespace pluvarin
