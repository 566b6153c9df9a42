#pragma once

#include "engine/JobList.h"
#include "engine/WipeTypes.h"

#include <QList>
#include <QWidget>

class FileSummaryRows;
class QLabel;
class QTableView;
class QTableWidget;

// The three result summaries shown after a run: one row per job item with its
// own status, and (files and traces) the bytes of the items actually erased.

// What a finished run left for its summary: its items with their statuses, and
// whether it was stopped.
struct RunSummary
{
    JobList items;
    bool aborted = false;
};

class EraseFileFolderSummary : public QWidget
{
    Q_OBJECT
public:
    explicit EraseFileFolderSummary(QWidget* parent = nullptr);
    void render(const RunSummary& run);
    // Lets go of the run's items; the page is about to be taken down.
    void releaseRun();
    static QString formatDecimalSize(qint64 bytes);

signals:
    void languageChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void render();
    void retranslateUi();
    RunSummary m_run;
    QLabel* label = nullptr;
    QLabel* label_ProcessCompleted = nullptr;
    QLabel* label_2Process = nullptr;
    QTableView* tableWidget_ProcessCompleted = nullptr;
    FileSummaryRows* m_rows = nullptr;
    QLabel* m_notes = nullptr;
};

class FreeSpaceSummary : public QWidget
{
    Q_OBJECT
public:
    explicit FreeSpaceSummary(QWidget* parent = nullptr);
    void render(const RunSummary& run);

protected:
    void changeEvent(QEvent* event) override;

private:
    void render();
    RunSummary m_run;
    QLabel* label = nullptr;
    QLabel* label_ProcessCompleted = nullptr;
    QTableWidget* tableWidget_ProcessCompleted = nullptr;
    QLabel* m_notes = nullptr;
};

class TracesSummary : public QWidget
{
    Q_OBJECT
public:
    explicit TracesSummary(QWidget* parent = nullptr);
    void render(const RunSummary& run);
    void DarkwhitethemeTraces();

signals:
    void languageChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void render();
    void retranslateUi();
    RunSummary m_run;
    QLabel* label_3 = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2Process = nullptr;
    QTableWidget* tableWidget_ProcessCompleted = nullptr;
    QLabel* m_notes = nullptr;
};

// The summary page: holds the three summaries and shows the one of the last
// run. Each summary is made when it is first asked for: a run shows one.
class EraseFileFolder : public QWidget
{
    Q_OBJECT
public:
    explicit EraseFileFolder(QWidget* parent = nullptr);
    void render();
    void updateFileFolderErasureSummary(const RunSummary& run);
    void updateFreeSpaceErasureSummary(const RunSummary& run);
    void updateTracesErasureSummary(const RunSummary& run);
    // Lets go of the items of the run shown, as the page is taken down: a
    // run of many files is given back before what comes next is made.
    void releaseRun();

    EraseFileFolderSummary* fileFolderSummary();
    FreeSpaceSummary* freeSpaceSummary();
    TracesSummary* tracesSummary();

protected:
    void changeEvent(QEvent* event) override;

private:
    template <class Summary>
    Summary* made(Summary*& summary);
    // Hides the summaries other than the one given, of those made.
    void showOnly(QWidget* shown);

    EraseFileFolderSummary* m_fileFolder = nullptr;
    FreeSpaceSummary* m_freeSpace = nullptr;
    TracesSummary* m_traces = nullptr;
    bool m_oneShown = false;        // a run's summary was chosen: the others stay hidden
    bool m_languageChanged = false; // a summary made from now on is told of it
};

// Set by every summary constructor; the working window reads it.
extern bool bSkipTheme;
