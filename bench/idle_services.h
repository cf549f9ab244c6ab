#pragma once

#include "main_window/form1.h"
#include "platform/services.h"
#include "shared/module1.h"

#include <QSizeF>

namespace pluvarin::bench {

// Services that do nothing, so that a case measures the program's own work:
// no sound plays, no editor starts, nothing prints, every question is No and
// nothing is spoken.
struct IdleServices final : SoundPlayer, OutsideEditor, Printer, Questions, Quitter, Speech {
    void play(const QString &) override {}
    // Stops the sound and the voice alike: neither does anything.
    void stop() override {}
    void speak(const QString &, std::function<void()>) override {}
    void setRate(double) override {}
    bool isOff() const override { return false; }
    void whenOff(std::function<void()>) override {}
    std::optional<NoProgram> open(Kind, const QString &) override { return std::nullopt; }
    Outcome print(const QTextDocument &, const QTextDocument *) override {
        return Outcome::Cancelled;
    }
    bool askYesNo(const QString &) override { return false; }
    void tell(const QString &) override {}
    void quitNow() override {}
    bool isQuitting() const override { return false; }
};

// The main window over a program folder on a 1280 by 1024 screen, with idle
// services and look-up values of its own, its start-up already run.
struct StartedForm {
    explicit StartedForm(const QString &programFolder)
        : form(programFolder, module1, services, QSizeF(19200, 15360))
        , started(!form.Form_Load()) {}

    Module1 module1;
    IdleServices idle;
    Services services{idle, idle, idle, idle, idle, idle};
    Form1 form;
    // False when start-up did not find the notes library.
    const bool started;
};

} // namespace pluvarin::bench
