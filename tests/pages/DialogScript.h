#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

// Scripts the modal dialogs of a test as they open, in order: each entry either closes the
// dialog with a result code or runs an action on it. Records the label texts
// of every dialog it answered, so a test can check what the user was told.
class DialogScript : public QObject
{
public:
    using Action = std::function<void(QDialog*)>;

    DialogScript()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    void answer(int code)
    {
        m_actions.append([code](QDialog* d) { d->done(code); });
    }
    void act(Action action) { m_actions.append(std::move(action)); }

    int pending() const { return m_actions.size(); }
    QStringList texts() const { return m_texts; }
    QString lastText() const { return m_texts.isEmpty() ? QString() : m_texts.last(); }

private:
    void poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A dialog that was answered may stay the active one until its event loop ends.
        if (!dialog || dialog->property("modalAnswered").toBool() || m_actions.isEmpty())
            return;
        QStringList labels;
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (!label->text().isEmpty() && label->isVisibleTo(dialog))
                labels << label->text();
        }
        m_texts << labels.join(QLatin1Char('|'));
        dialog->setProperty("modalAnswered", true);
        Action action = m_actions.takeFirst();
        action(dialog);
    }

    QTimer m_timer;
    QList<Action> m_actions;
    QStringList m_texts;
};
