#include "records/CloudProcessId.h"

#include "records/LocalDb.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

#include <climits>

namespace CloudProcessId {

namespace {

const QLatin1String kSuccess("Success|");

// What a message shows of a text the service gave.
QString shown(const QString& text)
{
    const QString simple = text.simplified();
    return simple.size() > 40 ? simple.left(40) + QChar(0x2026) : simple;
}

} // namespace

bool isServiceNumber(const QString& id)
{
    if (id.isEmpty() || id.size() > 10 || id.at(0) == QLatin1Char('0'))
        return false;
    for (const QChar c : id) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return id.toLongLong() <= INT_MAX;
}

QString idText(const QString& reply)
{
    if (!reply.startsWith(kSuccess) || reply.size() <= kSuccess.size() + 1)
        return QString();
    return reply.mid(kSuccess.size() + 1).trimmed();
}

bool usedLocally(const QString& id)
{
    LocalDb::Connection connection(QStringLiteral("cloudIdFree"));
    QSqlQuery query(connection.db());
    // Every table keyed by the process: rows of a run whose process row is
    // gone still belong to that run.
    query.prepare(QStringLiteral("SELECT 1 FROM ProcessInfo WHERE ProcessID = ? "
                                 "UNION ALL SELECT 1 FROM VantorUserData WHERE ProcessId = ? "
                                 "UNION ALL SELECT 1 FROM VantorFileData WHERE ProcessID = ? "
                                 "UNION ALL SELECT 1 FROM VantorDeletedData WHERE ProcessID = ? "
                                 "UNION ALL SELECT 1 FROM CloudPosts WHERE ProcessID = ? LIMIT 1"));
    for (int i = 0; i < 5; ++i)
        query.addBindValue(id);
    if (!query.exec()) {
        qWarning().noquote() << "CloudProcessId: cannot tell whether" << id
                             << "is free:" << query.lastError().text();
        return true;
    }
    return query.next();
}

Claim claimNumber(const QString& id)
{
    Claim claim;
    claim.id = shown(id);
    claim.answer = claim.id;
    if (id.isEmpty())
        return claim;
    if (!isServiceNumber(id)) {
        claim.verdict = Verdict::NotANumber;
        return claim;
    }
    // Locked before it is looked up: a run or an upload of another process
    // given the same number waits behind this one, then finds it stored.
    auto lock = std::make_shared<CloudSendLock>(id);
    if (lock->state() == CloudSendLock::State::Failed) {
        qWarning().noquote() << "CloudProcessId: cannot lock" << lock->error();
        claim.verdict = Verdict::Unlocked;
        return claim;
    }
    if (!lock->held() || usedLocally(id)) {
        claim.verdict = Verdict::InUse;
        return claim;
    }
    claim.verdict = Verdict::Accepted;
    claim.lock = std::move(lock);
    return claim;
}

Claim claim(const QString& reply)
{
    Claim taken;
    if (reply.startsWith(kSuccess)) {
        const QString id = idText(reply);
        taken = claimNumber(id);
        if (id.isEmpty())
            taken.verdict = Verdict::NotANumber;
    }
    taken.answer = shown(reply);
    return taken;
}

} // namespace CloudProcessId
