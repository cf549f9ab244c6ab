#include "main_window/program_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE has to be used outside any namespace.
static void registerResources() {
    Q_INIT_RESOURCE(resources);
}

namespace pluvarin {

void initProgramResources() {
    static const bool registered = [] {
        registerResources();
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace pluvarin
