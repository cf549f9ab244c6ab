#include "main_window/form1.h"
#include "main_window/word_picking.h"
#include "platform/file_system.h"
#include "platform/services.h"
#include "popups/media_files.h"
#include "popups/popup_windows.h"
#include "shared/module1.h"
#include "viewer/rich_text_viewer.h"
#include "word_forms/form_choice.h"
#include "word_forms/word_forms_loader.h"

#include <optional>

namespace pluvarin {

void Form1::RichTextBox1_Click() {
    RichTextViewer &viewer = *m_richTextBox1;
    // Only the start of a selection counts: the caret.
    const WordSpan word = pickWord(viewer.PlainText(), viewer.SelectionStart());
    viewer.SetSelectionStart(word.start);
    viewer.SetSelectionLength(word.length);
    // The trimmed mark stays selected in the viewer.
    m_module1.LookupWord = withoutTrailingMark(viewer.SelectedText());
    m_module1.Forms = {m_module1.LookupWord, {}, {}, {}};
    // A picked text that ran over a line break is not looked up.
    if (m_module1.LookupWord.contains(u'\n'))
        return;
    lookUpWord(m_module1.LookupWord);
}

// The word is taken by value: the caller's may be the look-up value this rewrites.
void Form1::lookUpWord(QString word) {
    // The first look-up starts loading; until loaded, words are looked up as written.
    WordFormsLoader &loader = wordForms();
    loader.start();
    WordForms *forms = loader.loaded();
    std::optional<QStringList> stems;
    const auto stemsOf = [&] {
        if (!stems)
            stems = forms != nullptr ? forms->stems(word) : QStringList();
        return *stems;
    };
    const FormChoice choice = chooseMediaForm(
        word, stemsOf, [this](const QString &form) { return mediaPresenceOf(form); });

    // The pop-ups show the chosen form's media and name it in their titles.
    m_module1.LookupWord = choice.form;
    m_module1.Forms = {word, choice.otherFormsWithEntry, {}, {}};
    const MediaPaths paths = mediaPathsFor(m_programFolder, choice.form);
    m_module1.EncyclopediaFile = paths.encyclopedia;
    m_module1.GifFile = paths.gif;
    m_module1.JpgFile = paths.jpg;
    if (choice.media.entry || (choice.otherFormsWithEntry.isEmpty() && showSynonyms(word, stemsOf)))
        popupWindows().ShowEncyclopediaWindow();
    if (choice.media.gif) {
        m_module1.PictureIsJpg = kFalse;
        popupWindows().ShowPictureWindow();
    } else if (choice.media.jpg) {
        m_module1.PictureIsJpg = kTrue;
        popupWindows().ShowPictureWindow();
    }
    // The sound plays on its own; the click does not wait for it.
    if (choice.media.sound)
        m_services.sound.play(paths.sound);
}

// Where no form of the word has an entry, the thesaurus may know the word or
// one of its base forms.
bool Form1::showSynonyms(const QString &word, const std::function<QStringList()> &stemsOf) {
    WordForms *forms = wordForms().loaded();
    if (forms == nullptr || !forms->hasThesaurus())
        return false;
    const SynonymsChoice synonyms = chooseSynonyms(
        word, stemsOf(), [forms](const QString &form) { return forms->synonyms(form); });
    if (synonyms.meanings.isEmpty())
        return false;
    m_module1.Forms.SynonymsOf = synonyms.form;
    m_module1.Forms.Synonyms = synonyms.meanings;
    return true;
}

MediaPresence Form1::mediaPresenceOf(const QString &form) {
    const MediaPaths paths = mediaPathsFor(m_programFolder, form);
    MediaPresence presence;
    presence.entry = IsMediaPresent(form, paths.encyclopedia, kEncyclopediaExtension);
    presence.gif = IsMediaPresent(form, paths.gif, kGifExtension);
    // The JPEG counts only where there is no GIF.
    presence.jpg = !presence.gif && IsMediaPresent(form, paths.jpg, kJpgExtension);
    presence.sound = IsMediaPresent(form, paths.sound, kSoundExtension);
    return presence;
}

// Present: the directory query finds an ordinary file whose stored name is the
// form with the extension, letter case ignored.
bool Form1::IsMediaPresent(const QString &form, const QString &path, QLatin1String extension) {
    if (!canNameMediaFile(form))
        return false;
    if (!m_mediaQuery)
        m_mediaQuery = std::make_unique<DirectoryQuery>();
    const QString stored = m_mediaQuery->firstMatchingFile(path);
    return !stored.isEmpty() && stored.toUpper() == (form + extension).toUpper();
}

WordFormsLoader &Form1::wordForms() {
    if (!m_wordForms)
        m_wordForms = std::make_unique<WordFormsLoader>(m_wordFormsFolders);
    return *m_wordForms;
}

PopupWindows &Form1::popupWindows() {
    if (!m_popups) {
        m_popups = std::make_unique<LookupPopupWindows>(
            m_programFolder, m_module1,
            [this] {
                return Form3Anchor{m_geometry.Image1.Top, m_richTextBox1->Left(),
                                   m_richTextBox1->Width()};
            },
            [this](const QString &form) { lookUpWord(form); });
    }
    return *m_popups;
}

void Form1::SetPopupWindows(std::unique_ptr<PopupWindows> popups) {
    m_popups = std::move(popups);
}

} // namespace pluvarin
