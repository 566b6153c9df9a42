#include "widgets/DialogFolder.h"

#include "widgets/FramelessWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QTreeView>

namespace {
// Only for this run of the program: a new start opens in the home folder again.
QString s_lastFolder;

// A file dialog that, asked for files, also takes the folders chosen in its
// list: the files page erases either.
class ChooserDialog : public QFileDialog
{
public:
    ChooserDialog(const QString& title, bool takeFolders) : QFileDialog(nullptr, title), m_takeFolders(takeFolders) {}

    void accept() override
    {
        // Enter in the name field after a folder's path goes to that folder,
        // as in any file dialog; only the button adds what is chosen. The
        // field keeps the focus on Enter, the button takes it when pressed.
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (m_takeFolders && edit && focusWidget() == edit) {
            const QString typed = edit->text().trimmed();
            const QFileInfo info(directory().absoluteFilePath(typed));
            if (!typed.isEmpty() && info.isDir()) {
                setDirectory(info.absoluteFilePath());
                edit->clear();
                return;
            }
        }
        if (m_takeFolders && fileMode() == QFileDialog::ExistingFiles) {
            const QStringList chosen = selectedFiles();
            bool folder = false;
            bool allThere = !chosen.isEmpty();
            for (const QString& path : chosen) {
                const QFileInfo info(path);
                allThere = allThere && (info.exists() || info.isSymLink());
                folder = folder || info.isDir();
            }
            if (allThere && folder) {
                QDialog::accept();
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    bool m_takeFolders;
};

} // namespace

namespace DialogFolder {

QString start()
{
    if (!s_lastFolder.isEmpty() && QFileInfo(s_lastFolder).isDir())
        return s_lastFolder;
    return QDir::homePath();
}

void remember(const QString& folder)
{
    if (!folder.isEmpty())
        s_lastFolder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

void prepare(QFileDialog& dialog)
{
    dialog.setDirectory(start());
}

void accepted(const QFileDialog& dialog)
{
    remember(dialog.directory().absolutePath());
}

void showColumnsWhole(QFileDialog& dialog)
{
    dialog.setViewMode(QFileDialog::Detail);
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return;
    // Size, kind and date are short: each column takes what its widest entry
    // needs, so "220 bytes" is never cut to "220...tes"; the name has the rest.
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setMinimumSectionSize(60);
}

QStringList choose(const QString& title, Pick pick, const QString& filter, QWidget* owner, bool* folderTicked)
{
    ChooserDialog dialog(title, pick == Pick::FilesOrFolders);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilter(filter.isEmpty() ? QCoreApplication::translate("DialogFolder", "All files (*)") : filter);
    dialog.setFilter(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    auto setFolders = [&dialog](bool folders) {
        dialog.setFileMode(folders ? QFileDialog::Directory : QFileDialog::ExistingFiles);
        dialog.setOption(QFileDialog::ShowDirsOnly, folders);
    };
    setFolders(pick == Pick::Folder || pick == Pick::OnlyFolder);
    QCheckBox* folders = nullptr;
    if (pick != Pick::OnlyFolder) {
        folders = new QCheckBox(QCoreApplication::translate("DialogFolder", "Select directory"), &dialog);
        folders->setChecked(pick == Pick::Folder);
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
            grid->addWidget(folders, grid->rowCount(), 0, 1, -1);
        else if (dialog.layout())
            dialog.layout()->addWidget(folders);
        QObject::connect(folders, &QCheckBox::toggled, &dialog, setFolders);
    }
    showColumnsWhole(dialog);
    // Wide enough for a name beside its size, kind and date.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size = dialog.sizeHint().expandedTo(QSize(qMin(860, area.width()), qMin(520, area.height())));
    dialog.resize(size);
    dialog.move(area.x() + (area.width() - size.width()) / 2 + 52,
                area.y() + qMax(0, (area.height() - size.height() - 200) / 2 + 130));
    prepare(dialog);
    Frameless::keepWithOwner(&dialog, owner); // over the window it is opened from
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QStringList();
    accepted(dialog);
    if (folderTicked)
        *folderTicked = dialog.fileMode() == QFileDialog::Directory;
    return dialog.selectedFiles();
}

} // namespace DialogFolder
