#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>

#include <initializer_list>

class QKeyEvent;
class QLabel;
class QMouseEvent;
class QPushButton;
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
// rejects a window; every other key is swallowed. This form knows no window,
// so Return presses nothing; windows use the form below.
void handleKey(QKeyEvent* event);

// The same rule for `window`, except that Return and Enter press a button:
// the focused one when the focus is on a button, else the window's default
// button (see setDefaultButton). Tab still moves the focus, as Qt handles it
// before the key reaches the window.
void handleKey(QWidget* window, QKeyEvent* event);

// Makes `button` the one Return presses and gives it the focus, so the focus
// ring and the filled default look sit on the same button when the window
// opens. Call it once the button is in its window.
void setDefaultButton(QPushButton* button);

// The button Return presses in `window` now; null when there is none.
QPushButton* defaultButton(QWidget* window);

// Keeps `window` with the window it belongs to: when it is shown, its native
// window is made transient for `owner` (or, with no owner given, for the
// modal dialog or the active window it is opened over, else the main
// window), so the window manager keeps it above its owner and minimises it
// along with it. A window with a parent widget gets the transient parent from
// Qt already. Either way the window becomes a dialog-type window, the only
// type the window system marks as transient.
void keepWithOwner(QWidget* window, QWidget* owner = nullptr);

// The program's main window at the moment: the owner of last resort.
void setMainWindow(QWidget* window);

// The four-call minimise sequence of a frameless window with its own
// minimise button.
void minimize(QWidget* window);

// Centres `window` on the whole desktop (all screens), 52 pixels right of the
// centre, as the dialogs are placed.
void placeRightOfCentre(QWidget* window);

// Our dialogs lay their message out for a few lines at a fixed size; a longer
// message would lose its last lines. Grows the word-wrapped `label` downwards
// to its whole text at its width, and each of `holders` (the widgets it stands
// in, the window last) by as much, limits included, keeping every width.
// Returns by how much, 0 when the text already fits.
int growToText(QLabel* label, std::initializer_list<QWidget*> holders);

// Our rounded windows are drawn on a see-through ground; where no compositor
// blends them with what lies behind, the see-through corners show black. From
// this call on, every such window (frameless, with a translucent background)
// is cut to the shape it draws each time it is shown or resized, on the X11
// desktop. A cut window looks the same under a compositor.
void cutRoundedWindows();
// The part of `window` that its drawing covers: the pixels drawn opaque. A
// pixel of a soft edge is left out: without a compositor it would show dark.
QRegion drawnShape(QWidget* window);

} // namespace Frameless

// Lets a frameless window be minimised by the desktop. On macOS this restyles
// the native window; the X11 and Wayland window managers minimise frameless
// windows as they are, so there is nothing to change here.
void AllowMinimizeForFramelessWindow(QWidget* window);
