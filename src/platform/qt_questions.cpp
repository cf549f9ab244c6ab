/*
 * Shows the program's modal boxes, captioned with the program title and parented to the active
 * window. askYesNo uses the Yes/No box that makeYesNoBox builds, and tell shows a box with a
 * single Ok button.
 */
#include "platform/qt_services.h"

#include <QApplication>
#include <QMessageBox>

namespace pluvarin {

QString programTitle() {
    return QStringLiteral("Pluvarin");
}

std::unique_ptr<QMessageBox> makeYesNoBox(const QString &question, QWidget *parent) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, programTitle(), question,
                                             QMessageBox::Yes | QMessageBox::No, parent);
    box->setDefaultButton(QMessageBox::Yes);
    // Esc or closing the box answers No, so askYesNo is true only for Yes, or for Enter on the
    // default button.
    box->setEscapeButton(QMessageBox::No);
    return box;
}

bool QtQuestions::askYesNo(const QString &question) {
    const std::unique_ptr<QMessageBox> box = makeYesNoBox(question, QApplication::activeWindow());
    return box->exec() == QMessageBox::Yes;
}

void QtQuestions::tell(const QString &message) {
    QMessageBox box(QMessageBox::NoIcon, programTitle(), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

} // namespace pluvarin
