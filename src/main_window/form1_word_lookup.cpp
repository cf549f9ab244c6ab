#include "main_window/form1.h"
#include "main_window/word_picking.h"
#include "platform/file_system.h"
#include "platform/services.h"
#include "popups/media_files.h"
#include "popups/popup_windows.h"
#include "shared/module1.h"
#include "viewer/rich_text_viewer.h"

namespace pluvarin {

void Form1::RichTextBox1_Click() {
    RichTextViewer &viewer = *m_richTextBox1;
    // Only the start of a selection counts: the caret.
    const WordSpan word = pickWord(viewer.PlainText(), viewer.SelectionStart());
    viewer.SetSelectionStart(word.start);
    viewer.SetSelectionLength(word.length);
    m_lookupSelection = {viewer.SelectionStart(), viewer.SelectionLength()};
    // The trimmed mark stays selected in the viewer.
    m_module1.LookupWord = withoutTrailingMark(viewer.SelectedText());
    // A picked text that ran over a line break is not looked up.
    if (m_module1.LookupWord.contains(u'\n'))
        return;

    const MediaPaths paths = mediaPathsFor(m_programFolder, m_module1.LookupWord);
    m_module1.EncyclopediaFile = paths.encyclopedia;
    m_module1.GifFile = paths.gif;
    m_module1.JpgFile = paths.jpg;
    if (IsMediaPresent(paths.encyclopedia, kEncyclopediaExtension))
        popupWindows().ShowEncyclopediaWindow();
    if (IsMediaPresent(paths.gif, kGifExtension)) {
        m_module1.PictureIsJpg = kFalse;
        popupWindows().ShowPictureWindow();
    } else if (IsMediaPresent(paths.jpg, kJpgExtension)) {
        m_module1.PictureIsJpg = kTrue;
        popupWindows().ShowPictureWindow();
    }
    sayLookupWord(IsMediaPresent(paths.sound, kSoundExtension) ? paths.sound : QString());
}

void Form1::sayLookupWord(const QString &recording) {
    // A look-up replaces whatever the program was saying, reading aloud included.
    stopReadingAloud();
    // The recording plays, or the voice speaks the word as it stands in the
    // text, never both; neither makes the click wait.
    if (recording.isEmpty()) {
        m_services.sound.stop();
        m_services.speech.speak(m_module1.LookupWord);
    } else {
        m_services.speech.stop();
        m_services.sound.play(recording);
    }
}

// Present: the directory query finds an ordinary file whose stored name is the
// look-up word with the extension, letter case ignored.
bool Form1::IsMediaPresent(const QString &path, QLatin1String extension) {
    const QString &word = m_module1.LookupWord;
    if (!canNameMediaFile(word))
        return false;
    if (!m_mediaQuery)
        m_mediaQuery = std::make_unique<DirectoryQuery>();
    const QString stored = m_mediaQuery->firstMatchingFile(path);
    return !stored.isEmpty() && stored.toUpper() == (word + extension).toUpper();
}

PopupWindows &Form1::popupWindows() {
    if (!m_popups) {
        m_popups = std::make_unique<LookupPopupWindows>(m_programFolder, m_module1, [this] {
            return Form3Anchor{m_geometry.Image1.Top, m_richTextBox1->Left(),
                               m_richTextBox1->Width()};
        });
    }
    return *m_popups;
}

void Form1::SetPopupWindows(std::unique_ptr<PopupWindows> popups) {
    m_popups = std::move(popups);
}

} // namespace pluvarin
