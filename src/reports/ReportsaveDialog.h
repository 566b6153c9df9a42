#pragma once

#include "records/LocalDb.h"
#include "reports/QPdfPlaceholder.h"
#include "reports/ReportData.h"

#include <QDateTime>
#include <QDialog>
#include <QImage>
#include <QPen>
#include <QRect>
#include <QStringList>

#include <functional>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class ReportWriter;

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

    // What the report settings give a report: its pictures and its title.
    struct ReportLook
    {
        QImage watermark;
        QImage topLogoPage1, topLogoPage2;
        QImage signatures[2]; // the technician's and the validator's; null when none is set
        QString header;
        // Why a picture set in the report settings was not taken, one message each.
        QStringList refused;
    };
    // Images wider or taller than this are refused: their header says so
    // before anything is decoded.
    static constexpr int kLargestImage = 8000;
    // A report picture read no larger than twice box, its proportions kept;
    // null when it cannot be read, or is larger than kLargestImage (then a
    // message naming it goes to *refused).
    static QImage readReportImage(const QString& path, const QSize& box, QStringList* refused);
    // Why the image at path is too large for a report, naming it; empty when it is not.
    static QString imageRefusal(const QString& path);
    // The same for an image whose header gave size.
    static QString imageRefusal(const QString& path, const QSize& size);
    // The report settings as they are now (the writers always take the
    // latest ones); the paths in use go to the application's copies of them.
    // Without pictures only the title is read (the XML report has none). On
    // the window's thread.
    static ReportLook currentLook(bool pictures = true);
    // How far a report is: rows written of all it lists. Returns false to
    // stop the writing.
    using Progress = std::function<bool(qint64 rowsDone, qint64 rows)>;
    // The writers themselves, for any thread: the rows are read from the
    // records as they are written, never all at once. False also when
    // progress stopped them; no file is left then, and an earlier report of
    // the same name is untouched.
    static bool writePdf(const QString& reportId, const QString& folder, const ReportLook& look, QString* path,
                         const Progress& progress = {});
    static bool writeXml(const QString& reportId, const QString& folder, const ReportLook& look, QString* path,
                         const Progress& progress = {});

    // The placed items of a whole PDF report, in drawing order.
    static std::vector<QPdfPlaceholder>
    GeneratePdfPlaceholders(const QRect& viewport, const ReportInput& input, const QString& title,
                            const QDateTime& now = QDateTime::currentDateTime());
    // The same items a page at a time: pages gets each page's items (all but
    // the last ending in a page break) and the rows laid out so far, and
    // returns false to stop. False when the rows could not be read, or pages stopped.
    using PdfPages = std::function<bool(std::vector<QPdfPlaceholder>& items, qint64 rowsDone)>;
    static bool LayOutPdf(const QRect& viewport, const ReportInput& input, const QString& title,
                          const QDateTime& now, const PdfPages& pages);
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
    // How far a save is, shown while it writes.
    QProgressBar* progressBar = nullptr;
    QLabel* label_progress = nullptr;

signals:
    void languageChanged();

public slots:
    void OnButtonbrowseclicked();
    void on_pushButton_close_clicked();
    void OnButtonSaveFile();
    void changeEvent(QEvent* event) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Closed while it writes, the save stops.
    void closeEvent(QCloseEvent* event) override;

private:
    // The state of the dialog while it writes: the choices locked, the progress shown.
    void showWriting(bool writing);
    void showProgress(int report, int reports, qint64 rowsDone, qint64 rows);
    // What the save did, told once the writing has ended.
    void writingEnded(const QString& folder);

    void retranslateUi();
    void applyTheme(bool dark);
    // The folder typed or chosen in the field, "~" standing for the home folder.
    QString chosenFolder() const;

    ReportWriter* m_writer = nullptr;
};
