#pragma once

class QCoreApplication;

namespace pluvarin {

// Loads Qt's own Spanish texts ("Sí", "No" …) whatever the system's locale.
// Installed once per application; true when the translation is in place.
bool installSpanishTranslations(QCoreApplication &application);

} // namespace pluvarin
