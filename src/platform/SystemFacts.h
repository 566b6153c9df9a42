#pragma once

#include <QString>
#include <QStringList>

// Facts about the computer and its user that go into every erasure record.
// They are read in-process from the running system: os-release, DMI, sysfs,
// gethostname, the password database; no command, no temporary file.
class SystemFacts
{
public:
    // Name of the operating system, e.g. "Debian GNU/Linux" (os-release NAME).
    static QString osName();
    // Version of the operating system, e.g. "12" (os-release VERSION_ID, else VERSION).
    static QString osVersion();
    // Maker of the computer from DMI (sys_vendor, else board_vendor); empty when unknown.
    static QString manufacturer();
    // Hardware model from DMI (product_name); empty when unknown.
    static QString modelName();
    // MAC address of the first Ethernet-like interface (by name order, network
    // cards before virtual links), as "aa:bb:cc:dd:ee:ff"; empty when there is none.
    static QString macAddress();
    // The same, from a folder laid out like /sys/class/net.
    static QString macAddressIn(const QString& netFolder);
    // The computer's host name; empty when it cannot be read.
    static QString hostName();
    // Short name of the user the process runs as.
    static QString userName();
    // Short name of an account, or its number where the password database has none.
    static QString accountName(uint uid);

    // The application bundles installed on this computer: every "*.app" folder
    // under the root-prefixed "/Applications" and "/System/Applications" and
    // under "Applications" in the home folder, searched a few levels deep (as
    // in "Utilities") without entering a bundle. Full paths, folders in the
    // order above, names sorted within each folder.
    static QStringList installedApplications();
    // The same list as report lines: "    Location: <path>" and a line feed each.
    static QString installedApplicationsReport();

    // Parses os-release text: the value of key (quotes removed), empty when absent.
    static QString osReleaseValue(const QString& osReleaseText, const QString& key);
};
