#include "updates/UpdateNotice.h"

#include "shell/MessageBox.h"

#include <QCoreApplication>

namespace UpdateNotice {

void showUpToDate()
{
    MessageBox box(QCoreApplication::translate("UpdateNotice", "Update"),
                   QCoreApplication::translate("UpdateNotice", "Application has all latest updates."),
                   MessageIcon::Information, ButtonRole::Ok, nullptr);
    box.exec();
}

void showCheckFailed(const QString& reason)
{
    MessageBox box(QCoreApplication::translate("UpdateNotice", "Update"),
                   QCoreApplication::translate("UpdateNotice", "Could not check for updates.") +
                       QLatin1Char(' ') + reason,
                   MessageIcon::Warning, ButtonRole::Ok, nullptr);
    box.exec();
}

} // namespace UpdateNotice
