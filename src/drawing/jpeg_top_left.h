#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <optional>

namespace pluvarin {

// The natural size of a JPEG picture from its header; nothing when the bytes
// are not a JPEG this decoder takes (see decodeJpegTopLeft).
std::optional<QSize> jpegSize(const QByteArray &bytes);

// The top-left part of a JPEG picture, `size` at most, pixel for pixel what a
// full decode shows there. libjpeg decodes whole rows, so only the rows above
// the part's bottom are decoded, and of those only the columns up to a little
// beyond its right edge (the margin keeps the smoothing of the colour at the
// edge as in the full picture). Nothing for bytes that are not a JPEG, for
// CMYK pictures, for damage that libjpeg cannot get past, or where the system
// has no libjpeg-turbo; the caller then decodes through QImageReader.
std::optional<QImage> decodeJpegTopLeft(const QByteArray &bytes, QSize size);

} // namespace pluvarin
