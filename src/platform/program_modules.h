#pragma once

#include <QString>
#include <QtGlobal>

class QTextDocument;
class QWidget;

namespace pluvarin {

// The program's own modules, in the program folder beside the executable. Each
// holds a service that needs a large library (Qt Multimedia, Qt Print Support, Qt Text to
// Speech)
// and is loaded on the service's first use, so that start-up never loads them.
// Each module has one C entry point, named here, and tells its version.

// The version every module of this build answers. A module from another build
// may hand over C++ objects laid out differently, so it is never used.
inline constexpr char kModuleVersionFunction[] = "pluvarin_module_version";
inline constexpr char kModuleVersion[] = "Pluvarin " PLUVARIN_VERSION ", Qt " QT_VERSION_STR;
using ModuleVersion = const char *(*)();

// pluvarin_sound: makes a SoundEffectPlayer (sound_effect_player.h), which the caller owns.
inline constexpr char kSoundModule[] = "pluvarin_sound";
inline constexpr char kMakeSoundEffectPlayer[] = "pluvarin_make_sound_effect_player";

// pluvarin_print: opens the print dialog over the parent window and prints the
// whole note or, when the student chooses it, the selection (null: none to
// offer). Answers a Printer::Outcome as an int.
inline constexpr char kPrintModule[] = "pluvarin_print";
inline constexpr char kPrintWithDialog[] = "pluvarin_print_with_dialog";
using PrintWithDialog = int (*)(const QTextDocument *wholeNote, const QTextDocument *selection,
                                QWidget *parent);

// pluvarin_speech: makes a SpeechEngine (speech_engine.h), which the caller owns,
// or null without a Spanish voice.
inline constexpr char kSpeechModule[] = "pluvarin_speech";
inline constexpr char kMakeSpeechEngine[] = "pluvarin_make_speech_engine";

// The entry point of the module in the folder (file name without the
// platform's suffix), loading the module, which then stays loaded. Null when
// the module is missing, cannot be loaded, is of another version or lacks the
// function; then one line on standard error names the module, why, and what
// the program goes on without (withoutIt).
QFunctionPointer moduleFunction(const QString &folder, const char *module, const char *function,
                                const QString &withoutIt);

} // namespace pluvarin
