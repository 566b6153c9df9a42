#include "support/TestRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void restore(const char* name, const QByteArray& value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

} // namespace

TestRoot::TestRoot()
    : m_oldRoot(qgetenv("VANTOR_ROOT")), m_oldHome(qgetenv("HOME")), m_oldData(qgetenv("XDG_DATA_HOME")),
      m_oldConfig(qgetenv("XDG_CONFIG_HOME"))
{
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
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
    restore("XDG_DATA_HOME", m_oldData);
    restore("XDG_CONFIG_HOME", m_oldConfig);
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

bool TestRoot::writeBytesFile(const QByteArray& nativePath, int size)
{
    for (int slash = nativePath.indexOf('/', 1); slash > 0; slash = nativePath.indexOf('/', slash + 1))
        ::mkdir(nativePath.left(slash).constData(), 0755);
    const int fd = ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const QByteArray data(size, 'x');
    const bool ok = fd >= 0 && ::write(fd, data.constData(), size_t(size)) == size;
    if (fd >= 0)
        ::close(fd);
    return ok;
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
