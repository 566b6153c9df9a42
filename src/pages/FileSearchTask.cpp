#include "pages/FileSearchTask.h"

#include "platform/FolderWalk.h"

#include <QDirIterator>
#include <QSet>

FileSearchTask::FileSearchTask(const QString& location, const QString& names, QObject* parent)
    : QThread(parent), m_location(location), m_terms(splitTerms(names))
{
}

QStringList FileSearchTask::splitTerms(const QString& names)
{
    QStringList terms;
    for (const QString& piece : names.split(QLatin1Char(';'))) {
        const QString term = piece.trimmed();
        // An empty term would match every name under the location.
        if (!term.isEmpty() && !terms.contains(term, Qt::CaseInsensitive))
            terms << term;
    }
    return terms;
}

QRegularExpression FileSearchTask::termPattern(const QString& term)
{
    QStringList parts;
    for (const QString& part : term.split(QLatin1Char('*')))
        parts << QRegularExpression::escape(part);
    return QRegularExpression(parts.join(QStringLiteral(".*")), QRegularExpression::CaseInsensitiveOption);
}

QStringList FileSearchTask::search(const QString& location, const QStringList& terms,
                                   const std::atomic<bool>* cancelled)
{
    QList<QRegularExpression> patterns;
    for (const QString& term : terms)
        patterns << termPattern(term);
    QList<QStringList> perTerm;
    for (int i = 0; i < patterns.size(); ++i)
        perTerm << QStringList();
    if (patterns.isEmpty())
        return {};

    // One walk for all terms; the results are then ordered by term as the user typed them.
    // It is the walk an erasure of the location makes: it never enters
    // another mount below the location, so nothing is offered that lives
    // elsewhere (a file mounted over a name is offered, and its erasure
    // leaves it, saying why). Hidden entries, and what lies in hidden
    // folders, are not searched.
    const QString top = FolderWalk::entryItself(QFileInfo(location).absoluteFilePath());
    FolderWalk::below(location, [&](const FolderWalk::Entry& entry) {
        if (entry.isRealFolder() || QStringView(entry.path).mid(top.size()).contains(QLatin1String("/.")))
            return;
        if (!entry.isRegularFile() && !entry.isLink())
            return; // pipes, sockets and device nodes are no one's documents
        const QString name = entry.path.mid(entry.path.lastIndexOf(QLatin1Char('/')) + 1);
        for (int i = 0; i < patterns.size(); ++i) {
            if (patterns.at(i).match(name).hasMatch())
                perTerm[i] << entry.path;
        }
    }, cancelled);
    if (cancelled && *cancelled)
        return {};
    QStringList result;
    QSet<QString> seen;
    for (const QStringList& list : perTerm) {
        for (const QString& path : list) {
            if (!seen.contains(path)) {
                seen.insert(path);
                result << path;
            }
        }
    }
    return result;
}

void FileSearchTask::run()
{
    m_matches = search(m_location, m_terms, &m_cancelled);
}
