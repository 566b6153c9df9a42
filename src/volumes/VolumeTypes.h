#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

// One mounted volume.
struct PARTITIONINFO
{
    QString deviceNode;
    QString volumeName;
    QString fileSystem;
    QString mountPoint;
    qint64 totalBytes = 0;
    qint64 freeBytes = 0;
    bool flag = false;
};

// One whole disk with its volumes.
struct DISKINFO
{
    int first = 0;
    QString bsdName;
    QString deviceNode;
    QString mediaName;
    QString protocol;
    qint64 size = 0;
    bool usable = false;
    QVector<PARTITIONINFO> volumes;
};

// One APFS container or CoreStorage group: the physical disk that carries it and its volumes.
struct CONTAINERINFO
{
    QString name;
    QVector<PARTITIONINFO> volumes;
};
