#pragma once

#include "popups/media_files.h"
#include "popups/popup_window.h"

#include <QString>
#include <optional>

namespace pluvarin {

class LookupPicture;
class MediaFinder;
struct Module1;

// The picture window: the picture of the last word looked up, titled with the
// word; its inner area takes the picture's size. Title, picture and size are set
// afresh at every look-up that shows it and whenever it becomes active.
class Form4 final : public PopupWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form4)

public:
    // Pictures over this size are not shown.
    static constexpr qint64 kMaxPictureBytes = 32 * 1024 * 1024;

    Form4(MediaFinder &finder, const Module1 &module1);
    ~Form4() override;

    // Runs once, before the window is first shown.
    void Form_Load();
    // Title from the look-up word; the chosen picture when it can be read and
    // decoded, else an empty box, so the window never shows another word's
    // picture; the inner area sized to the picture box.
    void ShowLookupPicture();

    void Form_Activate() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    MediaFinder &m_finder;
    const Module1 &m_module1;
    // The file whose picture the box shows, as it stood when it was decoded.
    std::optional<MediaFileStamp> m_shown;
    LookupPicture *m_picture1 = nullptr;
};

} // namespace pluvarin
