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
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace pluvarin {

void Form1::connectReadingTools() {
    for (const int index : {0, 1, 3, 4, 5, 6, 7})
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
    shortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { FindPrevious(); });
    shortcut(QKeySequence::Print, [this] { Command1_Click(3); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { Command1_Click(6); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_M), [this] { Command2_Click(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_I), [this] { Command1_Click(0); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_E), [this] { Command1_Click(1); });
    shortcut(QKeySequence(Qt::Key_F1), [this] { Command1_Click(4); });
    // Ctrl and + or = (the same key without Shift), Ctrl and -, Ctrl and 0.
    for (const QKeySequence &larger :
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)})
        shortcut(larger, [this] { stepTypeSize(1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { stepTypeSize(-1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { applyTypeSize(kStartTypeSize); });
    connect(m_richTextBox1, &RichTextViewer::ZoomWheel, this, &Form1::stepTypeSize);
    shortcut(QKeySequence(Qt::Key_Escape), [this] { Escape_Press(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), [this] { Command1_Click(7); });

    // Tab follows the toolbar from left to right, the search box in its place.
    const std::array<QWidget *, 11> toolbar{
        m_command7,    m_command2,    m_command1[0], m_command1[1], m_text1,      m_command1[5],
        m_command1[3], m_command1[4], m_command1[6], m_command1[7], m_command1[8]};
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
    case 7:
        openLibrarySearch();
        break;
    default:
        break;
    }
}

void Form1::openInOutsideEditor() {
    // Always by its absolute path, as one argument: the program's current folder
    // plays no part. Before the first note there is no note to open.
    std::optional<OutsideEditor::NoProgram> noProgram;
    switch (noteKindOf(m_state.NoteFileName)) {
    case NoteKind::PlainText:
        noProgram = m_services.editor.open(OutsideEditor::Kind::PlainText,
                                           joinPath({m_state.TopicFolder, m_state.NoteFileName}));
        break;
    case NoteKind::Rtf:
        noProgram = m_services.editor.open(
            OutsideEditor::Kind::RichText,
            joinPath({m_state.NotesRoot, m_state.TopicPath, m_state.NoteFileName}));
        break;
    case NoteKind::NotANote:
        noProgram = m_services.editor.open(OutsideEditor::Kind::RichText, QString());
        break;
    }
    if (noProgram)
        m_services.questions.tell(
            QStringLiteral("No hay ningún programa instalado para abrir este resumen.\n"
                           "Es un archivo de tipo %1.")
                .arg(noProgram->fileType));
}

void Form1::rememberPlacedSelection() {
    m_placedSelection = {m_richTextBox1->SelectionStart(), m_richTextBox1->SelectionLength()};
}

bool Form1::hasStudentsSelection() const {
    const std::pair<qint32, qint32> selection{m_richTextBox1->SelectionStart(),
                                              m_richTextBox1->SelectionLength()};
    return selection.second > 0 && selection != m_placedSelection;
}

void Form1::printSelection() {
    if (m_richTextBox1->PrintSelection(m_services.printer, hasStudentsSelection()) ==
        Printer::Outcome::Failed)
        m_services.questions.tell(QStringLiteral("No se ha podido imprimir el resumen."));
}

void Form1::toggleAboutPanel() {
    m_frame1->setVisible(m_frame1->isHidden());
}

void Form1::askToQuit() {
    if (m_services.questions.askYesNo(QStringLiteral("¿Quieres salir del programa?")))
        m_services.quitter.quitNow();
}

void Form1::Command7_Click() {
    applyTypeSize(nextTypeSize(m_state.FontSize));
}

void Form1::applyTypeSize(qint16 points) {
    // The whole note takes the size; the selection, the caret and the line at
    // the top of the viewer stay where they are.
    m_state.FontSize = points;
    m_richTextBox1->SetWholeTextFontSize(points);
    m_command7->setToolTip(typeSizeToolTip(points));
}

void Form1::stepTypeSize(int steps) {
    // Each step is one size; past either end the size stays, and the note is
    // resized once, only when its size changes.
    qint16 points = m_state.FontSize;
    for (int step = 0; step < std::min(std::abs(steps), int(kLargestTypeSize)); ++step)
        points = steps > 0 ? largerTypeSize(points) : smallerTypeSize(points);
    if (points != m_state.FontSize)
        applyTypeSize(points);
}

void Form1::Escape_Press() {
    // One key, one thing: what Escape stops or closes, in order of precedence.
    if (m_frame1->isVisible())
        m_frame1->hide();
}

void Form1::Form_Unload(bool &cancel) {
    // The same question as the quit button's.
    if (m_services.questions.askYesNo(QStringLiteral("¿Quieres salir del programa?")))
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
