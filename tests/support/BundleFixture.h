#pragma once

#include "support/TestRoot.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

// A bundle laid out as the build lays it out, under whatever name the test
// gives it: the outer bundle's launcher, the inner program, the network
// module in the inner bundle's PlugIns and one translation. Every file is the
// test's own, with the modes an installation gives them.
struct BundleFixture
{
    QString outer; // <folder>/<name>.app

    QString launcher() const { return outer + QStringLiteral("/Contents/MacOS/KestrelFileEraser"); }
    QString inner() const { return outer + QStringLiteral("/Contents/Resources/VantorFileEraser.app"); }
    QString macOs() const { return inner() + QStringLiteral("/Contents/MacOS"); }
    QString program() const { return macOs() + QStringLiteral("/VantorFileEraser"); }
    QString module() const { return inner() + QStringLiteral("/Contents/PlugIns/libvantor_network.so"); }
    QString translation() const
    {
        return inner() + QStringLiteral("/Contents/Resources/Translation/DE/LANG_DE.qm");
    }

    bool make() const
    {
        const QFile::Permissions program = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                           QFile::ExeOther;
        const QFile::Permissions data = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        if (!(TestRoot::writeFile(launcher(), "#!/bin/sh\n") && QFile::setPermissions(launcher(), program) &&
              TestRoot::writeFile(this->program(), "#!/bin/sh\n") &&
              QFile::setPermissions(this->program(), program) && TestRoot::writeFile(module(), "module") &&
              QFile::setPermissions(module(), data) && TestRoot::writeFile(translation(), "catalogue") &&
              QFile::setPermissions(translation(), data)))
            return false;
        // Folders as an installation leaves them, whatever the umask made them.
        bool ok = QFile::setPermissions(outer, program);
        QDirIterator folders(outer, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (folders.hasNext())
            ok = QFile::setPermissions(folders.next(), program) && ok;
        return ok;
    }

    // A copy of the bundle the build made, with the modes an installation
    // gives it: a test that starts the program as another account (or hands
    // its path to cron) reaches it there whatever the checkout's folders and
    // the umask the build ran with let others reach.
    bool copyBuilt() const
    {
        const QString built = QStringLiteral(VANTOR_BUNDLE_DIR);
        const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        const QFile::Permissions data = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        if (!QDir().mkpath(outer) || !QFile::setPermissions(outer, open))
            return false;
        QDirIterator it(built, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry(it.next());
            const QString copy = outer + entry.filePath().mid(built.size());
            const bool made = entry.isDir() ? QDir().mkpath(copy) : QFile::copy(entry.filePath(), copy);
            if (!made || !QFile::setPermissions(copy, entry.isDir() || entry.isExecutable() ? open : data))
                return false;
        }
        return QFileInfo(program()).isExecutable();
    }
};
