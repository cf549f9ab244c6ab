#pragma once

#include "popups/media_files.h"
#include "popups/popup_window.h"

#include <QString>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QTextBrowser;
class QUrl;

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

    // What a link to another form of the word does: looks that form up.
    void setFormLookUp(std::function<void(const QString &form)> lookUp) {
        m_lookUpForm = std::move(lookUp);
    }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Form_Resize();
    // The line over the entry when it is a base form's, or the synonyms in
    // place of the entry; true when the synonyms stand in place of the entry.
    bool showWordForms();
    QString linksTo(const QStringList &forms);
    void Label1_LinkActivated(const QString &link);
    void Text2_AnchorClicked(const QUrl &link);
    void followLink(const QString &link);

    MediaFinder &m_finder;
    const Module1 &m_module1;
    // The entry file the text box shows, as it stood when it was read.
    std::optional<MediaFileStamp> m_shown;

    std::function<void(const QString &)> m_lookUpForm;
    // The forms that the links shown now look up, by their number.
    QStringList m_linkedForms;
    // The synonyms as last set in Text2.
    QString m_text2Html;

    QLabel *m_label1 = nullptr;
    QPlainTextEdit *m_text1 = nullptr;
    QTextBrowser *m_text2 = nullptr;
};

} // namespace pluvarin
