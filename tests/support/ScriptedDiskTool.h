#pragma once

#include "platform/DiskTool.h"

#include <QHash>
#include <QMutex>
#include <QStringList>

// A disk tool for tests: answers from texts given to it, records the targets
// asked about. Unscripted questions get an empty answer, like a failed tool.
class ScriptedDiskTool : public DiskTool
{
public:
    QString list() override { return m_list; }
    QString info(const QString& target) override;
    QString apfsList() override { return m_apfs; }
    QString csList() override { return m_cs; }
    QString df() override { return m_df; }

    void setList(const QString& text) { m_list = text; }
    void setInfo(const QString& target, const QString& text) { m_info.insert(target, text); }
    void setApfsList(const QString& text) { m_apfs = text; }
    void setCsList(const QString& text) { m_cs = text; }
    void setDf(const QString& text) { m_df = text; }
    QStringList infoTargets() const;
    // Forgets every answer and every question.
    void clear();

private:
    mutable QMutex m_mutex;
    QString m_list, m_apfs, m_cs, m_df;
    QHash<QString, QString> m_info;
    QStringList m_asked;
};
