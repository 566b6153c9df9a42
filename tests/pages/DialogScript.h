#pragma once

#include "support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtTest/qtestcase.h>

#include <functional>

// Scripts the modal dialogs of a test as they open, in order: each entry either closes the
// dialog with a result code or runs an action on it. Records the label texts
// of every dialog it answered, so a test can check what the user was told.
// A dialog that opens when no entry is left (and no ModalAnswerer is there to
// answer it) is one the test did not expect: the test fails at once, naming
// the dialog's title and text, and the dialog is refused, so the test never
// waits for an answer nobody gives.
class DialogScript : public QObject
{
public:
    using Action = std::function<void(QDialog*)>;

    DialogScript()
    {
        live().append(this);
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    ~DialogScript() override { live().removeOne(this); }

    void answer(int code)
    {
        m_actions.append([code](QDialog* d) { d->done(code); });
    }
    void act(Action action) { m_actions.append(std::move(action)); }

    int pending() const { return m_actions.size(); }
    QStringList texts() const { return m_texts; }
    QString lastText() const { return m_texts.isEmpty() ? QString() : m_texts.last(); }

private:
    // Every script alive now, the latest last: one made inside another's
    // scope answers first, and only the latest reports a dialog nobody expected.
    static QList<DialogScript*>& live()
    {
        static QList<DialogScript*> scripts;
        return scripts;
    }

    void poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A dialog that was answered may stay the active one until its event loop ends.
        if (!dialog || !dialog->isVisible() || dialog->property("modalAnswered").toBool())
            return;
        DialogScript* answering = nullptr;
        for (DialogScript* script : live()) {
            if (!script->m_actions.isEmpty())
                answering = script;
        }
        if (!answering) {
            if (live().last() == this && ModalAnswerer::liveCount() == 0) {
                dialog->setProperty("modalAnswered", true);
                QTest::qFail(qPrintable(QStringLiteral("a dialog the test did not expect (%1): %2")
                                            .arg(QLatin1String(dialog->metaObject()->className()),
                                                 ModalAnswerer::describe(dialog))),
                             __FILE__, __LINE__);
                dialog->reject();
            }
            return;
        }
        if (answering != this)
            return;
        QStringList labels;
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            // A message as given (its accessible name), without the lines the box writes in for the view.
            if (!label->text().isEmpty() && label->isVisibleTo(dialog))
                labels << (label->accessibleName().isEmpty() ? label->text() : label->accessibleName());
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
