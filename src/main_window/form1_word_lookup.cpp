#include "main_window/form1.h"
#include "main_window/word_picking.h"
#include "platform/services.h"
#include "popups/popup_windows.h"
#include "popups/word_media.h"
#include "shared/module1.h"
#include "viewer/rich_text_viewer.h"
#include "word_forms/form_choice.h"
#include "word_forms/word_forms_loader.h"

#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <optional>
#include <utility>

namespace pluvarin {

void Form1::connectWordLookup() {
    connect(m_richTextBox1, &RichTextViewer::Click, this, &Form1::RichTextBox1_Click);
    connect(m_richTextBox2, &RichTextViewer::Click, this, &Form1::RichTextBox2_Click);
    for (RichTextViewer *viewer : {m_richTextBox1, m_richTextBox2}) {
        connect(viewer, &RichTextViewer::ReturnPressed, this,
                [this, viewer] { LookUpWordAtCaret(*viewer); });
        viewer->SetContextMenuFiller([this, viewer](QMenu &menu, qint32 position) {
            FillViewerContextMenu(*viewer, menu, position);
        });
    }
}

void Form1::RichTextBox1_Click() {
    LookUpWordAtCaret(*m_richTextBox1);
}

void Form1::RichTextBox2_Click() {
    LookUpWordAtCaret(*m_richTextBox2);
}

void Form1::LookUpWordAtCaret(RichTextViewer &viewer) {
    // Only the start of a selection counts: the caret.
    const WordSpan word = pickWord(viewer.PlainText(), viewer.SelectionStart());
    // A caret that touches no letter looks nothing up.
    if (word.length == 0)
        return;
    viewer.SetSelectionStart(word.start);
    viewer.SetSelectionLength(word.length);
    // The look-up's selection is not the student's: printing never offers it.
    if (&viewer == m_richTextBox1)
        rememberPlacedSelection();
    // The word has no trailing mark; the trim stays as a guard.
    m_module1.LookupWord = withoutTrailingMark(viewer.SelectedText());
    m_module1.Forms = {m_module1.LookupWord, {}, {}, {}};
    if (m_module1.LookupWord.isEmpty() || m_module1.LookupWord.contains(u'\n'))
        return;
    LookUpWord(m_module1.LookupWord);
}

// The word is taken by value: the caller's may be the look-up value this rewrites.
void Form1::LookUpWord(QString word, WordVoice voice) {
    // The first look-up starts loading; until loaded, words are looked up as written.
    WordFormsLoader &loader = wordForms();
    loader.start();
    WordForms *forms = loader.loaded();
    std::optional<QStringList> stems;
    const std::function<QStringList()> stemsOf = [&] {
        if (!stems)
            stems = forms != nullptr ? forms->stems(word) : QStringList();
        return *stems;
    };
    QStringList otherFormsWithEntry;
    const WordMedia media = FindWordMedia(word, stemsOf, otherFormsWithEntry);
    // The pop-ups show the chosen form's media and name it in their titles.
    m_module1.LookupWord = media.word;
    m_module1.Forms = {word, otherFormsWithEntry, {}, {}};
    if (!media.hasEntry() && otherFormsWithEntry.isEmpty())
        FindSynonyms(word, stemsOf);
    // A word that finds nothing as written is looked up again by its forms once
    // the dictionary is there; a newer look-up takes its place.
    const bool foundNothing = !media.hasEntry() && !media.hasPicture() && !media.hasSound() &&
                              m_module1.Forms.SynonymsOf.isEmpty();
    m_wordAwaitingForms = forms == nullptr && foundNothing ? word : QString();
    // Looked up again and still nothing: the pop-ups were closed for it already.
    if (voice == WordVoice::AlreadyHeard && foundNothing)
        return;
    ShowWordMedia(media);
    if (voice == WordVoice::Say)
        PlayWordSound(media);
}

void Form1::WordForms_Loaded() {
    const QString word = std::exchange(m_wordAwaitingForms, QString());
    const WordForms *forms = wordForms().loaded();
    if (word.isEmpty() || forms == nullptr || (!forms->hasDictionary() && !forms->hasThesaurus()))
        return;
    // Only the pop-ups change: the word was heard when it was clicked.
    LookUpWord(word, WordVoice::AlreadyHeard);
}

WordMedia Form1::FindWordMedia(const QString &word, const std::function<QStringList()> &stemsOf,
                               QStringList &otherFormsWithEntry) {
    QHash<QString, WordMedia> found;
    const auto presenceOf = [&](const QString &form) {
        auto media = found.find(form);
        if (media == found.end())
            media = found.insert(form, mediaFinder().find(form));
        return MediaPresence{media->hasEntry(), media->hasPicture() && !media->pictureIsJpg,
                             media->hasPicture() && media->pictureIsJpg, media->hasSound()};
    };
    const FormChoice choice = chooseMediaForm(word, stemsOf, presenceOf);
    otherFormsWithEntry = choice.otherFormsWithEntry;
    // The chosen form was looked at: it is the word or one of the stems tried.
    return found.value(choice.form);
}

// Where no form of the word has an entry, the thesaurus may know the word or
// one of its base forms.
bool Form1::FindSynonyms(const QString &word, const std::function<QStringList()> &stemsOf) {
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

void Form1::ShowWordMedia(const WordMedia &media) {
    m_module1.EncyclopediaFile = media.candidates.encyclopedia;
    m_module1.GifFile = media.candidates.gif;
    m_module1.JpgFile = media.candidates.jpg;
    // A window never stays on a word other than the last one looked up; where
    // there is no entry it may show the word's synonyms.
    if (media.hasEntry() || !m_module1.Forms.SynonymsOf.isEmpty())
        popupWindows().ShowEncyclopediaWindow();
    else
        popupWindows().CloseEncyclopediaWindow();
    if (media.hasPicture()) {
        m_module1.PictureIsJpg = media.pictureIsJpg ? kTrue : kFalse;
        popupWindows().ShowPictureWindow();
    } else {
        popupWindows().ClosePictureWindow();
    }
}

void Form1::PlayWordSound(const WordMedia &media) {
    // A look-up replaces whatever the program was saying, reading aloud included.
    stopReadingAloud();
    // The recording plays, or the voice speaks the word as it stands in the
    // text, never both; neither makes the look-up wait.
    if (media.hasSound()) {
        m_services.speech.stop();
        m_services.sound.play(media.sound);
    } else {
        m_services.sound.stop();
        // The word as clicked, not the base form whose media are shown.
        m_services.speech.speak(m_module1.Forms.ClickedWord);
    }
}

void Form1::FillViewerContextMenu(RichTextViewer &viewer, QMenu &menu, qint32 position) {
    // Reading aloud reads the main viewer; its entries close the menu.
    if (&viewer == m_richTextBox1) {
        menu.addSeparator();
        addReadingAloudEntries(menu);
    }
    if (position < 0)
        return;
    const QString text = viewer.PlainText();
    const WordSpan word = pickWord(text, position);
    if (word.length == 0)
        return;
    QString label = QStringLiteral("Buscar «%1»").arg(text.mid(word.start, word.length));
    label.replace(u'&', QLatin1String("&&"));
    auto *lookUp = new QAction(label, &menu);
    lookUp->setObjectName(QStringLiteral("lookUpWord"));
    connect(lookUp, &QAction::triggered, this, [this, &viewer, position] {
        viewer.SetSelectionStart(position);
        LookUpWordAtCaret(viewer);
    });
    QAction *first = menu.actions().value(0);
    menu.insertAction(first, lookUp);
    if (first != nullptr)
        menu.insertSeparator(first);
}

PopupAnchor Form1::popupAnchor() const {
    PopupAnchor anchor;
    const QScreen *shownOn = screen();
    anchor.available = shownOn != nullptr ? shownOn->availableGeometry() : QRect();
    anchor.clearTop = anchor.available.top();
    // Below every toolbar control and chooser that is shown.
    QList<const QWidget *> above{m_combo1, m_combo2, m_combo3, m_text1, m_command2, m_command7};
    for (const QPushButton *button : m_command1)
        above.append(button);
    for (const QWidget *control : above) {
        if (control != nullptr && control->isVisibleTo(this))
            anchor.clearTop =
                std::max(anchor.clearTop, control->mapToGlobal(QPoint(0, control->height())).y());
    }
    anchor.viewerRight = m_richTextBox1->mapToGlobal(QPoint(m_richTextBox1->width() - 1, 0)).x();
    anchor.image1Top = mapToGlobal(QPoint(0, pixelRectOf(m_geometry.Image1).top())).y();
    return anchor;
}

MediaFinder &Form1::mediaFinder() {
    if (!m_mediaFinder)
        m_mediaFinder = std::make_unique<MediaFinder>(m_mediaFolders);
    return *m_mediaFinder;
}

WordFormsLoader &Form1::wordForms() {
    if (!m_wordForms) {
        m_wordForms = std::make_unique<WordFormsLoader>(m_wordFormsFolders);
        m_wordForms->setWhenLoaded(this, [this] { WordForms_Loaded(); });
    }
    return *m_wordForms;
}

PopupWindows &Form1::popupWindows() {
    if (!m_popups) {
        m_popups = std::make_unique<LookupPopupWindows>(
            mediaFinder(), m_module1, [this] { return popupAnchor(); },
            [this](const QString &form) { LookUpWord(form); });
    }
    return *m_popups;
}

void Form1::SetPopupWindows(std::unique_ptr<PopupWindows> popups) {
    m_popups = std::move(popups);
}

} // namespace pluvarin
