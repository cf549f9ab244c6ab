#include "main_window/form1.h"
#include "main_window/view_modes.h"
#include "platform/services.h"
#include "shared/note_kind.h"
#include "shared/paths.h"
#include "viewer/rich_text_viewer.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace pluvarin {

void Form1::connectReadingTools() {
    for (const int index : {0, 1, 3, 4, 5, 6})
        connect(m_command1[index], &QPushButton::clicked, this,
                [this, index] { Command1_Click(index); });
    connect(m_command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(m_command7, &QPushButton::clicked, this, &Form1::Command7_Click);
    connect(m_text1, &QLineEdit::textChanged, this, &Form1::Text1_Change);
    // Enter in the search box finds the next match, like the find-next button.
    connect(m_text1, &QLineEdit::returnPressed, this, [this] { Command1_Click(5); });

    const auto shortcut = [this](const QKeySequence &keys, auto action) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence::Find, [this] {
        m_text1->setFocus(Qt::ShortcutFocusReason);
        m_text1->selectAll();
    });
    shortcut(QKeySequence(Qt::Key_F3), [this] { Command1_Click(5); });
    shortcut(QKeySequence::Print, [this] { Command1_Click(3); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { Command1_Click(6); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { Command7_Click(); });

    // Tab follows the toolbar from left to right, the search box in its place.
    const std::array<QWidget *, 10> toolbar{
        m_command7,    m_command2,    m_command1[0], m_command1[1], m_text1,
        m_command1[5], m_command1[3], m_command1[4], m_command1[6], m_command1[8]};
    for (std::size_t i = 1; i < toolbar.size(); ++i)
        setTabOrder(toolbar[i - 1], toolbar[i]);
}

void Form1::Command1_Click(int index) {
    switch (index) {
    case 0:
        BuildHeadingIndex();
        break;
    case 1:
        openInOutsideEditor();
        break;
    case 3:
        printSelection();
        break;
    case 4:
        toggleAboutPanel();
        break;
    case 5:
        FindNext();
        break;
    case 6:
        askToQuit();
        break;
    default:
        break;
    }
}

void Form1::openInOutsideEditor() {
    // Always by its absolute path, as one argument: the program's current folder
    // plays no part. Before the first note there is no note to open.
    switch (noteKindOf(m_state.NoteFileName)) {
    case NoteKind::PlainText:
        m_services.editor.open(OutsideEditor::Kind::PlainText,
                               joinPath({m_state.TopicFolder, m_state.NoteFileName}));
        break;
    case NoteKind::Rtf:
        m_services.editor.open(
            OutsideEditor::Kind::RichText,
            joinPath({m_state.NotesRoot, m_state.TopicPath, m_state.NoteFileName}));
        break;
    case NoteKind::NotANote:
        m_services.editor.open(OutsideEditor::Kind::RichText, QString());
        break;
    }
}

void Form1::printSelection() {
    m_richTextBox1->PrintSelection(m_services.printer);
}

void Form1::toggleAboutPanel() {
    m_frame1->setVisible(m_frame1->isHidden());
}

void Form1::askToQuit() {
    if (m_services.questions.askYesNo(QStringLiteral("¿Quieres salir del programa?")))
        m_services.quitter.quitNow();
}

void Form1::Command7_Click() {
    m_state.FontSize = nextTypeSize(m_state.FontSize);
    m_richTextBox1->SetSelectionStart(0);
    m_richTextBox1->SetSelectionLength(qint32(m_richTextBox1->PlainText().size()));
    m_richTextBox1->SetSelectionFontSize(m_state.FontSize);
    m_richTextBox1->SetSelectionLength(0);
}

void Form1::Form_Unload(bool &cancel) {
    if (m_services.questions.askYesNo(QStringLiteral("Quieres salir del programa")))
        m_services.quitter.quitNow();
    else
        cancel = true;
}

void Form1::closeEvent(QCloseEvent *event) {
    // Once the program is ending, the window goes without asking again.
    bool cancel = false;
    if (!m_services.quitter.isQuitting())
        Form_Unload(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

} // namespace pluvarin
