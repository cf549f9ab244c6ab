#pragma once

#include <QByteArray>
#include <QString>

namespace pluvarin {

// Decodes a whole text file: valid UTF-8 (a byte-order mark is dropped) as UTF-8,
// anything else as Windows-1252, so old and new notes both show their accents.
QString decodeText(const QByteArray &bytes);

// Decodes bytes as Windows-1252; the five bytes it leaves undefined map to the C1 controls.
QString decodeWindows1252(QByteArrayView bytes);

} // namespace pluvarin
