#include "app/VantorApp.h"

bool VantorApp::FillVXFAppListInit(const QString& name, bool installed, int parentId, int id,
                                   const QString& icon)
{
    APPLICATIONINFO record;
    record.name = name;
    record.installed = installed;
    record.parentId = parentId;
    record.id = id;
    record.icon = icon;
    if (parentId == 3)
        m_systemTracesList.append(record);
    else if (parentId == 5)
        m_internetTracesList.append(record);
    else if (parentId == 4)
        m_applicationTracesList.append(record);
    m_appList.append(record);
    return true;
}

bool VantorApp::FillVXFAppListInit(const QVector<APPLICATIONINFO>& list)
{
    m_appList += list;
    return true;
}

void VantorApp::FillApplicationTracesList(const QVector<APPLICATIONINFO>& list)
{
    m_applicationTracesList += list;
}

void VantorApp::FillInternetTracesList(const QVector<APPLICATIONINFO>& list)
{
    m_internetTracesList += list;
}

void VantorApp::FillSystemTracesList(const QVector<APPLICATIONINFO>& list)
{
    m_systemTracesList += list;
}

void VantorApp::OnSetDrives(int category, int firstId)
{
    if (category != 7)
        return;
    int nextId = firstId;
    for (const DISKINFO& disk : qAsConst(m_diskList)) {
        for (const PARTITIONINFO& volume : disk.volumes) {
            FillVXFAppListInit(volume.volumeName, true, 7, nextId,
                               QStringLiteral(":/images/images/Traces/Drive.png"));
            CATEGORYINFO node;
            node.name = volume.volumeName;
            node.parentId = 7;
            node.id = nextId;
            m_categoryList.append(node);
            ++nextId;
        }
    }
}
