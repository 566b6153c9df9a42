/*
 * Hands web pages, mail addresses and documents to Launcher and, when one is not opened, shows its
 * address or path in a modal warning. The openers return false only after that warning is closed;
 * a placeholder address goes straight to it.
 */
#include "widgets/HelpLinks.h"

#include "platform/FileNames.h"
#include "platform/Launcher.h"
#include "widgets/MessageBox.h"

#include <QDir>
#include <QUrl>

namespace {

void tell(QWidget* parent, const QString& title, const QString& text)
{
    MessageBox box(title, text, MessageIcon::Warning, ButtonRole::Ok, parent);
    box.exec();
}

} // namespace

bool HelpLinks::isPlaceholder(const QUrl& url)
{
    QString host = url.host().toLower();
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0)
        host = url.path().section(QLatin1Char('@'), -1).toLower();
    // A fully written host name may end in a dot: "example." is compared as "example".
    if (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    for (const char* reserved : {"example", "invalid", "test", "localhost"}) {
        const QLatin1String name(reserved);
        if (host == name || host.endsWith(QLatin1Char('.') + name))
            return true;
    }
    return false;
}

bool HelpLinks::openPage(QWidget* parent, const QString& title, const QString& address)
{
    const QString trimmed = address.trimmed();
    const QUrl url(trimmed, QUrl::TolerantMode);
    if (!isPlaceholder(url) && Launcher::openLink(url))
        return true;
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0)
        tell(parent, title, tr("No mail program could be opened.\nPlease write to:\n%1").arg(url.path()));
    else
        tell(parent, title, tr("The page could not be opened here.\nIt is at:\n%1").arg(trimmed));
    return false;
}

bool HelpLinks::openDocument(QWidget* parent, const QString& title, const QString& path)
{
    if (Launcher::openFile(path))
        return true;
    tell(parent, title,
         tr("The document could not be opened: no program to show it was found.\nThe document is here:\n%1")
             .arg(FileNames::shown(QDir::toNativeSeparators(QDir::cleanPath(path)))));
    return false;
}
