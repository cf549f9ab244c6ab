#include "main_window/word_picking.h"
#include "popups/recording_popup_windows.h"
#include "word_lookup_fixture.h"

#include <QRandomGenerator>

namespace pluvarin::testing {
namespace {

// Pieces of random notes: words with accents, capitals and punctuation, and
// every kind of gap between them.
const QStringList kWords{
    QStringLiteral("célula"),   QStringLiteral("Célula,"),  QStringLiteral("núcleo."),
    QStringLiteral("(volcán)"), QStringLiteral("¿roma?"),   QStringLiteral("año;"),
    QStringLiteral("magma:"),   QStringLiteral("x.,"),      QStringLiteral("ÉPOCA"),
    QStringLiteral("a-b"),      QStringLiteral("\"cita\""), QStringLiteral("..")};
const QStringList kGaps{QStringLiteral(" "),
                        QStringLiteral("  "),
                        QStringLiteral("\t"),
                        QStringLiteral("\r\n"),
                        QStringLiteral(" \r\n"),
                        QStringLiteral("\r\n\t"),
                        QString()};

QString randomNote(QRandomGenerator &random) {
    QString note;
    const int pieces = random.bounded(1, 24);
    for (int i = 0; i < pieces; ++i) {
        note += kWords.at(random.bounded(kWords.size()));
        note += kGaps.at(random.bounded(kGaps.size()));
    }
    return note;
}

class WordLookupProperty : public WordLookupFixture {};

TEST_F(WordLookupProperty, EveryCaretOfRandomNotesPicksAWholeWordAndLooksItUp) {
    for (const char *file : {"enciclopedia/célula.txt", "imagenes/NÚCLEO.jpg",
                             "sonidospalabras/magma.wav", "enciclopedia/x..txt"})
        tree.addFile(QString::fromUtf8(file), "x");
    startWithNote(QString());
    auto popups = std::make_unique<RecordingPopupWindows>(module1);
    RecordingPopupWindows &recorded = *popups;
    form().SetPopupWindows(std::move(popups));
    const auto found = [](const QString &word, const char *name) {
        return word.compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0;
    };

    QRandomGenerator random(20261213);
    for (int n = 0; n < 40; ++n) {
        const QString note = randomNote(random);
        viewer->SetPlainText(note);
        const QString plain = viewer->PlainText();
        const auto length = static_cast<qint32>(plain.size());
        for (qint32 position = 0; position <= length; ++position) {
            viewer->SetSelectionStart(position);
            const qint32 caret = viewer->SelectionStart();
            recorded.clear();
            const auto soundsBefore = sound.played().size();
            emit viewer->Click();

            const qint32 start = viewer->SelectionStart();
            const qint32 end = start + viewer->SelectionLength();
            SCOPED_TRACE(::testing::Message() << "note " << n << " caret " << caret << " word "
                                              << module1.LookupWord.toStdString());
            ASSERT_TRUE(0 <= start && start <= caret && caret <= end && end <= length);
            const QString picked = viewer->SelectedText();
            ASSERT_EQ(picked, plain.mid(start, end - start));
            ASSERT_TRUE(std::none_of(picked.cbegin(), picked.cend(), isWordBoundary));
            // The whole word: a boundary or an end of the text on either side.
            ASSERT_TRUE(start == 0 || isWordBoundary(plain.at(start - 1)));
            ASSERT_TRUE(end == length || isWordBoundary(plain.at(end)));

            const QString &word = module1.LookupWord;
            ASSERT_EQ(word, withoutTrailingMark(picked));
            ASSERT_EQ(module1.EncyclopediaFile,
                      media(QStringLiteral("enciclopedia/") + word + QStringLiteral(".txt")));
            const bool entry = found(word, "célula") || found(word, "x.");
            const bool picture = found(word, "núcleo");
            ASSERT_EQ(recorded.shown().size(), int(entry) + int(picture));
            if (picture) {
                ASSERT_EQ(module1.PictureIsJpg, kTrue);
            }
            ASSERT_EQ(sound.played().size() - soundsBefore, found(word, "magma") ? 1 : 0);
        }
    }
}

} // namespace
} // namespace pluvarin::testing
