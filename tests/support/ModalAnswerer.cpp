#include "support/ModalAnswerer.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPixmap>

namespace {

int s_live = 0;

} // namespace

ModalAnswerer::ModalAnswerer(QList<int> answers) : m_answers(std::move(answers))
{
    ++s_live;
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::check);
    m_timer.start();
}

ModalAnswerer::~ModalAnswerer()
{
    --s_live;
}

int ModalAnswerer::liveCount()
{
    return s_live;
}

QString ModalAnswerer::describe(const QDialog* dialog)
{
    const auto* title = dialog->findChild<QLabel*>(QStringLiteral("label"));
    const auto* text = dialog->findChild<QLabel*>(QStringLiteral("MessageString"));
    // The message as given (its accessible name), without the lines the box writes in for the view.
    const QString message = !text ? QString() : text->accessibleName().isEmpty() ? text->text() : text->accessibleName();
    return (title ? title->text() : dialog->windowTitle()) + QLatin1Char('|') + message;
}

void ModalAnswerer::check()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || dialog == m_leftOpen)
        return;
    m_messages << describe(dialog);
    // For a look by eye: VANTOR_GRAB names a folder for a picture of each dialog answered.
    const QString grabs = qEnvironmentVariable("VANTOR_GRAB");
    if (!grabs.isEmpty() && QDir().mkpath(grabs)) {
        static int s_grabbed = 0;
        dialog->grab().save(QStringLiteral("%1/answered-%2.png").arg(grabs).arg(++s_grabbed));
    }
    dialog->done(m_answers.isEmpty() ? 0 : m_answers.takeFirst());
}
