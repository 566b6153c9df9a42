#pragma once

#include "records/LocalDb.h"
#include "reports/QPdfPlaceholder.h"
#include "reports/ReportData.h"

#include <QDateTime>
#include <QDialog>
#include <QPen>
#include <QRect>
#include <QStringList>

#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The dialog that saves the reports ticked in the report list, one file per
// report, as PDF or XML into a folder the user picks. It also holds the
// report writers and the report file name, which need no dialog object.
class ReportsaveDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ReportsaveDialog(QWidget* parent = nullptr);

    // The current local date and time as the records write it; the flag is not read.
    static QString GetDateTime(bool = false);
    // The base name of a report file (no folder, no extension), made now.
    static QString getFileName(const ProcessDataInfo& record);

    // Writes the report of one stored process into folder. False when there is
    // no such process or the file could not be written; a report of the same
    // name is replaced, once the new one is whole. The path written goes to *path.
    static bool OnCreateReportsinPdf(const QString& reportId, const QString& folder, QString* path = nullptr);
    static bool OnCreateReportsinXML(const QString& reportId, const QString& folder, QString* path = nullptr);

    // The placed items of a whole PDF report, in drawing order.
    static std::vector<QPdfPlaceholder>
    GeneratePdfPlaceholders(const QRect& viewport, const ReportInput& input, const QString& title,
                            const QDateTime& now = QDateTime::currentDateTime());
    // A label and its value, the value half the width to the right.
    static void GeneratePlaceholder(const QString& label, const QString& value, int x, int y, int width,
                                    int height, std::vector<QPdfPlaceholder>* out, const QPen& valuePen,
                                    int labelSize);
    // Where saving starts: the desktop folder as the desktop names it, else
    // the documents folder, else the home folder; the first that exists.
    static QString defaultFolder();

    // ---- form widgets ----
    QFrame* frame = nullptr;
    QWidget* widget = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* label_5 = nullptr;
    QPushButton* pushButton_close = nullptr;
    QComboBox* comboBox = nullptr;
    QLineEdit* lineEdit = nullptr;
    QPushButton* pushButton_browse = nullptr;
    QPushButton* pushButton_3 = nullptr;

signals:
    void languageChanged();

public slots:
    void OnButtonbrowseclicked();
    void on_pushButton_close_clicked();
    void OnButtonSaveFile();
    void changeEvent(QEvent* event) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void retranslateUi();
    void applyTheme(bool dark);
    // The folder typed or chosen in the field, "~" standing for the home folder.
    QString chosenFolder() const;
};
