/*
 * Checks that ext4DeviceName finds, in a mount table passed in as text, the ext4 device that holds
 * a path. Each data row gives a path and the expected name without /dev/, and one fixed table
 * serves every row. An empty name means the path lies on another kind of file system.
 */
#include "platform/Ext4Volume.h"

#include <QtTest>

class TestExt4Volume : public QObject
{
    Q_OBJECT

private slots:
    void deviceOfPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("device");
        QTest::newRow("root file system") << "/home/user/file"
                                          << "vdx9";
        QTest::newRow("nested mount wins") << "/media/usb stick/a"
                                           << "sdz1";
        QTest::newRow("mount point itself") << "/media/usb stick"
                                            << "sdz1";
        QTest::newRow("similar prefix is another mount") << "/media/usb sticker/a"
                                                         << "vdx9";
        QTest::newRow("not ext4") << "/run/user/1000/x"
                                  << "";
    }

    void deviceOfPath()
    {
        QFETCH(QString, path);
        // The kernel writes a space in a mount point as \040, so a path with a real space matches
        // only after unescaping.
        const QString mountInfo =
            QStringLiteral("22 1 254:0 / / rw,relatime shared:1 - ext4 /dev/vdx9 rw\n"
                           "40 22 0:35 / /run/user/1000 rw,nosuid - tmpfs tmpfs rw,size=10m\n"
                           "41 22 8:1 / /media/usb\\040stick rw,relatime shared:9 - ext4 /dev/sdz1 rw\n");
        QTEST(ReservedPool::ext4DeviceName(path, mountInfo), "device");
    }
};

QTEST_GUILESS_MAIN(TestExt4Volume)
#include "tst_ext4volume.moc"
