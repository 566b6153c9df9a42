#pragma once

#include "widgets/FramelessWindow.h"

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The "Search & Erase" dialog of the files and folders page: file names
// (";"-separated, "*" as a wildcard) and a location chosen with Browse.
// Search hands both to the page, which runs the search.
class Search_erase : public QWidget
{
    Q_OBJECT
public:
    explicit Search_erase(QWidget* parent = nullptr);
    ~Search_erase() override;

    void FileSearchNext();
    bool CheckSeprator(const QString& names);
    void clearLineEdit();
    void whitetheme();
    void Darktheme();
    // Takes a folder chosen with Browse as the location, refusing system folders.
    void setChosenLocation(const QString& path);
    // While the page searches, Search is disabled and shows that it is busy.
    void setSearching(bool searching);

    QString names() const;
    QString location() const;

signals:
    void ProcessFileFolderPathForSearchErase(const QString& path, const QString& pattern);
    void languageChanged();
    // The dialog was closed by its close button (a running search is cancelled).
    void closedByUser();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_pushButton_close_clicked();

private:
    void on_Browse_btn_clicked();
    void on_Find_Btn_clicked();
    void on_FN_Edit_TextEdit_textChanged();
    void on_SF_Location_TextEdit_textChanged();
    void retranslateUi();
    void applyLanguageGeometry(bool afterChange);
    void applyLook(bool dark);
    void updateSearchEnabled();

    QWidget* central_widget = nullptr;
    QFrame* frame = nullptr;
    QLabel* label = nullptr;
    QPushButton* pushButton_close = nullptr;
    QLabel* Application_logo = nullptr;
    QLabel* Application_name_lbl = nullptr;
    QLabel* Algorithm_Lbl = nullptr;
    QPushButton* Log_Browse_Btn = nullptr;
    QLabel* Info_FN_Label = nullptr;
    QLineEdit* textEdit = nullptr;
    QLineEdit* lineEdit = nullptr;
    QLabel* LogFile_Lbl = nullptr;
    QPushButton* ok_searchbtn = nullptr;
    WindowDrag m_drag;
    bool m_searching = false;
};
