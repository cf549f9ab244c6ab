#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <optional>

namespace pluvarin {

// The media folders beside the program, one file per word.
inline constexpr QLatin1String kEncyclopediaFolder{"enciclopedia"};
inline constexpr QLatin1String kPicturesFolder{"imagenes"};
inline constexpr QLatin1String kSoundsFolder{"sonidospalabras"};
inline constexpr QLatin1String kEncyclopediaExtension{".txt"};
inline constexpr QLatin1String kGifExtension{".gif"};
inline constexpr QLatin1String kJpgExtension{".jpg"};
inline constexpr QLatin1String kSoundExtension{".wav"};

// The files a word may have: the media folder, the word and its extension,
// joined as plain text.
struct MediaPaths {
    QString encyclopedia;
    QString gif;
    QString jpg;
    QString sound;
    friend bool operator==(const MediaPaths &, const MediaPaths &) = default;
};

// A folder (the library's or the program's) joined with a media folder's name.
QString mediaFolderOf(const QString &folder, QLatin1String name);

// False for a word that could lead a path out of its media folder or that the
// directory query would read as a pattern: one holding a path separator ('/'
// or '\'), "..", a wildcard or a NUL character. Such a word is never looked up.
bool canNameMediaFile(QStringView word);

// True when the path is the media folder joined with one file name, no folder
// part, "." or "..": the only files the pop-up windows open.
bool isFileInMediaFolder(const QString &path, const QString &mediaFolder);

// A media file as it stood when it was looked at: the pop-up windows read a
// file again only when this changed, so activating a window does not decode
// the same picture twice.
struct MediaFileStamp {
    QString storedPath;
    qint64 size = -1;
    qint64 modifiedMs = 0;
    friend bool operator==(const MediaFileStamp &, const MediaFileStamp &) = default;
};

// The stamp of a file named as stored on disk; nothing when it is no ordinary file.
std::optional<MediaFileStamp> mediaFileStamp(const QString &storedPath);

} // namespace pluvarin
