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
    // The outer bundle the program of this folder (its Contents/MacOS) was
    // started from: <outer>/Contents/Resources/<inner>.app/Contents/MacOS,
    // whatever either bundle is called. Empty when the program does not sit
    // in such a bundle: then there is no outer bundle of its own, and nothing
    // lying around it is taken for one.
    static QString outerBundleOf(const QString& programFolder);
    // The outer bundle's launcher: <outer>/Contents/MacOS/KestrelFileEraser,
    // named by the bundle's own contents, not by what the bundle is called.
    static QString outerLauncherOf(const QString& outerBundle);
    // Starts the outer bundle's launcher detached with args.
    static bool openOuterBundle(const QString& outerBundle, const QStringList& args = QStringList());

    // Test seam: every open goes to the handler instead (nullptr restores the real one).
    using Handler = std::function<bool(const QUrl&)>;
    static void setHandler(Handler handler);
    // How the desktop opens an address; the windowed program sets it at start-up
    // (the desktop services live above this layer). Without it nothing is opened.
    static void setDesktopOpener(Handler opener);
};
