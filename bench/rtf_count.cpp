// pluvarin_rtf_count FILE [--text] [--rtf] [--layout]: reads an RTF file into a document
// with our reader and prints its character count; --text prints the plain text instead,
// --rtf what the writer makes of it, --layout its paragraph and table layout as JSON.
// Used to time the reader as a whole process and to compare its layout.
#include "rtf_layout.h"
#include "viewer/rtf/rtf_reader.h"
#include "viewer/rtf/rtf_writer.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: pluvarin_rtf_count FILE [--text|--rtf|--layout]\n");
        return 2;
    }
    QFile file(args.at(1));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QByteArray data = file.readAll();
    QTextDocument document;
    pluvarin::rtf::readInto(document, data);
    if (args.contains(QStringLiteral("--text"))) {
        std::fputs(document.toPlainText().toUtf8().constData(), stdout);
        std::fputs("\n", stdout);
    } else if (args.contains(QStringLiteral("--layout"))) {
        const QJsonDocument json(pluvarin::bench::layoutOf(document));
        std::fputs(json.toJson(QJsonDocument::Indented).constData(), stdout);
    } else if (args.contains(QStringLiteral("--rtf"))) {
        std::fputs(pluvarin::rtf::write(document).constData(), stdout);
    } else {
        std::printf("%d\n", document.characterCount());
    }
    return 0;
}
