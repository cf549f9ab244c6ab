#pragma once

#include <QString>
#include <QtGlobal>

namespace pluvarin {

// The look-up values that the word picker hands to the two pop-up windows.
// One instance lives for the whole run; the windows receive it by reference.
struct Module1 {
    QString LookupWord;
    QString EncyclopediaFile;
    QString GifFile;
    QString JpgFile;
    // Stored as a number: -1 true, 0 false; only exactly -1 selects the JPEG.
    qint16 PictureIsJpg = 0;
};

inline constexpr qint16 kTrue = -1;
inline constexpr qint16 kFalse = 0;

} // namespace pluvarin
