/*
 * Answers about single targets come from a hash, and each question is noted under the mutex before
 * its answer is looked up.
 */
#include "support/ScriptedDiskTool.h"

#include <QMutexLocker>

QString ScriptedDiskTool::info(const QString& target)
{
    QMutexLocker lock(&m_mutex);
    m_asked.append(target);
    return m_info.value(target);
}

QStringList ScriptedDiskTool::infoTargets() const
{
    QMutexLocker lock(&m_mutex);
    return m_asked;
}

void ScriptedDiskTool::clear()
{
    QMutexLocker lock(&m_mutex);
    m_list.clear();
    m_apfs.clear();
    m_cs.clear();
    m_df.clear();
    m_info.clear();
    m_asked.clear();
}
