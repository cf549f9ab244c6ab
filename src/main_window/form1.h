#pragma once

#include "main_window/chooser.h"
#include "main_window/main_window_layout.h"
#include "main_window/reading_speed.h"
#include "popups/popup_placement.h"
#include "popups/word_media.h"
#include "shared/note_kind.h"
#include "word_forms/word_forms.h"

#include <QPixmap>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QCloseEvent;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace pluvarin {

class BackgroundIndex;
class DirListBox;
class FocusFrame;
class FileListBox;
class ImageBox;
class LibrarySearchWindow;
class PictureBox;
class MediaFinder;
class PopupWindows;
class ReadAloud;
class RichTextViewer;
class WordFormsLoader;
struct Module1;
struct Services;

// Why start-up stopped before the window could be shown.
struct StartUpFailure {
    // The folder that start-up needed and did not find.
    QString missingPath;
    // The text shown to the user and written to standard error.
    QString message() const;
};

// The main window: the notes reader with its toolbar, choosers, file list, viewers
// and About panel. One handler per control event; the handlers share the state below.
class Form1 final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form1)

public:
    // The window's private state, shared by its handlers.
    struct State {
        QString NotesRoot;
        QString TopicFolder;
        QString TopicPath;
        QString NoteFileName;
        qint16 FontSize = 0;
        float ViewerHeight = 0;
        qint32 ViewerWidth = 0;
        quint8 ViewMode = 0;
        qint32 SearchStart = 0;
    };

    // The program folder is where the notes library and the media lie. Without a
    // screen size (in twips) the primary screen's available size is taken.
    Form1(const QString &programFolder, Module1 &module1, Services &services,
          std::optional<QSizeF> screenTwips = std::nullopt, QWidget *parent = nullptr);
    ~Form1() override;

    // The folder of the background tile, when it is not the folder given above
    // (a library of the student's own, apart from the program). Set before Form_Load.
    void setTileFolder(const QString &folder) { m_tileFolder = folder; }
    // The media folders the word look-up reads, when they are not the ones in
    // the folder given above. Set before Form_Load.
    void setMediaFolders(const MediaFolders &folders) { m_mediaFolders = folders; }

    // Start-up: defaults, library, geometry, background. Nothing when the window
    // is ready to be shown; otherwise why it cannot start.
    [[nodiscard]] std::optional<StartUpFailure> Form_Load();

    // Shows the window maximized, as start-up ends. Un-maximized it fits the
    // free area of its screen, with room for a window manager's frame.
    void ShowMaximized();

    const State &state() const { return m_state; }
    // Every control's place and size in twips, as last set.
    const MainWindowGeometry &controlGeometry() const { return m_geometry; }
    const WindowTwips &windowGeometry() const { return m_window; }
    QSizeF screenTwips() const { return m_screenTwips; }

    // Word look-up: the pop-up windows it shows, made on the first look-up that
    // needs one; tests and benchmarks put a recording double in their place.
    void SetPopupWindows(std::unique_ptr<PopupWindows> popups);

    // Where the look-up finds the dictionary and the thesaurus, when not in the
    // default folders. Set before the first look-up.
    void setWordFormsFolders(const WordFormsFolders &folders) { m_wordFormsFolders = folders; }
    // The dictionary and thesaurus of the look-up, loaded on their own thread
    // from the first look-up on; tests and benchmarks wait for them here.
    WordFormsLoader &wordForms();
    // The folder that keeps the index of the whole library; the user's cache
    // folder unless set (tests set their own). Set before the index is first used.
    void setLibraryIndexFolder(const QString &folder) { m_libraryIndexFolder = folder; }
    // Brings the index of the whole library up to date on a worker thread.
    void StartLibraryIndex();
    // The window "Buscar en la biblioteca", once it has been opened.
    LibrarySearchWindow *librarySearchWindow() const { return m_librarySearch; }

protected:
    void paintEvent(QPaintEvent *event) override;
    // The layout follows the window's inner size.
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The platform asks the window to close: the closing question.
    void closeEvent(QCloseEvent *event) override;

