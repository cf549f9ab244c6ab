/*
 * Picks the speech engine's Spanish locale by name, ranking the Spain locale above every other
 * Spanish one.
 */
#include "platform/spanish_voice.h"

namespace pluvarin {

qsizetype spanishLocaleIndex(const QStringList &localeNames) {
    const qsizetype spain = localeNames.indexOf(QStringLiteral("es_ES"));
    if (spain >= 0)
        return spain;
    // List order decides among the others, so ["fr_FR", "es_MX", "es_AR"] gives 1.
    for (qsizetype i = 0; i < localeNames.size(); ++i) {
        if (localeNames[i].startsWith(QLatin1String("es_")))
            return i;
    }
    return -1;
}

} // namespace pluvarin
