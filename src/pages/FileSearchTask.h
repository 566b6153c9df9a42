#pragma once

#include <QRegularExpression>
#include <QStringList>
#include <QThread>

#include <atomic>

// The name search of the files and folders page, run on a thread of its own so
// a large location never freezes the window. Terms come from the user's
// ";"-separated text: empty terms are dropped, letter case is ignored, a term
// matches any name that contains it, and "*" stands for any run of characters.
class FileSearchTask : public QThread
{
    Q_OBJECT
public:
    FileSearchTask(const QString& location, const QString& names, QObject* parent = nullptr);

    void cancel() { m_cancelled = true; }
    bool cancelled() const { return m_cancelled; }
    // Absolute paths of the matching files, each once, in term order and then walk order.
    QStringList matches() const { return m_matches; }

    static QStringList splitTerms(const QString& names);
    static QRegularExpression termPattern(const QString& term);
    // Every file under location whose name matches one of the terms; stops early when cancelled.
    static QStringList search(const QString& location, const QStringList& terms,
                              const std::atomic<bool>* cancelled = nullptr);

protected:
    void run() override;

private:
    QString m_location;
    QStringList m_terms;
    QStringList m_matches;
    std::atomic<bool> m_cancelled{false};
};
