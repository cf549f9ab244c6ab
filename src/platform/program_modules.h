#pragma once

#include <QString>
#include <QtGlobal>

class QTextDocument;

namespace pluvarin {

// The program's own modules, in the program folder beside the executable. Each
// holds a service that needs a large library (Qt Multimedia, Qt Print Support)
// and is loaded on the service's first use, so that start-up never loads them.
// Each module has one C entry point, named here.

// pluvarin_sound: makes a SoundEffectPlayer (sound_effect_player.h), which the caller owns.
inline constexpr char kSoundModule[] = "pluvarin_sound";
inline constexpr char kMakeSoundEffectPlayer[] = "pluvarin_make_sound_effect_player";

// pluvarin_print: prints the document on the default printer; with none, does nothing.
inline constexpr char kPrintModule[] = "pluvarin_print";
inline constexpr char kPrintOnDefaultPrinter[] = "pluvarin_print_on_default_printer";
using PrintOnDefaultPrinter = void (*)(const QTextDocument *document);

// The entry point of the module in the folder (file name without the
// platform's suffix), loading the module, which then stays loaded; null when
// the module is missing, cannot be loaded or lacks the function. Reports nothing.
QFunctionPointer moduleFunction(const QString &folder, const char *module, const char *function);

} // namespace pluvarin
