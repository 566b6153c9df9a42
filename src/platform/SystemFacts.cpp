#include "platform/SystemFacts.h"

#include "platform/Root.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <pwd.h>
#include <unistd.h>

namespace {

QString readSmallFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.read(64 * 1024)).trimmed();
}

// The system's release and the firmware's maker and model do not change
// while the program runs: each file is read once, on its first use, however
// many records and settings loads ask.
QString osReleaseText()
{
    static const QString text = [] {
        QString t = readSmallFile(QStringLiteral("/etc/os-release"));
        if (t.isEmpty())
            t = readSmallFile(QStringLiteral("/usr/lib/os-release"));
        return t;
    }();
    return text;
}

// DMI fields that firmware leaves unfilled carry such placeholder texts.
bool isPlaceholder(const QString& value)
{
    static const char* const placeholders[] = {"To Be Filled By O.E.M.", "To be filled by O.E.M.",
                                               "Default string", "System manufacturer",
                                               "System Product Name", "Not Specified"};
    for (const char* p : placeholders) {
        if (value == QLatin1String(p))
            return true;
    }
    return false;
}

QString dmiValue(const char* field)
{
    const QString v = readSmallFile(QStringLiteral("/sys/class/dmi/id/") + QLatin1String(field));
    return isPlaceholder(v) ? QString() : v;
}

// Bundles live at the top of an applications folder or in a subfolder such
// as "Utilities"; deeper levels hold no installed applications, and a bundle
// itself is never searched (applications carry helper bundles inside).
constexpr int kApplicationSearchDepth = 3;

void collectBundles(const QString& folder, int depth, QStringList& out)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName().endsWith(QLatin1String(".app")))
            out.append(entry.absoluteFilePath());
        else if (depth > 1 && !entry.isSymLink()) // a linked folder could lead in a circle
            collectBundles(entry.absoluteFilePath(), depth - 1, out);
    }
}

} // namespace

QString SystemFacts::osReleaseValue(const QString& osReleaseText, const QString& key)
{
    const QStringList lines = osReleaseText.split(QLatin1Char('\n'));
    const QString wanted = key + QLatin1Char('=');
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (!line.startsWith(wanted))
            continue;
        QString value = line.mid(wanted.size()).trimmed();
        if (value.size() >= 2 && (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\''))) &&
            value.endsWith(value.at(0)))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return QString();
}

QString SystemFacts::osName()
{
    return osReleaseValue(osReleaseText(), QStringLiteral("NAME"));
}

QString SystemFacts::osVersion()
{
    const QString text = osReleaseText();
    QString v = osReleaseValue(text, QStringLiteral("VERSION_ID"));
    if (v.isEmpty())
        v = osReleaseValue(text, QStringLiteral("VERSION"));
    return v;
}

QString SystemFacts::manufacturer()
{
    static const QString maker = [] {
        QString v = dmiValue("sys_vendor");
        if (v.isEmpty())
            v = dmiValue("board_vendor");
        return v;
    }();
    return maker;
}

QString SystemFacts::modelName()
{
    static const QString model = dmiValue("product_name");
    return model;
}

QString SystemFacts::macAddress()
{
    return macAddressIn(QStringLiteral("/sys/class/net"));
}

QString SystemFacts::macAddressIn(const QString& netFolder)
{
    const QDir net(netFolder);
    QStringList names = net.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    names.sort();
    // Interfaces backed by a device (a network card) come first: bridges and
    // other virtual links sort earlier by name but get new addresses when
    // they are made again, and the records must name the same computer each time.
    QString virtualAddress;
    for (const QString& name : names) {
        const QString base = net.filePath(name);
        // ARPHRD_ETHER (1) is the type of wired and wireless Ethernet-like links.
        if (readSmallFile(base + QStringLiteral("/type")) != QLatin1String("1"))
            continue;
        const QString addr = readSmallFile(base + QStringLiteral("/address")).toLower();
        if (addr.isEmpty() || addr == QLatin1String("00:00:00:00:00:00"))
            continue;
        if (QFileInfo::exists(base + QStringLiteral("/device")))
            return addr;
        if (virtualAddress.isEmpty())
            virtualAddress = addr;
    }
    return virtualAddress;
}

QString SystemFacts::hostName()
{
    char buf[256] = {0};
    if (::gethostname(buf, sizeof buf - 1) != 0)
        return QString();
    return QString::fromLocal8Bit(buf);
}

QString SystemFacts::userName()
{
    struct passwd pwd;
    struct passwd* result = nullptr;
    char buf[4096];
    if (::getpwuid_r(::geteuid(), &pwd, buf, sizeof buf, &result) == 0 && result)
        return QString::fromLocal8Bit(result->pw_name);
    return QString::fromLocal8Bit(qgetenv("USER"));
}

QString SystemFacts::accountName(uint uid)
{
    struct passwd pwd;
    struct passwd* result = nullptr;
    char buf[4096];
    if (::getpwuid_r(uid_t(uid), &pwd, buf, sizeof buf, &result) == 0 && result)
        return QString::fromLocal8Bit(result->pw_name);
    return QString::number(uid);
}

QStringList SystemFacts::installedApplications()
{
    QStringList bundles;
    collectBundles(Root::path(QStringLiteral("/Applications")), kApplicationSearchDepth, bundles);
    collectBundles(Root::path(QStringLiteral("/System/Applications")), kApplicationSearchDepth, bundles);
    const QString home = QDir::homePath();
    if (!home.isEmpty() && home != QLatin1String("/"))
        collectBundles(home + QStringLiteral("/Applications"), kApplicationSearchDepth, bundles);
    return bundles;
}

QString SystemFacts::installedApplicationsReport()
{
    QString report;
    for (const QString& bundle : installedApplications())
        report += QStringLiteral("      Location: ") + bundle + QLatin1Char('\n');
    return report;
}
