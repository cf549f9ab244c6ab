#pragma once

#include "popups/media_files.h"

#include <QString>
#include <QWidget>
#include <optional>

namespace pluvarin {

class LookupPicture;
struct Module1;

// The picture window: the picture of the last word looked up, titled with the
// word; its inner area takes the picture's size. Title, picture and size are set
// afresh whenever the window becomes active. Ownerless, and never placed by the
// program: the window manager puts it where new windows go.
class Form4 final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form4)

public:
    // Pictures over this size are not shown.
    static constexpr qint64 kMaxPictureBytes = 32 * 1024 * 1024;

    Form4(const QString &programFolder, const Module1 &module1);
    ~Form4() override;

    // Runs once, before the window is first shown.
    void Form_Load();
    // Title from the look-up word; the chosen picture when it can be read and
    // decoded; the inner area sized to the picture box.
    void ShowLookupPicture();

    // Runs whenever the window becomes the active window.
    void Form_Activate();

protected:
    bool event(QEvent *event) override;

private:
    const QString m_picturesFolder;
    const Module1 &m_module1;
    // The file whose picture the box shows, as it stood when it was decoded.
    std::optional<MediaFileStamp> m_shown;
    LookupPicture *m_picture1 = nullptr;
};

} // namespace pluvarin
