/*
 * Connects the reading-aloud button, its Ctrl+R shortcut and the main viewer's context-menu
 * entries to a ReadAloud over the main viewer and the speech service. A single handler starts or
 * stops reading, depending on whether reading is under way. When speech reports itself off,
 * reading stops and the button is disabled with a tooltip. The chosen speed is kept in
 * m_readingSpeed, passed to the speech rate and saved in the program settings, from which
 * connectReadingAloud restores it. connectReadingAloud must run first, since the other methods
 * except stopReadingAloud use m_readAloud without checking it.
 */
#include "main_window/form1.h"
#include "main_window/read_aloud.h"
#include "platform/services.h"
#include "viewer/rich_text_viewer.h"

#include <QActionGroup>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>

namespace pluvarin {
namespace {

const QString kReadAloud = QStringLiteral("Leer en voz alta");
const QString kNoVoice = QStringLiteral("No hay voz instalada");

QSettings programSettings() {
    return QSettings(QStringLiteral("Pluvarin"), QStringLiteral("Pluvarin"));
}

} // namespace

void Form1::connectReadingAloud() {
    m_readAloud = new ReadAloud(*m_richTextBox1, m_services.speech, this);
    connect(m_command1[8], &QPushButton::clicked, this, &Form1::Command1_8_Click);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this), &QShortcut::activated, this,
            &Form1::Command1_8_Click);
    // Down while reading, so the button shows that pressing it again stops.
    connect(m_readAloud, &ReadAloud::readingChanged, m_command1[8], &QPushButton::setDown);
    // Speech may turn out to be off at once or only once the voice was tried.
    m_services.speech.whenOff([form = QPointer<Form1>(this)] {
        // The guard skips the call if the form is gone before speech reports itself off.
        if (form)
            form->speechTurnedOff();
    });
    // Restores the speed saved from the speed menu, stored by its name, and gives the voice that
    // rate at once.
    applyReadingSpeed(readingSpeedNamed(programSettings().value(kReadingSpeedKey).toString()));
}

void Form1::Command1_8_Click() {
    // The button, the shortcut and the menu entry all end here: it stops when reading, otherwise
    // starts unless speech is off.
    if (m_readAloud->isReading())
        m_readAloud->stop();
    else if (!m_services.speech.isOff()) {
        // A word a look-up selected is no selection of the student's: the
        // reading starts there and goes on to the end.
        m_readAloud->start(hasStudentsSelection());
    }
}

void Form1::stopReadingAloud() {
    if (m_readAloud)
        m_readAloud->stop();
}

void Form1::speechTurnedOff() {
    m_readAloud->stop();
    m_command1[8]->setEnabled(false);
    m_command1[8]->setToolTip(kNoVoice);
}

void Form1::applyReadingSpeed(ReadingSpeed speed) {
    m_readingSpeed = speed;
    m_services.speech.setRate(readingSpeedChoice(speed).rate);
}

void Form1::addReadingAloudEntries(QMenu &menu) {
    QAction *read = menu.addAction(kReadAloud, this, &Form1::Command1_8_Click);
    read->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    read->setCheckable(true);
    // The check mark reflects the reading state when the menu is built.
    read->setChecked(m_readAloud->isReading());
    read->setEnabled(!m_services.speech.isOff());

    QMenu *speeds = menu.addMenu(QStringLiteral("Velocidad de lectura"));
    // The group, owned by the speeds submenu, keeps just one speed checked.
    auto *group = new QActionGroup(speeds);
    for (const ReadingSpeedChoice &choice : kReadingSpeeds) {
        QAction *action = speeds->addAction(QString::fromUtf16(choice.name));
        action->setCheckable(true);
        action->setChecked(choice.speed == m_readingSpeed);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, speed = choice.speed] {
            applyReadingSpeed(speed);
            // Saved by its name, the form connectReadingAloud reads back at the next start.
            programSettings().setValue(kReadingSpeedKey,
                                       QString::fromUtf16(readingSpeedChoice(speed).name));
        });
    }
}

} // namespace pluvarin
