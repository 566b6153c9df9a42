#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

class QDialog;

// Answers the modal dialogs a test's code opens (the program's MessageBox and
// any other QDialog): while it lives it watches for an active modal dialog,
// records "title|message" (the labels named "label" and "MessageString", or
// the window title) and closes it with the next queued answer (0 when none is
// queued; 2 is Yes, 3 No in the message box's codes).
class ModalAnswerer : public QObject
{
public:
    explicit ModalAnswerer(QList<int> answers = {});
    ~ModalAnswerer() override;
    QStringList messages() const { return m_messages; }
    void clear() { m_messages.clear(); }

    // How many answerers are alive: while one is, every dialog has an answer.
    static int liveCount();
    // "title|message" of a dialog, as messages() records it.
    static QString describe(const QDialog* dialog);

private:
    void check();
    QTimer m_timer;
    QList<int> m_answers;
    QStringList m_messages;
};
