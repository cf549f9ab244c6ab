// The version a module of another build answers.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT const char *pluvarin_module_version() {
    return "Pluvarin 0.0.0, Qt 6.0.0";
}
