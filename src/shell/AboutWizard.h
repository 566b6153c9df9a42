#pragma once

#include "widgets/FramelessWindow.h"

#include <QString>
#include <QWidget>

namespace Ui {
class AboutWizard;
}

// The about box: product name and version, the operating system, a link to
// support for the user's language and the licence agreement as a PDF.
class AboutWizard : public QWidget
{
    Q_OBJECT

public:
    explicit AboutWizard(QWidget* parent = nullptr);
    ~AboutWizard() override;

    // The licence agreement document for the current language ("/Eula_DE.pdf" ...).
    static QString agreementDocument();

signals:
    void languageChanged();

public slots:
    void on_m_close_btn_clicked();
    void on_m_eula_btn_clicked();
    void BrowseForAbout(const QString& link);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyDarkTheme();
    void fillValues();
    void fillSupportLink();

    Ui::AboutWizard* ui;
    WindowDrag m_drag;
};
