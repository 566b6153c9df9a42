#pragma once

#include <QPoint>
#include <QRect>

class QKeyEvent;
class QMouseEvent;
class QWidget;

// Our windows draw their own title area and have no native frame, so they
// move themselves: a left-button press on free surface starts a drag, moving
// with the button held keeps the pointer at the same spot of the window, and
// the release ends it. Each window keeps one of these as a member and feeds it
// its three mouse events.
class WindowDrag
{
public:
    // Starts a drag on a left-button press inside `area` (window coordinates).
    void press(QWidget* window, QMouseEvent* event, const QRect& area);
    // Starts a drag on a left-button press anywhere on the window.
    void press(QWidget* window, QMouseEvent* event);
    void move(QWidget* window, QMouseEvent* event);
    void release(QMouseEvent* event);

    bool isDragging() const { return m_bDragging; }
    QPoint offset() const { return m_dragOffset; }

private:
    bool m_bDragging = false;
    QPoint m_dragOffset; // pointer position minus the window frame's top-left corner
};

namespace Frameless {

// The key rule of our dialogs: Escape is ignored, so it never closes or
// rejects a window; every other key is swallowed, so Return triggers no
// default button. The dialogs end only through their own buttons.
void handleKey(QKeyEvent* event);

// The four-call minimise sequence of a frameless window with its own
// minimise button.
void minimize(QWidget* window);

// Centres `window` on the whole desktop (all screens), 52 pixels right of the
// centre, as the dialogs are placed.
void placeRightOfCentre(QWidget* window);

} // namespace Frameless

// Lets a frameless window be minimised by the desktop. On macOS this restyles
// the native window; the X11 and Wayland window managers minimise frameless
// windows as they are, so there is nothing to change here.
void AllowMinimizeForFramelessWindow(QWidget* window);
