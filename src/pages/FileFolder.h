#pragma once

#include "app/ProtectedFolders.h"
#include "engine/MainWipeThread.h"
#include "run/EraseRequest.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QGroupBox;
class QLabel;
class QMimeData;
class QPushButton;
class QTableWidget;
class Search_erase;
class FileSearchTask;

// One checked row of the page, handed to the erase request.
struct SelectedPathInfo
{
    QString path; // absolute, links not resolved
    bool isFile = false;
    bool isDir = false;
    bool isLink = false; // a symbolic link: the link itself is erased, never its target
    qint64 size = 0;
};

// FileFolder::CheckSystemDirectoryPath for many paths in one go: the folders
// it compares against (the protected ones, the home and data folders) are
// resolved once, when this is made, and each path is judged as alone.
class SystemPathCheck
{
public:
    SystemPathCheck();
    bool refuses(const QString& path) const;

private:
    ProtectedFolders m_protected;
    QStringList m_reserved;  // the home and data folders, as written and real
    QStringList m_dataForms; // the data folder, as written and real
};

// The "Erase Files & Folders" page: a table of checkable rows filled by drop,
// the add dialog and the name search.
class FileFolder : public QWidget
{
    Q_OBJECT
public:
    explicit FileFolder(QWidget* parent = nullptr);
    ~FileFolder() override;

    void render();
    void reset();
    // The checked rows that are not protected, one record each, in table
    // order; tells the user when there is none.
    const QList<SelectedPathInfo>& getSelectedPathInfo();
    // The checked rows the last call handed over, as the user chose them.
    const QStringList& chosenPaths() const { return m_chosen; }
    // Drops the lists the last call made, once its caller has taken what it needs.
    void forgetSelection()
    {
        m_selected.clear();
        m_chosen.clear();
    }
    void ProcessFileFolderPath(const QString& path);
    // True for a path that must never be erased: an operating-system folder,
    // "/", the home folder or an ancestor of it, the program's data folder.
    static bool CheckSystemDirectoryPath(const QString& path);
    static QString formatDecimalSize(qint64 bytes);
    // The add dialog: existing files, or a folder once "Select directory" is
    // ticked; empty when cancelled. The scheduler page picks its items with it too.
    static QStringList chooseFileOrDirectory();
    // Adds the items of a drop (file URLs or absolute paths, one a line); false
    // when a system path stopped it.
    bool addDroppedItems(const QMimeData* mime);
    // Adds the paths chosen in the add dialog, refusing system paths with a message.
    void addChosenPath(const QString& path);
    void addChosenPaths(const QStringList& paths);

    // The Search & Erase dialog, made when it is first asked for: most visits
    // of the page never open it.
    Search_erase* searchDialog();
    bool searchRunning() const;
    void cancelSearch();

public slots:
    void AddfileButtonHide();
    void themechange2();
    void OnClickedAddItems();
    void OnClickedSearch_Erase();
    void ProcessFileSearchErasePath(const QString& location, const QString& names);

signals:
    void changed(const QMimeData* mimeData);
    // The name search has finished and its matches are in the table.
    void searchFinished(int matches);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void setupTable(const QList<int>& widths);
    void layoutLanguage();
    void applyTheme(bool dark);
    void showFilled(bool filled);
    void emptyPage();
    void onSearchDone();
    // Rows for the paths, in order, each with what it holds, counted beside
    // the window in one go.
    void addRows(const QStringList& paths);
    void addRow(const QString& absolute, const EraseRequestBuilder::Contents& counts);

    QWidget* widget_FilesFolders = nullptr;
    QGroupBox* groupBox_DragDrop = nullptr;
    QLabel* label_DragDrop = nullptr;
    QPushButton* pushButton_AddItems = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QPushButton* pushButton_SearchErase = nullptr;
    QLabel* label_FileFolder1 = nullptr;
    QLabel* label_FileFolder2 = nullptr;
    QLabel* label_FileFolder3 = nullptr;
    QTableWidget* tableWidget_FilesFolders = nullptr;
    QPushButton* pushButton_AddItems_2 = nullptr;
    QLabel* label_FileFolder3_2 = nullptr;

    QList<SelectedPathInfo> m_selected;
    QStringList m_chosen;
    Search_erase* m_search = nullptr;
    bool m_searchMissedLanguage = false; // a language change came before the dialog was made
    QPointer<FileSearchTask> m_searchTask;
    bool m_dark = false;
};
