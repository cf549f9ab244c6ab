// A sound and print module as an older build left it, without a version
// (stale_module_version.cpp gives it another one). Its entry points mark that they were called,
// which the program must never do.
#include <QByteArray>
#include <QtGlobal>

namespace {
void markUsed() {
    qputenv("PLUVARIN_STALE_MODULE_USED", QByteArray("1"));
}
} // namespace

extern "C" Q_DECL_EXPORT void *pluvarin_make_sound_effect_player() {
    markUsed();
    return nullptr;
}

extern "C" Q_DECL_EXPORT int pluvarin_print_with_dialog(const void *, const void *, void *) {
    markUsed();
    return 0;
}
