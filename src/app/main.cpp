#include "app/start_up.h"

#include <QApplication>

int main(int argc, char **argv) {
    pluvarin::choosePlatformBeforeApplication();
    QApplication application(argc, argv);
    return pluvarin::runProgram(application);
}
