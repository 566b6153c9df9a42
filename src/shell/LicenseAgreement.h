#pragma once

#include "widgets/FramelessWindow.h"

#include <QDialog>

namespace Ui {
class LicenseAgreement;
}

// The end-user agreement, shown at a normal start until the user accepts it.
// exec() returns 1 after "I Agree" and 0 after "Disagree" or any other close.
class LicenseAgreement : public QDialog
{
    Q_OBJECT

public:
    explicit LicenseAgreement(QWidget* parent = nullptr);
    ~LicenseAgreement() override;

    // The agreement text file for the current language flags.
    static QString agreementFile();
    // "VantorFile/VXLicense.plist" in the user's own temporary folder (UserTempFolder).
    static QString agreementStorePath();
    // True once the user accepted the agreement (in a store this user can trust).
    static bool agreementAccepted();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_Agree_Btn_clicked();
    void on_Disagree_Btn_clicked();

private:
    void fitButtons();

    Ui::LicenseAgreement* ui;
    WindowDrag m_drag;
};
