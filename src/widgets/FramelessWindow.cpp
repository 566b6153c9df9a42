#include "widgets/FramelessWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

void WindowDrag::press(QWidget* window, QMouseEvent* event, const QRect& area)
{
    if (event->button() != Qt::LeftButton || !area.contains(event->pos()))
        return;
    m_bDragging = true;
    m_dragOffset = event->globalPos() - window->frameGeometry().topLeft();
}

void WindowDrag::press(QWidget* window, QMouseEvent* event)
{
    press(window, event, window->rect());
}

void WindowDrag::move(QWidget* window, QMouseEvent* event)
{
    if (m_bDragging && (event->buttons() & Qt::LeftButton))
        window->move(event->globalPos() - m_dragOffset);
}

void WindowDrag::release(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bDragging = false;
}

namespace Frameless {

void handleKey(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        event->accept();
}

void minimize(QWidget* window)
{
    AllowMinimizeForFramelessWindow(window);
    window->showMinimized();
    window->setWindowState(Qt::WindowMinimized);
    window->showMinimized();
}

void placeRightOfCentre(QWidget* window)
{
    // The whole desktop area, all screens together.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : QRect();
    const int x = (desktop.width() - window->width()) / 2 + 52;
    const int y = (desktop.height() - window->height()) / 2;
    window->move(x, y);
}

} // namespace Frameless

void AllowMinimizeForFramelessWindow(QWidget* window)
{
    Q_UNUSED(window);
}
