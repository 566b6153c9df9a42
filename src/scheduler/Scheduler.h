#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>


class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimeEdit;

// Mode flags of the scheduler page, read by the working window's Next and OK
// handlers (see the comments where they are set).
extern bool bEraseFileFolder;  // the page is in files mode, else traces mode
extern bool m_filefolderclick; // the last step (frequency, time, account) is reached
extern bool m_saveTask;        // the last OK wrote and loaded a files task
extern bool m_pathAdd;         // at least one checked row is listed

// The "Schedule Erasure" page of the working window: traces mode, and files
// mode in two steps (first the items, then frequency and time). The
// task is written only when the user confirms with OK.
class Scheduler : public QWidget
{
    Q_OBJECT
public:
    explicit Scheduler(QWidget* parent = nullptr);
    ~Scheduler() override;

    void GetUserName1();
    // Files mode, step 2: frequency, time and the account the task runs as.
    void SetUserIDPasswordForFileFolder();
    // Next in files mode: true (and m_pathAdd) when at least one row is checked. Writes nothing.
    bool OnSetFileFolderSchedular();
    // OK: validates the mode's selection and creates its task; false when nothing was scheduled.
    bool SetVantorSchedularSettings();
    void SchedulerDarkWhiteTheme();
    void timerefresh();
    static QString formatSize(qint64 bytes);
    // The size of a picked item: a file's size, or the sum of the files below a folder.
    static qint64 itemSize(const QString& path);
    // Adds one picked path as a checked row (no dialog); refuses system folders with a message.
    void addItem(const QString& path);
    // The checked paths of the file list, in row order.
    QStringList checkedPaths() const;

    QTableWidget* fileTable() const { return tableWidget_scheduler2; }
    QComboBox* tracesFrequency() const { return comboBox; }
    QComboBox* filesFrequency() const { return comboBox_2; }
    QTimeEdit* tracesTime() const { return timeEdit; }
    QTimeEdit* filesTime() const { return timeEdit_2; }

    // The date a task takes its week day and day of the month from; null means
    // today. Tests fix it.
    static QDate s_taskDate;

signals:
    // The host window shows the bottom buttons of the chosen kind of task.
    void EraseFilesFoldersClicked();
    void EraseTracesClicked();
    void languageChanged();
    // Asks the host window for the traces page.
    void selectTracesRequested();
    // Asks the host window for the settings window on its traces page.
    void tracesSettingsRequested();

public slots:
    void OnBtnClickedBrowseItems();
    void OnShowPassword(int state);
    void OnBtnClickedSelectTraces();
    void OnopenSettings();
    void OnBtnClickedEraseFilesFolders();
    void OnBtnClickEraseTraces();

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitDateColumn();
    void buildForm();
    void retranslateUi();
    void updateTask();
    void setupTable(bool dark);
    void labelTable();
    // The description above the mode switch, for the mode on view.
    void describeMode();
    void applyTheme(bool dark);
    void applyModeSwitch(bool dark, bool filesSelected);
    void placeForLanguage();
    void placeBrowseRow();
    void fitTexts();
    void setTimesToNow();
    void hidePassword();
    // Sets the task of the kind (with its list, when given); false on any failure, with m_failureReason.
    bool createTask(int kind, int frequency, const QTime& time, const QStringList* entries = nullptr);
    bool confirmMonthlyDay(int frequency);
    void showFailure();

    QLabel* label_Scheduler_1 = nullptr;
    QLabel* label_Scheduler_2 = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* label_8 = nullptr;
    QComboBox* comboBox = nullptr;
    QTimeEdit* timeEdit = nullptr;
    QLabel* label_6 = nullptr;
    QLabel* label_5 = nullptr;
    QLabel* label_9 = nullptr;
    QComboBox* comboBox_2 = nullptr;
    QTimeEdit* timeEdit_2 = nullptr;
    QLabel* label_7 = nullptr;
    QLabel* label_10 = nullptr;
    QLabel* label_11 = nullptr;
    QLabel* label_12 = nullptr;
    QLineEdit* lineEditUserName = nullptr;
    QLineEdit* lineEditPassWord = nullptr;
    QCheckBox* checkBox = nullptr;
    QLabel* label_13 = nullptr;
    QPushButton* pushButton_SearchErase = nullptr;
    QLabel* label = nullptr;
    QPushButton* pushButton = nullptr;
    QTableWidget* tableWidget_scheduler2 = nullptr;
    QPushButton* pushButton_Traces = nullptr;
    QPushButton* pushButton_FileFolders = nullptr;
    QLabel* m_labelSelectFiles = nullptr;
    bool m_dark = false;
    QString m_failureReason; // why the last task could not be written or loaded
};
