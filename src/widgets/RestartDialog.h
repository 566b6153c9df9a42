#pragma once

#include "widgets/FramelessWindow.h"

#include <QDialog>
#include <QString>

namespace Ui {
class RestartDialog;
}

// Asks whether to restart the computer now, after an erasure whose changes
// take effect only after a restart. exec() returns 1 for "Restart Now" and 0
// for "Restart Later"; the caller does the restart.
class RestartDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RestartDialog(const QString& message, QWidget* parent = nullptr);
    ~RestartDialog() override;

signals:
    void languageChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

protected slots:
    void changeEvent(QEvent* event) override;

private slots:
    void on_RS_Btn_clicked();
    void on_RL_Btn_clicked();

private:
    // Grows the dialog to the whole message.
    void fitMessage();
    Ui::RestartDialog* ui;
    WindowDrag m_drag;
};
