#include "updates/UpdateNotice.h"

#include "app/VantorApp.h"
#include "platform/PlistFormat.h"
#include "widgets/MessageBox.h"
#include "updates/UpdateVersion.h"

#include <QCoreApplication>
#include <QSettings>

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
    // Without an address to ask, the connection is not to blame: the
    // installation was shipped without one.
    const QString base = QSettings(VantorApp::GetInstance()->m_settingsPath, PlistFormat::format())
                             .value(QStringLiteral("UpdateLink"))
                             .toString();
    // An address that is set but unusable is named by the reason.
    const bool configured = !base.trimmed().isEmpty();
    const QString text =
        configured ? QCoreApplication::translate("UpdateNotice", "Could not check for updates.") +
                         QLatin1Char(' ') + reason
                   : QCoreApplication::translate("UpdateNotice",
                                                 "Updates cannot be checked: no update address is set up for this "
                                                 "installation.");
    MessageBox box(QCoreApplication::translate("UpdateNotice", "Update"), text, MessageIcon::Warning,
                   ButtonRole::Ok, nullptr);
    box.exec();
}

} // namespace UpdateNotice
