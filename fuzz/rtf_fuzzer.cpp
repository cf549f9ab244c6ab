// libFuzzer target: the RTF reader must turn any bytes into a document, and what the
// writer makes of that document must read back to the same text.
#include "viewer/rtf/rtf_reader.h"
#include "viewer/rtf/rtf_writer.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

int g_argc = 1;
char g_name[] = "rtf_fuzzer";
char *g_argv[] = {g_name, nullptr};

[[noreturn]] void fail(const char *what) {
    std::fprintf(stderr, "rtf_fuzzer: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Pictures and fonts need a GUI application. It is deliberately never destroyed:
    // libFuzzer ends through exit(), when Qt's own globals are already gone.
    static QGuiApplication *const app = new QGuiApplication(g_argc, g_argv);
    Q_UNUSED(app);
    // Broken pictures make the image decoders warn; the fuzzer's output is for findings.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArrayView input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QTextDocument document;
    pluvarin::rtf::readInto(document, input);
    // Every character of the document comes from at least one byte of input.
    if (document.characterCount() > input.size() + 1)
        fail("more characters than input bytes");

    QTextDocument again;
    pluvarin::rtf::readInto(again, pluvarin::rtf::write(document));
    if (again.toPlainText() != document.toPlainText())
        fail("written RTF reads back to a different text");
    return 0;
}
