#include "widgets/DialogFolder.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {
// Only for this run of the program: a new start opens in the home folder again.
QString s_lastFolder;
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

} // namespace DialogFolder
