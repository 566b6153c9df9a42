#include "support/ModalAnswerer.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>

ModalAnswerer::ModalAnswerer(QList<int> answers) : m_answers(std::move(answers))
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::check);
    m_timer.start();
}

void ModalAnswerer::check()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || dialog == m_leftOpen)
        return;
    const auto* title = dialog->findChild<QLabel*>(QStringLiteral("label"));
    const auto* text = dialog->findChild<QLabel*>(QStringLiteral("MessageString"));
    m_messages << (title ? title->text() : dialog->windowTitle()) + QLatin1Char('|') +
                      (text ? text->text() : QString());
    dialog->done(m_answers.isEmpty() ? 0 : m_answers.takeFirst());
}
