#pragma once

#include "widgets/FramelessWindow.h"
#include "traces/TraceTypes.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

// The widgets of the settings window, as its form lays them out.
struct Ui_Setting
{
    QFrame* frame_3 = nullptr;
    QWidget* header_widget = nullptr;
    QPushButton* pushButton_close = nullptr;
    QLabel* Application_name_lbl = nullptr;
    QLabel* Application_logo = nullptr;
    QPushButton* pushButton_Genernal = nullptr;
    QPushButton* pushButton_FileFolders = nullptr;
    QFrame* frame = nullptr; // the traces page
    QTabWidget* tabWidget_Internet = nullptr;
    QWidget* Application = nullptr;
    QWidget* Internet = nullptr;
    QWidget* System = nullptr;
    QTreeView* treeView_Application = nullptr;
    QTreeView* treeView_Internet = nullptr;
    QTreeView* treeView_System = nullptr;
    QFrame* frame_2 = nullptr; // the general page
    QLabel* label_Theme = nullptr;
    QComboBox* comboBox_Theme = nullptr;
    QLabel* label_Language = nullptr;
    QComboBox* comboBox_Language = nullptr;
    QLabel* label = nullptr;
    QLabel* Algorithm_Lbl = nullptr;
    QComboBox* m_Algo_comboBox = nullptr;
    QLabel* Verifcation_Lbl = nullptr;
    QComboBox* m_Verification_comboBox = nullptr;
    QPushButton* pushButton_Reset = nullptr;
    QPushButton* ok_btn = nullptr;

    void setupUi(QWidget* Setting);
    void retranslateUi(QWidget* Setting);
};

// The settings window: on its General page the theme, the language in use,
// the erasure algorithm and the verification mode; on its Erase Traces page
// the traces that later erasures and scheduled traces erasures take. A theme
// chosen here applies at once; everything else is kept when OK is pressed.
// A language switch takes effect after a restart.
class Setting : public QWidget
{
    Q_OBJECT

public:
    explicit Setting(QWidget* parent = nullptr);
    ~Setting() override;

    Ui_Setting* form() const { return ui; }

    // The algorithm names of the algorithm combo; the index is the algorithm id.
    static const int kAlgorithmCount = 18;
    static QString algorithmName(int id);
    // The algorithms that fix the verification to total verification.
    static bool locksVerification(int algorithmId);
    // Locks the verification box on the mode the chosen method fixes (drawn
    // as locked), or frees it, in the current look.
    void applyVerificationLock();
    // The combo looks of a theme, shared with the home screen that shows this window.
    static QString comboSheet(bool dark);
    static QString lockedComboSheet(bool dark);
    // The language combo's index (0 English, 1 Japanese, 2 French, 3 German,
    // 4 Spanish, 5 Italian, 6 Dutch) for a "LanguageType" value, and back.
    static int languageIndexOf(int languageType);
    static int languageTypeOf(int languageIndex);
    // The restart message in the language of a "LanguageType" value.
    static QString restartMessage(int languageType);

    // The trees of the traces page by tree number (0 application, 1 browsing, 2 system).
    QTreeWidget* tree(int row) const;

    // Builds the three traces trees. A rebuild keeps the checks made since the
    // window was built; the first build starts from the saved selection.
    void OnShowRightPanel();
    void FillTracesTree(int row, int categoryId, int rootParentId, const QString& rootText,
                        const QString& rootIcon, const QVector<APPLICATIONINFO>& records);
    static QString getItemFullPath(QTreeWidgetItem* item);
    // Saves the checked traces ("selection.plist") and their path patterns (the
    // traces scheduler list); the file that could not be written, empty when
    // both were.
    QString OnSvaeTracesSettings();

    // Restyles the window for the theme held by the application, without
    // saving anything or rebuilding the trees.
    void ThemeChanger12();
    void updateTabIcons(QTabWidget* tabs, int current);
    void updateThemeText(const QString& language);
    void updateVerification(const QString& language);

signals:
    void themeChanged(int state);
    // OK saved a traces selection other than the one stored before.
    void tracesSelectionSaved();
    void languageChanged();

public slots:
    void on_pushButton_close_clicked();
    void OnClickedReset();
    void OnClickedpushButton_Genernal();
    void OnLanguageChangeCheckBoxUpdate();
    void comboboxItemChanged(const QString& text);
    void OnClickedpushButton_FileFolders();
    void on_ok_btn_clicked();
    void LoadEnglishLanguages();
    void LoadGermanLanguages();
    void LoadFrenchLanguages();
    void LoadItalianLanguages();
    void LoadSpanishLanguages();
    void LoadJapaneseLanguages();
    void LoadDucheLanguages();
    void OnChangeTheme(int index);
    void OnCreateLanguagesActions(int index);
    void ComboboxThemeIndex();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The restart question after a language switch, asked once the change has been handed out.
    void askForRestart();
    // Sets the combos from the values the application holds, running no slot.
    void loadForm();
    void applyLook(bool dark);
    void stylePageButtons(bool generalSelected);
    void fitLabels();
    // The traces page's tab widths for their names, in the look given.
    void fitTabs(bool dark);
    void loadLanguage(int languageType);
    // The window's own keys, with their types; false when the settings file
    // could not be written (it then stays as it was).
    bool writeOwnKeys();
    // Quits now, or once the erasure that runs has ended.
    static void quitForRestart();

    Ui_Setting* ui = nullptr;
    WindowDrag m_drag;
    QTreeWidget* m_trees[3] = {nullptr, nullptr, nullptr};
    QVector<APPLICATIONINFO> m_copies[3];
    QStringList m_checksToRestore;
    bool m_generalShown = true;
};
