#pragma once

#include "popups/media_files.h"
#include "popups/popup_window.h"

#include <QString>
#include <optional>

class QPlainTextEdit;

namespace pluvarin {

class MediaFinder;
struct Module1;

// The encyclopedia window: the entry of the last word looked up, titled with
// the word, read afresh at every look-up that shows it and whenever it becomes
// active. Read-only, with a scroll bar when the entry is longer than the box.
class Form3 final : public PopupWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form3)

public:
    // Entries over this size are not shown.
    static constexpr qint64 kMaxEntryBytes = 1024 * 1024;

    Form3(MediaFinder &finder, const Module1 &module1);
    ~Form3() override;

    // The inner area's size when the window opens, in pixels.
    static QSize designSize();

    // Loads the entry; runs once, before the window is first shown.
    void Form_Load();
    // Title from the look-up word; the text from the entry file, or nothing
    // when it cannot be read, so the box never shows another word's entry.
    void LoadEncyclopediaEntry();

    void Form_Activate() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Form_Resize();

    MediaFinder &m_finder;
    const Module1 &m_module1;
    // The entry file the text box shows, as it stood when it was read.
    std::optional<MediaFileStamp> m_shown;

    QPlainTextEdit *m_text1 = nullptr;
};

} // namespace pluvarin
