/*
 * Checks word lookup by clicking through random notes. Each note is built from pieces whose word
 * characters are known in advance, and an independent scan of that per-character map predicts the
 * word at every caret. The test puts the caret at each position of the viewer, emits a click, and
 * compares the selection, the lookup fields of module1, the popup windows recorded and the sounds
 * played with that prediction. Media files are added before the window starts, so some words have
 * an entry, a picture or a sound and others do not.
 */
#include "popups/recording_popup_windows.h"
#include "word_lookup_fixture.h"

#include <QRandomGenerator>

namespace pluvarin::testing {
namespace {

// Pieces of random notes: the word inside each piece is known by construction
// (its letters run from `at` for `length` characters), so every caret has a
// known word without asking the code under test.
struct Piece {
    // The piece as it is inserted; `at` and `length` index into this text.
    QString text;
    int at;
    int length;
};
// Example: "¿roma?" with at 1 and length 4 marks characters 1 to 4 as word and both marks as not.
// ".." has length 0, so it holds no word. "a-b" and "l'eau" count as a single word each.
const QList<Piece> kPieces{
    {QStringLiteral("célula"), 0, 6},    {QStringLiteral("Célula,"), 0, 6},
    {QStringLiteral("núcleo."), 0, 6},   {QStringLiteral("(volcán)"), 1, 6},
    {QStringLiteral("¿roma?"), 1, 4},    {QStringLiteral("¡año!"), 1, 3},
    {QStringLiteral("«magma»"), 1, 5},   {QStringLiteral("x.,"), 0, 1},
    {QStringLiteral("ÉPOCA;"), 0, 5},    {QStringLiteral("a-b"), 0, 3},
    {QStringLiteral("\"cita\""), 1, 4},  {QStringLiteral("—dijo"), 1, 4},
    {QStringLiteral("e\u0301l:"), 0, 3}, {QStringLiteral("1999"), 0, 4},
    {QStringLiteral(".."), 0, 0},        {QStringLiteral("[pingüino]"), 1, 8},
    {QStringLiteral("l'eau"), 0, 5}};
// The gaps include CR LF, so carets between CR and LF come up. The empty gap joins two pieces, and
// their word runs then merge into one expected word.
const QStringList kGaps{QStringLiteral(" "),
                        QStringLiteral("  "),
                        QStringLiteral("\t"),
                        QStringLiteral("\r\n"),
                        QStringLiteral(" \r\n"),
                        QStringLiteral("\r\n\t"),
                        QString()};

struct Note {
    QString text;
    // Holds one flag for each UTF-16 unit of `text`, so it is indexed with the same caret
    // positions.
    QList<bool> inWord; // per character
};

Note randomNote(QRandomGenerator &random) {
    Note note;
    // Gives 1 to 23 pieces, each followed by a gap.
    const int pieces = random.bounded(1, 24);
    for (int i = 0; i < pieces; ++i) {
        const Piece &piece = kPieces.at(random.bounded(kPieces.size()));
        for (int c = 0; c < piece.text.size(); ++c)
            note.inWord.append(c >= piece.at && c < piece.at + piece.length);
        note.text += piece.text;
        const QString &gap = kGaps.at(random.bounded(kGaps.size()));
        note.text += gap;
        // Gap characters are never part of a word.
        note.inWord.append(QList<bool>(gap.size(), false));
    }
    return note;
}

// The run of word characters that holds the character before the caret, or
// else the one after it; empty when neither is in a word.
QString expectedWord(const Note &note, qint32 caret) {
    // The character before the caret wins. Example: in "¿roma?" caret 5 takes index 4, giving
    // start 1, end 5 and "roma". Caret 0 and caret 6 both give an empty word.
    qint32 inside = -1;
    if (caret > 0 && note.inWord.at(caret - 1))
        inside = caret - 1;
    else if (caret < note.inWord.size() && note.inWord.at(caret))
        inside = caret;
    if (inside < 0)
        return {};
    qint32 start = inside, end = inside + 1;
    while (start > 0 && note.inWord.at(start - 1))
        --start;
    while (end < note.inWord.size() && note.inWord.at(end))
        ++end;
    return note.text.mid(start, end - start);
}

class WordLookupProperty : public WordLookupFixture {};

TEST_F(WordLookupProperty, EveryCaretOfRandomNotesPicksTheWordAroundItAndLooksItUp) {
    // Names differ in case from the words ("NÚCLEO"), so the lookup has to ignore case. "x" comes
    // from the "x.," piece.
    for (const char *file : {"enciclopedia/célula.txt", "imagenes/NÚCLEO.jpg",
                             "sonidospalabras/magma.wav", "enciclopedia/x.txt"})
        tree.addFile(QString::fromUtf8(file), "x");
    startWithNote(QString());
    // `recorded` stays valid after the move, because the form now owns the same object.
    auto popups = std::make_unique<RecordingPopupWindows>(module1);
    RecordingPopupWindows &recorded = *popups;
    form().SetPopupWindows(std::move(popups));
    const auto found = [](const QString &word, const char *name) {
        return word.compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0;
    };
    using Window = RecordingPopupWindows::Window;

    // A fixed seed makes every run build the same 40 notes.
    QRandomGenerator random(20261213);
    for (int n = 0; n < 40; ++n) {
        const Note note = randomNote(random);
        viewer->SetPlainText(note.text);
        ASSERT_EQ(viewer->PlainText(), note.text);
        const auto length = static_cast<qint32>(note.text.size());
        // Carets run through `length` inclusive, so the end of the note is also clicked.
        for (qint32 caret = 0; caret <= length; ++caret) {
            viewer->SetSelectionStart(caret);
            // The viewer does not keep a caret between CR and LF, so such positions are skipped.
            if (viewer->SelectionStart() != caret)
                continue; // between CR and LF
            // A marker value shows whether a click changed LookupWord at all.
            module1.LookupWord = QStringLiteral("antes");
            recorded.clear();
            const auto soundsBefore = sound.played().size();
            emit viewer->Click();

            const QString word = expectedWord(note, caret);
            SCOPED_TRACE(::testing::Message()
                         << "note " << n << " caret " << caret << " word " << word.toStdString());
            // A caret with no word around it must leave the selection collapsed, the word
            // unchanged and no window shown.
            if (word.isEmpty()) {
                ASSERT_EQ(viewer->SelectionStart(), caret);
                ASSERT_EQ(viewer->SelectionLength(), 0);
                ASSERT_EQ(module1.LookupWord, QStringLiteral("antes"));
                ASSERT_TRUE(recorded.shown().isEmpty());
                continue;
            }
            ASSERT_EQ(viewer->SelectedText(), word);
            ASSERT_EQ(module1.LookupWord, word);
            // The file path is set from the word even when no such entry exists.
            ASSERT_EQ(module1.EncyclopediaFile,
                      media(QStringLiteral("enciclopedia/") + word + QStringLiteral(".txt")));
            const bool entry = found(word, "célula") || found(word, "x");
            const bool picture = found(word, "núcleo");
            // Each lookup shows exactly two windows in this order: the entry or its close, then
            // the picture or its close.
            const QList<Window> windows{entry ? Window::Encyclopedia : Window::CloseEncyclopedia,
                                        picture ? Window::Picture : Window::ClosePicture};
            QList<Window> shown;
            for (const auto &s : recorded.shown())
                shown.append(s.window);
            ASSERT_EQ(shown, windows);
            if (picture) {
                ASSERT_EQ(module1.PictureIsJpg, kTrue);
            }
            // Only a word with a sound file plays exactly one sound.
            ASSERT_EQ(sound.played().size() - soundsBefore, found(word, "magma") ? 1 : 0);
        }
    }
}

} // namespace
} // namespace pluvarin::testing
