#pragma once

#include <QStringList>

namespace pluvarin {

// Which of the speech engine's locales (as QLocale::name gives them, "es_ES")
// speaks Spanish for the program: the first es_ES, else the first other
// es_*; -1 when none does, for a voice of another language never speaks.
qsizetype spanishLocaleIndex(const QStringList &localeNames);

} // namespace pluvarin
