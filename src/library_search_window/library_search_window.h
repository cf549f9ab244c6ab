#pragma once

#include "library_search/library_index.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidgetItem;
class QProgressBar;
class QTimer;

namespace pluvarin {

class BackgroundIndex;
class SearchResultList;

// The window "Buscar en la biblioteca": a search box and the notes of the whole
// library that hold what is typed, updated as the student types. Not modal; the
// main window opens the chosen note.
class LibrarySearchWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LibrarySearchWindow)

public:
    explicit LibrarySearchWindow(BackgroundIndex &index, QWidget *parent = nullptr);
    ~LibrarySearchWindow() override;

    // Shows the window with the last query, the search box focused, and brings
    // the index up to date.
    void Open();

    QString statusText() const;

signals:
    // The student chose a result: the note and the words searched for.
    void noteChosen(const QString &subject, const QString &topic, const QString &name,
                    const QStringList &terms);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Text1_Change();
    void Timer1_Timer();
    void List1_Activated(QListWidgetItem *item);
    void Index_Progressed(int done, int total);
    void Index_Updated(const IndexUpdate &update);
    void Index_Answered(int question, const QString &words, const SearchOutcome &outcome);
    void showStatus();

    BackgroundIndex &m_index;
    QLineEdit *m_text1 = nullptr;
    SearchResultList *m_list1 = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_status = nullptr;
    QTimer *m_timer1 = nullptr;

    int m_question = 0;
    bool m_placed = false;
    // What the status line says of the last answer, and of notes left out.
    QString m_answerStatus;
    QString m_skippedStatus;
};

} // namespace pluvarin
