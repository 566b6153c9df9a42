/*
 * Maps absolute paths into and out of the folder named by VANTOR_ROOT, which is read anew on each
 * call.
 */
#include "platform/Root.h"

#include <QDir>

QString Root::prefix()
{
    QString root = QString::fromLocal8Bit(qgetenv("VANTOR_ROOT"));
    if (root.isEmpty())
        return QString();
    root = QDir::cleanPath(root);
    // A bare slash counts as no prefix; path() would otherwise give //Library.
    if (root == QLatin1String("/"))
        return QString();
    return root;
}

QString Root::path(const QString& absolutePath)
{
    if (!absolutePath.startsWith(QLatin1Char('/')))
        return absolutePath;
    const QString root = prefix();
    if (root.isEmpty())
        return absolutePath;
    return root + absolutePath;
}

QString Root::strip(const QString& prefixedPath)
{
    const QString root = prefix();
    if (root.isEmpty())
        return prefixedPath;
    if (prefixedPath == root)
        return QStringLiteral("/");
    // The added slash keeps siblings out: under /tmp/a, /tmp/a/c becomes /c, but /tmp/ab/c stays
    // whole.
    if (prefixedPath.startsWith(root + QLatin1Char('/')))
        return prefixedPath.mid(root.size());
    return prefixedPath;
}
