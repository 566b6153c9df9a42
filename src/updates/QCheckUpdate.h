#pragma once

#include "updates/UpdateFetch.h"
#include "updates/UpdateVersion.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class QLabel;
class QProgressBar;

// One update check. Built by the window that wants to know; it stays hidden
// and runs in the background: it fetches the version file of the update
// location, keeps it for the offer dialogs and opens the major or minor offer
// itself. Otherwise it tells its starter through NoUpdates (the published
// version is not newer) or CheckFailed (no answer, an error, a line that is
// not a version), always from the event loop, so a starter that connects
// right after construction hears it.
class QCheckUpdate : public QDialog
{
    Q_OBJECT

public:
    explicit QCheckUpdate(QWidget* parent);

    void ConnectingServer();

    UpdateOutcome outcome() const { return m_outcome; }
    bool isDone() const { return m_bDone; }
    // The offer dialog opened by the check, if any.
    QDialog* offerDialog() const { return m_offer; }

    bool m_bMajorUpdate = false;
    bool m_bMinorUpdate = false;

signals:
    void NoUpdates();
    // reason: one sentence, in the interface's language.
    void CheckFailed(const QString& reason);

private slots:
    void downloadFinishedTxt(bool ok);

private:
    void finish(UpdateOutcome outcome);
    // Fails from the event loop with the reason given.
    void failSoon(const QString& reason);

    QProgressBar* progressBar = nullptr;
    QLabel* label = nullptr;
    UpdateFetch m_fetch;
    QString m_filePath;
    UpdateOutcome m_outcome = UpdateOutcome::Failed;
    UpdateFetch::Failure m_failure = UpdateFetch::Failure::Connection;
    bool m_bDone = false;
    QString m_reason; // set when the failure is not the fetch's own
    QPointer<QDialog> m_offer;
};
