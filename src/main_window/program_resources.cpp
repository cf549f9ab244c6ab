#include "main_window/program_resources.h"

#include <QtGlobal>

#ifdef PLUVARIN_HAS_RESOURCES
// Q_INIT_RESOURCE has to be used outside any namespace.
static void registerResources() {
    Q_INIT_RESOURCE(resources);
}
#endif

namespace pluvarin {

void initProgramResources() {
#ifdef PLUVARIN_HAS_RESOURCES
    static const bool registered = [] {
        registerResources();
        return true;
    }();
    Q_UNUSED(registered);
#endif
}

} // namespace pluvarin
