#pragma once

#include "widgets/FramelessWindow.h"
#include "updates/QCheckUpdate.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The Check for Updates window: whether to check at start-up and how often,
// a button that closes the window and checks now, and Close, which stores
// the two choices.
class UpdateWizard : public QWidget
{
    Q_OBJECT

public:
    explicit UpdateWizard(QWidget* parent);
    ~UpdateWizard() override;

    QCheckUpdate* checkUpdate() const { return m_checkUpdate; }

signals:
    void languageChanged();

public slots:
    void on_update_Btn_clicked();
    void on_Close_Btn_clicked();
    void Noupdate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateForm();

    QPointer<QCheckUpdate> m_checkUpdate;
    WindowDrag m_drag;
    QWidget* header_widget = nullptr;
    QLabel* Application_name_lbl = nullptr;
    QWidget* central_widget = nullptr;
    QGroupBox* groupBox = nullptr;
    QCheckBox* checkBox = nullptr;
    QComboBox* UpdateSch_Combo = nullptr;
    QLabel* label = nullptr;
    QPushButton* update_Btn = nullptr;
    QPushButton* Close_Btn = nullptr;
};
