#include "bench_support.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QStringList>

namespace pluvarin::bench {

const QTemporaryDir &scratchFolder()
{
    static QTemporaryDir folder;
    return folder;
}

QString generatedNoteText(qsizetype bytes)
{
    static const QStringList words = {
        QStringLiteral("fotosíntesis"), QStringLiteral("célula"), QStringLiteral("energía"),
        QStringLiteral("la"), QStringLiteral("planta"), QStringLiteral("absorbe"),
        QStringLiteral("luz"), QStringLiteral("del"), QStringLiteral("sol"),
        QStringLiteral("y"), QStringLiteral("produce"), QStringLiteral("oxígeno"),
        QStringLiteral("mediante"), QStringLiteral("clorofila"), QStringLiteral("en"),
        QStringLiteral("los"), QStringLiteral("cloroplastos"), QStringLiteral("además"),
    };
    QRandomGenerator random(20261213);
    QString text;
    text.reserve(bytes + 200);
    int heading = 1;
    int lineInSection = 0;
    while (text.size() < bytes) {
        if (lineInSection == 0) {
            text += QString::number(heading++) + QStringLiteral(".- Apartado de repaso\n");
        }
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

void processPendingPaints()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

} // namespace pluvarin::bench
