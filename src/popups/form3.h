#pragma once

#include "popups/media_files.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QTextBrowser;
class QUrl;

namespace pluvarin {

struct Module1;

// Where the main window's controls are now, in twips: the encyclopedia window
// stands level with Image1's top, its right edge on the viewer's right edge.
struct Form3Anchor {
    float Image1Top = 0;
    float RichTextBox1Left = 0;
    float RichTextBox1Width = 0;
};

// The encyclopedia window: the entry of the last word looked up, titled with
// the word, read afresh whenever the window becomes active. Ownerless: it has
// no parent window, so it may fall behind the main window.
class Form3 final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form3)

public:
    // Entries over this size are not shown.
    static constexpr qint64 kMaxEntryBytes = 1024 * 1024;

    Form3(const QString &programFolder, const Module1 &module1,
          std::function<Form3Anchor()> anchor);
    ~Form3() override;

    // Loads the entry and places the window; runs once, before it is first shown.
    void Form_Load();
    // Title from the look-up word; the text from the entry file when it can be read.
    void LoadEncyclopediaEntry();

    // Runs whenever the window becomes the active window.
    void Form_Activate();

    // What a link to another form of the word does: looks that form up.
    void setFormLookUp(std::function<void(const QString &form)> lookUp) {
        m_lookUpForm = std::move(lookUp);
    }

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Form_Resize();
    void placeBesideViewer();
    // The line over the entry when it is a base form's, or the synonyms in
    // place of the entry; true when the synonyms stand in place of the entry.
    bool showWordForms();
    QString linksTo(const QStringList &forms);
    void Label1_LinkActivated(const QString &link);
    void Text2_AnchorClicked(const QUrl &link);
    void followLink(const QString &link);

    const QString m_encyclopediaFolder;
    const Module1 &m_module1;
    // The entry file the text box shows, as it stood when it was read.
    std::optional<MediaFileStamp> m_shown;
    const std::function<Form3Anchor()> m_anchor;
    // The outer width used to place the window; once the window manager has
    // framed it, the first activation places it again when the frame changed it.
    int m_placedOuterWidth = 0;
    bool m_placeAgainOnActivate = false;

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
