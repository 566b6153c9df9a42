#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Opens things outside the program: web and mail links in the user's default
// handler, documents in their viewer, and bundles by starting their executable.
// Tests install a handler so nothing is ever opened for real.
class Launcher
{
public:
    // Opens an http, https or mailto address; other schemes are refused. False
    // when the text is not such an address or nothing accepted it.
    static bool openLink(const QUrl& url);
    // Opens a local file (a PDF, a report) in its default viewer.
    static bool openFile(const QString& path);
    // Shows a folder in the file manager.
    static bool openFolder(const QString& path);
    // Starts <bundle>/Contents/MacOS/<bundle name without .app> detached with args.
    static bool openBundle(const QString& bundlePath, const QStringList& args = QStringList());

    // Test seam: every open goes to the handler instead (nullptr restores the real one).
    using Handler = std::function<bool(const QUrl&)>;
    static void setHandler(Handler handler);
    // How the desktop opens an address; the windowed program sets it at start-up
    // (the desktop services live above this layer). Without it nothing is opened.
    static void setDesktopOpener(Handler opener);
};
