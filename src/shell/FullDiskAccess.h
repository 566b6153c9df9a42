#pragma once

#include "widgets/FramelessWindow.h"

#include <QWidget>

namespace Ui {
class FullDiskAccess;
}

// Tells the user how to give the program access to the protected parts of the
// home folder, shown when an erasure is asked for without that access. It
// never changes the access flag itself: the next probe does, which is why it
// asks for a restart of the program.
class FullDiskAccess : public QWidget
{
    Q_OBJECT

public:
    explicit FullDiskAccess(QWidget* parent = nullptr);
    ~FullDiskAccess() override;

    // Whether a system version gets the two-step instructions of the newer
    // settings window ("13.", "14.", "15.", "26.") rather than the three steps.
    static bool usesNewLayout(const QString& systemVersion);

public slots:
    void OnBtnClickedHelpWizard();
    void OnBtnClickedOpenSecurityPrivacy();
    void OnBtnClickedOkBtn();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyFonts();
    void applyTheme(bool dark);
    void applyLayout(bool dark);
    void applyLanguageGeometry();

    Ui::FullDiskAccess* ui;
    WindowDrag m_drag;
};
