#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;
class QThread;
class AnimationWindow;
struct CloudReply;

// The reports page of the working window: the stored erasure processes, one
// row each, filtered by dates and type. From a row the user previews or
// uploads a report; ticked rows are saved through the save dialog.
class reportview : public QWidget
{
    Q_OBJECT

public:
    explicit reportview(QWidget* parent = nullptr);
    ~reportview() override;

    enum Column {
        ColCheck,
        ColId,
        ColType,
        ColDate,
        ColTotal,
        ColSuccessful,
        ColFailed,
        ColStatus,
        ColPreview,
        ColUpload,
        ColumnCount
    };

    // The cloud id taken from the last upload reply.
    QString cloudId() const { return m_cloudId; }
    // True while an upload runs on its thread.
    bool uploading() const { return m_uploadThread != nullptr; }

    // ---- form ----
    QLabel* label_Report = nullptr;
    QLabel* label = nullptr;
    QLabel* label_5 = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_7 = nullptr;
    QLabel* label_6 = nullptr;
    QFrame* report_frame = nullptr;
    QWidget* widget_Report_dateTime = nullptr;
    QLabel* label_From = nullptr;
    QDateEdit* dateEdit_ReportFrom = nullptr;
    QLabel* label_To = nullptr;
    QDateEdit* dateEdit_ReportTo = nullptr;
    QComboBox* comboBox_Report = nullptr;
    QPushButton* pushButton_Search = nullptr;
    QTableWidget* tableWidget_Report = nullptr;
    QPushButton* pushButton_ReportSetting = nullptr;
    QPushButton* pushButton_ReportSave = nullptr;

signals:
    // An upload started from the list has ended and its result was shown.
    void uploadFinished();

public slots:
    void OnClickedReportSettings();
    void OnClickedReportSave();
    void on_myTableWidgetWindow_cellClicked(int row, int column);
    void OnSearchReport();
    void OnSearchReportButton();
    void UpdateTableColumns();
    void DarkWhitetheme();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void fill(bool searchButton);
    void applyTheme(bool dark);
    void setColumnWidths(bool dark);
    // Sizes the columns to their headings and cells within the table's width;
    // what cannot fit is cut with an ellipsis and shown whole in a tooltip.
    void fitColumns();
    void nameKindsAndColumns();
    void applyLanguageLayout(bool languageChange);
    void startUpload(const QString& reportId);
    // Why an upload failed, in the user's words: what the cloud answered, or that no answer came.
    static QString uploadFailure(const CloudReply& refusal);
    // The tooltip of an Upload cell: whether the cloud has the whole run.
    static QString sentToolTip(bool sent);

    QString m_cloudId;
    // The column headings whole; the header shows them cut where they do not fit.
    QStringList m_headerTexts;
    QThread* m_uploadThread = nullptr;
    QPointer<AnimationWindow> m_busy;
    // While the list is read; a fill asked for meanwhile follows it.
    bool m_filling = false;
    bool m_fillAgain = false;
    bool m_fillAgainSearch = false;
};
