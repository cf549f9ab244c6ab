#pragma once

#include "platform/services.h"

namespace pluvarin::bench {

// Services that do nothing, so that a case measures the program's own work:
// no sound plays, no editor starts, nothing prints and every question is No.
struct IdleServices final : SoundPlayer, OutsideEditor, Printer, Questions, Quitter {
    void play(const QString &) override {}
    void open(Kind, const QString &) override {}
    void print(const QTextDocument &) override {}
    bool askYesNo(const QString &) override { return false; }
    void quitNow() override {}
    bool isQuitting() const override { return false; }
};

} // namespace pluvarin::bench
