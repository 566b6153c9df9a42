#pragma once

#include <QCoreApplication>
#include <QString>

class QUrl;
class QWidget;

// The one way the windows open a help or support page, a mail address or a
// document of the program's own. Where nothing here can open it (no web
// browser, mail or PDF program, or an address that only stands in for the
// real one), the user is told where it is instead, in a message titled as
// the entry that asked: an entry never does nothing.
class HelpLinks
{
    Q_DECLARE_TR_FUNCTIONS(HelpLinks)
public:
    // A web page ("http", "https") or a mail address ("mailto:"). True when opened.
    static bool openPage(QWidget* parent, const QString& title, const QString& address);
    // A document on this computer. True when opened.
    static bool openDocument(QWidget* parent, const QString& title, const QString& path);
    // An address in a name space kept for examples (".example", ".invalid",
    // ".test", ".localhost"): no page is there to open.
    static bool isPlaceholder(const QUrl& url);
};
