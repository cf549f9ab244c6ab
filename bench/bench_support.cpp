/*
 * Builds the inputs and event helpers that the benchmarks share: a temporary folder that lasts the
 * whole run, repeatable Spanish note text, a per-size cache of that text, a synthetic left click
 * on a list item, and a drain of pending events. generatedNoteText seeds its generator with a
 * fixed value, so every call with one size gives the same text. That lets cachedNoteText keep one
 * copy per size, and lets separate benchmark files agree on the content they load.
 */
#include "bench_support.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QStringList>
#include <map>

namespace pluvarin::bench {

const QTemporaryDir &scratchFolder() {
    // A function-local static, so the folder is made on the first call and removed when the
    // program exits; every caller in the run gets the same folder.
    static QTemporaryDir folder;
    return folder;
}

QString generatedNoteText(qsizetype bytes) {
    static const QStringList words = {
        QStringLiteral("fotosíntesis"), QStringLiteral("célula"),
        QStringLiteral("energía"),      QStringLiteral("la"),
        QStringLiteral("planta"),       QStringLiteral("absorbe"),
        QStringLiteral("luz"),          QStringLiteral("del"),
        QStringLiteral("sol"),          QStringLiteral("y"),
        QStringLiteral("produce"),      QStringLiteral("oxígeno"),
        QStringLiteral("mediante"),     QStringLiteral("clorofila"),
        QStringLiteral("en"),           QStringLiteral("los"),
        QStringLiteral("cloroplastos"), QStringLiteral("además"),
    };
    // The seed is fixed, so a given size always yields identical text, and runs and cases compare
    // like for like.
    QRandomGenerator random(20261213);
    QString text;
    text.reserve(bytes + 200);
    int heading = 1;
    int lineInSection = 0;
    // The loop stops at the first line that reaches the size, so the result can run past it by up
    // to one line. size() counts UTF-16 units, so the UTF-8 form of the accented words is somewhat
    // longer.
    while (text.size() < bytes) {
        if (lineInSection == 0) {
            text += QString::number(heading++) + QStringLiteral(".- Apartado de repaso\n");
        }
        // Each line holds 8 to 17 words, since bounded(10) gives 0 to 9. Words are separated by
        // spaces and the last one is followed by a full stop.
        const int count = 8 + int(random.bounded(10));
        for (int i = 0; i < count; ++i) {
            text += words.at(int(random.bounded(words.size())));
            text += i + 1 < count ? u' ' : u'.';
        }
        text += u'\n';
        lineInSection = (lineInSection + 1) % 40;
    }
    return text;
}

const QString &cachedNoteText(qsizetype bytes) {
    // Keyed by size. std::map never moves stored values on insertion, so returned references stay
    // valid for the whole run.
    static std::map<qsizetype, QString> texts;
    auto found = texts.find(bytes);
    if (found == texts.end())
        found = texts.emplace(bytes, generatedNoteText(bytes)).first;
    return found->second;
}

void clickListItem(QListWidget &list, const QString &text) {
    // value(0) gives null when no item matches exactly, so an unknown text turns the click into a
    // no-op.
    QListWidgetItem *item = list.findItems(text, Qt::MatchExactly).value(0);
    if (item == nullptr)
        return;
    // The point is relative to the viewport, because the viewport is the widget that receives
    // mouse events in an item view. The global point is derived from it.
    const QPointF point(list.visualItemRect(item).center());
    const QPointF global(list.viewport()->mapToGlobal(point));
    // The press carries LeftButton in the button state; the release carries NoButton, as the state
    // after a real release would.
    QMouseEvent press(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &release);
}

void processPendingPaints() {
    // Handles queued events, then flushes events posted meanwhile, then handles again so that
    // paints queued by those are done too.
    QApplication::processEvents();
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

} // namespace pluvarin::bench
