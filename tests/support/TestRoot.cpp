#include "support/TestRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

TestRoot::TestRoot() : m_oldRoot(qgetenv("VANTOR_ROOT")), m_oldHome(qgetenv("HOME"))
{
    if (!m_dir.isValid())
        return;
    QDir().mkpath(root());
    QDir().mkpath(home());
    qputenv("VANTOR_ROOT", QFile::encodeName(root()));
    qputenv("HOME", QFile::encodeName(home()));
}

TestRoot::~TestRoot()
{
    qputenv("VANTOR_ROOT", m_oldRoot);
    qputenv("HOME", m_oldHome);
}

bool TestRoot::writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(data) == data.size();
}

QByteArray TestRoot::readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

int runPython(const QString& code, const QStringList& args, QByteArray* output)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), code} + args);
    if (!p.waitForStarted(TimeBounds::kHangMs))
        return -1;
    p.waitForFinished(60000);
    if (output)
        *output = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}
