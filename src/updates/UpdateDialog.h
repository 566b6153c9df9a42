#pragma once

#include "widgets/FramelessWindow.h"

#include <QDialog>

// What every frameless update dialog does with the mouse and keys: it is
// dragged by its 30-pixel title strip, no key closes it, and Return presses
// its default button (or the focused one).
class UpdateDialog : public QDialog
{
    Q_OBJECT

protected:
    using QDialog::QDialog;

    void mousePressEvent(QMouseEvent* event) override { m_drag.press(this, event, QRect(0, 0, 920, 30)); }
    void mouseReleaseEvent(QMouseEvent* event) override { m_drag.release(event); }
    void mouseMoveEvent(QMouseEvent* event) override { m_drag.move(this, event); }
    void keyPressEvent(QKeyEvent* event) override { Frameless::handleKey(this, event); }

private:
    WindowDrag m_drag;
};
