#pragma once

#include "widgets/FramelessWindow.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The two-page window in which the user sets the names, the header and the
// images the reports carry. Browse and Reset change only the form; Save
// writes the nine settings and closes.
class ReportSettings : public QWidget
{
    Q_OBJECT

public:
    explicit ReportSettings(QWidget* parent = nullptr);

    // The settings keys, in the order Save writes them. They are stored names
    // every reader uses as they are.
    static const char* const kKeys[9];

    // Runs the image chooser; the chosen path or an empty text.
    QString openCenteredFileDialog(const QString& title, const QString& filter);

    // ---- form ----
    QFrame* frame = nullptr;
    QLabel* label_5 = nullptr;
    QPushButton* pushButton_close = nullptr;
    QFrame* frame_2 = nullptr; // page 1: names
    QFrame* frame_3 = nullptr; // page 2: header and images
    QLabel* label_3 = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* ErasurePersonName = nullptr;
    QLabel* ErasurePersonDepartment = nullptr;
    QLabel* ValidatorPersonName = nullptr;
    QLabel* ValidatorPersonDepartment = nullptr;
    QLineEdit* textEdit_ErasurePersonName = nullptr;
    QLineEdit* textEdit_ErasurePersonDepartment = nullptr;
    QLineEdit* textEdit_ValidatorPersonName = nullptr;
    QLineEdit* textEdit_ValidatorPersonDepartment = nullptr;
    QPushButton* Next_pushButton = nullptr;
    QLabel* label_10 = nullptr;
    QLabel* HeaderText = nullptr;
    QLineEdit* textEdit_HeaderText = nullptr;
    QLabel* label_6 = nullptr;
    QLabel* SelectTechnician = nullptr;
    QLineEdit* textEdit_SelectTechnician = nullptr;
    QPushButton* pushButton_SelectTechnician = nullptr;
    QLabel* label_16 = nullptr;
    QLabel* SelectValidator = nullptr;
    QLineEdit* textEdit_SelectValidator = nullptr;
    QPushButton* pushButton_SelectValidator = nullptr;
    QLabel* label_17 = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* SelectTopLogo = nullptr;
    QLineEdit* textEdit_SelectTopLogo = nullptr;
    QPushButton* pushButton_SelectTopLogo = nullptr;
    QLabel* label_18 = nullptr;
    QLabel* SelectWatermark = nullptr;
    QLineEdit* textEdit_SelectWatermark = nullptr;
    QPushButton* pushButton_SelectWatermark = nullptr;
    QLabel* label_19 = nullptr;
    QPushButton* pushButton_Reset = nullptr;
    QPushButton* pushButton_Save = nullptr;

    // Test seam: replaces the file dialog of the four Browse buttons.
    static QString (*chooseImage)(const QString& title, const QString& filter);

signals:
    void languageChanged();

public slots:
    void OnBtnClickedReset();
    void OnBtnClickedSave();
    void OnBrowseTechnician();
    void OnBrowseValidator();
    void OnBrowseTopLogo();
    void OnBrowseWatermark();
    void on_Next_pushButton_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void layOut();
    void applyTheme(bool dark);
    void browse(QLineEdit* field);
    // Writes the keys into the settings file; tells the user and returns false
    // when the file cannot be written.
    bool writeSettings(const QList<QPair<QString, QString>>& values);
    // The nine fields in the order of kKeys.
    QList<QLineEdit*> fields() const;

    WindowDrag m_drag;
};