private:
    // Construction of the controls, by kind.
    void createToolbar();
    void createChoosersAndLists();
    void createViewersAndPictures();
    void createAboutPanel();
    void setDesignGeometry();

    // Start-up.
    void centreThenEnlargeWindow();
    void LayoutMainWindow();
    // Lays the controls out again for the window's present size, keeping the mode.
    void relayout();
    QSizeF layoutAreaTwips() const;
    void setMinimumInnerSize();
    void placeControls();
    void loadBackgroundTile();
    void tileBackground();

    // Navigation.
    void fillChooserFromListing(QComboBox *chooser);
    static void chooseFirstEntry(QComboBox *chooser);
    static void showStartOfText(QComboBox *chooser);
    QString chosenTopicFolder() const;
    void Combo1_Click();
    void Combo2_Click();

    // Note loading.
    void File1_Click();
    void LoadSelectedNote();
    // Shows a note in a viewer: an RTF note with its own formatting, a plain-text
    // note in the current type size and black, with the caret at its start.
    void showNote(RichTextViewer &viewer, const QString &path, NoteKind kind);

    // About panel.
    void Frame1_Click();
    void Label3_Click(int index);

    // Reading tools: heading index, search, viewer modes, toolbar commands and closing.
    void connectReadingTools();
    void BuildHeadingIndex();
    void Combo3_Click();
    void Text1_Change();
    void FindNext();
    void FindPrevious();
    void showSearchFound(bool found);
    void Command2_Click();
    void reloadSecondViewer();
    void Command1_Click(int index);
    void openInOutsideEditor();
    void printSelection();
    void rememberPlacedSelection();
    // Something is selected that the student chose, not a look-up or a heading.
    bool hasStudentsSelection() const;
    void toggleAboutPanel();
    void askToQuit();
    void Command7_Click();
    void applyTypeSize(qint16 points);
    // Ctrl++ / Ctrl+- and Ctrl with the wheel: steps larger (positive) or smaller.
    void stepTypeSize(int steps);
    void Escape_Press();
    void Form_Unload(bool &cancel);

    // The search of the whole library: its window, and a chosen note opened
    // through the choosers and the file list like a note chosen by hand.
    BackgroundIndex &libraryIndex();
    void openLibrarySearch();
    void showLibraryResult(const QString &subject, const QString &topic, const QString &name,
                           const QStringList &terms);

    // Word look-up: a click, Return or the context menu in either viewer picks
    // the word at the caret; the look-up decides which media the word has,
    // then shows them.
    void connectWordLookup();
    void RichTextBox1_Click();
    void RichTextBox2_Click();
    void LookUpWordAtCaret(RichTextViewer &viewer);
    // Whether a look-up plays the word's recording or speaks it.
    enum class WordVoice { Say, AlreadyHeard };
    // Looks the word up: its own media, or those of its first base form that
    // has any; where no form of it has an entry, its synonyms.
    void LookUpWord(QString word, WordVoice voice = WordVoice::Say);
    // The dictionary has loaded: a word that found nothing before is looked up again.
    void WordForms_Loaded();
    // The media of the word, or of its first stem that has any; the other
    // stems that have an entry are added to otherFormsWithEntry.
    WordMedia FindWordMedia(const QString &word, const std::function<QStringList()> &stemsOf,
                            QStringList &otherFormsWithEntry);
    bool FindSynonyms(const QString &word, const std::function<QStringList()> &stemsOf);
    void ShowWordMedia(const WordMedia &media);
    // Plays the word's recording, or without one speaks the word as it stands.
    void PlayWordSound(const WordMedia &media);
    // The viewer's context menu: "Buscar «palabra»" for the word at the
    // position, above the standard entries.
    void FillViewerContextMenu(RichTextViewer &viewer, QMenu &menu, qint32 position);
    PopupAnchor popupAnchor() const;
    MediaFinder &mediaFinder();
    PopupWindows &popupWindows();

    // Reading aloud and the voice's speed.
    void connectReadingAloud();
    void Command1_8_Click();
    void stopReadingAloud();
    void speechTurnedOff();
    void applyReadingSpeed(ReadingSpeed speed);
    // The viewer's context-menu entries of reading aloud.
    void addReadingAloudEntries(QMenu &menu);

    const QString m_programFolder;
    QString m_tileFolder = m_programFolder;
    Module1 &m_module1;
    Services &m_services;
    QSizeF m_screenTwips;

    State m_state;
    MainWindowGeometry m_geometry;
    WindowTwips m_window{0, 0, 10410, 7215};
    // The tiled back of the window, drawn at start-up and again when the window
    // grows past it; the window repaints from it.
    QPixmap m_background;
    // Set once start-up has laid the window out; from then on it follows resizing.
    bool m_laidOut = false;

    QFrame *m_frame1 = nullptr;
    std::array<QLabel *, 4> m_label3{};
    QPushButton *m_command7 = nullptr;
    QPushButton *m_command2 = nullptr;
    // Indexed like the control array: 0, 1, 3, 4, 5, 6, 7 (library search) and
    // 8 (reading aloud); there is no element 2.
    std::array<QPushButton *, 9> m_command1{};
    QLineEdit *m_text1 = nullptr;
    // Each chooser's Click (not QComboBox::activated) is its Click handler's event.
    Chooser *m_combo1 = nullptr;
    Chooser *m_combo2 = nullptr;
    Chooser *m_combo3 = nullptr;
    FileListBox *m_file1 = nullptr;
    DirListBox *m_dir1 = nullptr;
    RichTextViewer *m_richTextBox1 = nullptr;
    RichTextViewer *m_richTextBox2 = nullptr;
    PictureBox *m_picture1 = nullptr;
    ImageBox *m_image1 = nullptr;
    QLabel *m_label1 = nullptr;
    QLabel *m_label2_0 = nullptr;
    // Created last, so that it lies over every control.
    FocusFrame *m_focusFrame = nullptr;

    // The selection a word look-up or a chosen heading placed, as start and length.
    std::pair<qint32, qint32> m_placedSelection{-1, -1};

    MediaFolders m_mediaFolders = mediaFoldersIn(m_programFolder);
    // Keeps each media folder's names, so a click does not list a folder again.
    std::unique_ptr<MediaFinder> m_mediaFinder;
    std::unique_ptr<PopupWindows> m_popups;
    WordFormsFolders m_wordFormsFolders = defaultWordFormsFolders(m_programFolder);
    std::unique_ptr<WordFormsLoader> m_wordForms;
    // The last word looked up before the dictionary had loaded, if it found nothing.
    QString m_wordAwaitingForms;
    QString m_libraryIndexFolder;
    std::unique_ptr<BackgroundIndex> m_libraryIndex;
    LibrarySearchWindow *m_librarySearch = nullptr;
    ReadAloud *m_readAloud = nullptr;
    ReadingSpeed m_readingSpeed = ReadingSpeed::Normal;
};

} // namespace pluvarin
