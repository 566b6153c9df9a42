#pragma once

#include "support/TestRoot.h"

#include <QDirIterator>
#include <QFile>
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
};
