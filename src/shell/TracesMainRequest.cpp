// The Erase Now request of the working window: from the shown page's selection
// to the job list, the confirmation and the progress window.
//
// Building the request touches nothing on disk. Whatever the request has to
// do to files (the traces schedule list) is collected while the list is built
// and carried out only after the user has said Proceed, so a cancelled request
// leaves every file as it was.
#include "shell/TracesMain.h"

#include "app/VantorApp.h"
#include "pages/EraseTraces.h"
#include "pages/EraseUnusedSpace.h"
#include "pages/ErasureSummary.h"
#include "pages/FileFolder.h"
#include "pages/WipingWizard.h"
#include "run/EraseRequest.h"
#include "platform/DiskTool.h"
#include "scheduler/SchedulerTask.h"
#include "shell/FullDiskAccess.h"
#include "widgets/BusyWork.h"
#include "widgets/MessageBox.h"
#include "traces/SchedulerList.h"
#include "traces/TraceCatalog.h"
#include "pages/DiskCardWidget.h"

#include <QDebug>
#include <QHash>
#include <QPointer>
#include <QQueue>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace {

// Work the request may do to files only once the user has confirmed.
struct AfterProceed
{
    bool writeSchedulerList = false;
    QStringList schedulerEntries; // "SchedulerFilePath"<n>, in order
    bool emptyAddedPaths = false;
};

void inform(const QString& title, const QString& text)
{
    MessageBox box(title, text, MessageIcon::Information, ButtonRole::Ok);
    box.exec();
}

// Explains how to grant Full Disk Access; nothing is erased meanwhile. The
// window is application-modal by its own form. Only the newest is kept: one
// the user has closed goes when the next is asked for.
void showAccessInstructions(QWidget* parent)
{
    static QPointer<FullDiskAccess> instructions;
    if (instructions && !instructions->isVisible())
        delete instructions.data();
    instructions = new FullDiskAccess(parent);
    instructions->show();
}


// ---------------------------------------------------------------- files

// The checked rows, each as a scheduled files task takes its entries: the
// request builder walks a folder and decides what can be erased. A folder of
// a million entries takes seconds to walk: that is done beside the window,
// which stays live meanwhile.
void buildFiles(TracesMain* window, EraseRequestBuilder& builder, AfterProceed& after)
{
    VantorApp* app = VantorApp::GetInstance();
    FileFolder* page = window->fileFolderPage();
    if (!page)
        return;
    const QList<SelectedPathInfo> selection = page->getSelectedPathInfo();
    page->forgetSelection();
    for (const SelectedPathInfo& element : selection)
        app->m_selectedFilesFolders << element.path;
    after.emptyAddedPaths = true;
    if (selection.isEmpty())
        return;
    BusyWork::run([&builder, &selection] {
        for (const SelectedPathInfo& element : selection) {
            if (!builder.addChosenPath(element.path))
                qWarning() << "Erase request: not a file or folder, left alone:" << element.path;
        }
    });
}

// ---------------------------------------------------------------- traces

class TraceCollector
{
public:
    explicit TraceCollector(TracesMain* window) : m_window(window)
    {
        const QVector<APPLICATIONINFO>& all = VantorApp::GetInstance()->m_appList;
        for (int i = 0; i < all.size(); ++i) {
            const QPair<int, int> key(all.at(i).id, all.at(i).parentId);
            if (!m_firstRecord.contains(key))
                m_firstRecord.insert(key, i);
        }
    }

    // Every checked item of one tree, parents before children.
    bool walkTree(QTreeWidget* tree, const QVector<APPLICATIONINFO>& records)
    {
        QHash<int, QVector<int>> byId, byParent;
        for (int i = 0; i < records.size(); ++i) {
            byId[records.at(i).id] << i;
            byParent[records.at(i).parentId] << i;
        }
        bool taken = false;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            QTreeWidgetItem* treeItem = *it;
            if (treeItem->data(0, Qt::CheckStateRole).toInt() != Qt::Checked)
                continue;
            taken = true;
            collectSubtree(treeItem->text(2).toInt(), records, byId, byParent);
            VantorApp::GetInstance()->m_selectedTraces << m_window->getItemFullPath(treeItem);
        }
        return taken;
    }

    // The catalog's entries of every checked item, as the catalog words them.
    const QVector<PATHINFO>& patterns() const { return m_patterns; }

private:
    // Breadth first from the item's record through every record below it.
    void collectSubtree(int id, const QVector<APPLICATIONINFO>& records, const QHash<int, QVector<int>>& byId,
                        const QHash<int, QVector<int>>& byParent)
    {
        const QVector<APPLICATIONINFO>& all = VantorApp::GetInstance()->m_appList;
        QQueue<int> queue;
        QSet<int> seen; // a record that names itself as an ancestor must not loop
        queue.enqueue(id);
        seen.insert(id);
        while (!queue.isEmpty()) {
            const int q = queue.dequeue();
            for (int i : byId.value(q)) {
                const APPLICATIONINFO& record = records.at(i);
                const int at = m_firstRecord.value(qMakePair(record.id, record.parentId), -1);
                if (at < 0)
                    continue;
                for (const PATHINFO& node : all.at(at).patterns)
                    m_patterns.append(node);
            }
            for (int i : byParent.value(q)) {
                const int child = records.at(i).id;
                if (!seen.contains(child)) {
                    seen.insert(child);
                    queue.enqueue(child);
                }
            }
        }
    }

    TracesMain* m_window;
    QVector<PATHINFO> m_patterns;
    QHash<QPair<int, int>, int> m_firstRecord; // (id, parent id) -> first record of the application list
};

void buildTraces(TracesMain* window, EraseRequestBuilder& builder, AfterProceed& after)
{
    VantorApp* app = VantorApp::GetInstance();
    TraceCollector collector(window);
    const struct
    {
        int categoryId;
        const QVector<APPLICATIONINFO>* records;
    } families[] = {
        {4, &app->m_applicationTracesList}, {5, &app->m_internetTracesList}, {3, &app->m_systemTracesList}};
    bool taken = false;
    for (const auto& family : families) {
        for (int row = 0; row < 3; ++row) {
            QTreeWidget* tree = EraseTraces::shownTree(row);
            if (!tree || tree->topLevelItemCount() == 0 ||
                tree->topLevelItem(0)->text(2).toInt() != family.categoryId)
                continue;
            taken = collector.walkTree(tree, *family.records) || taken;
            break;
        }
    }
    if (!taken) {
        inform(TracesMain::tr("Select to Erase"), TracesMain::tr("Select traces you want to erase."));
        return;
    }
    // What the patterns name is looked for now, not when the catalog was
    // built: a file that appeared since the window opened is erased too. A
    // cache of many thousand files takes a while to walk; the window stays
    // live meanwhile.
    const QVector<PATHINFO>& patterns = collector.patterns();
    const QString home = app->m_homePath;
    // What the unchecked traces name stays, also where it lies inside what a
    // checked one names (the thumbnails inside the caches).
    QStringList chosen;
    for (const PATHINFO& node : patterns)
        chosen << node.path << node.second;
    const QVector<PATHINFO> catalog = app->catalogEntries();
    BusyWork::run([&builder, &patterns, &home, &catalog, &chosen] {
        builder.spareTraces(catalog, chosen);
        for (const PATHINFO& node : patterns)
            builder.addTracePath(node, home);
    });
    after.writeSchedulerList = true;
}

// ---------------------------------------------------------------- free space

void buildFreeSpace(TracesMain* window, EraseRequestBuilder& builder, QHash<QString, QString>& selected)
{
    VantorApp* app = VantorApp::GetInstance();
    selected.clear();
    EraseUnusedSpace* page = window->unusedSpacePage();
    if (page) {
        for (DiskCardWidget* card : page->cards()) {
            if (!card || !card->isChecked())
                continue;
            const QString id = card->property("volumeId").toString();
            selected.insert(id, card->property("mediaName").toString() + QStringLiteral(" (") +
                                    card->property("volumeName").toString() + QLatin1Char(')'));
        }
    }
    if (selected.isEmpty()) {
        inform(TracesMain::tr("Select to Erase"), TracesMain::tr("Select a volume to erase free space."));
        return;
    }
    QStringList ids = selected.keys();
    std::sort(ids.begin(), ids.end());
    for (const QString& id : qAsConst(ids)) {
        const QString title = selected.value(id);
        const QString mountPoint = window->GetMountPoint(id).trimmed();
        const DISKINFO* disk = nullptr;
        const PARTITIONINFO* partition = nullptr;
        for (const DISKINFO& d : qAsConst(app->m_diskList)) {
            for (const PARTITIONINFO& p : d.volumes) {
                if (!partition && (p.deviceNode == id || p.mountPoint == id)) {
                    disk = &d;
                    partition = &p;
                }
            }
        }
        // Without a mount point the free space would be filled wherever an
        // empty path leads; such a volume is never made an item.
        if (mountPoint.isEmpty() || !partition) {
            inform(TracesMain::tr("Select to Erase"),
                   TracesMain::tr("The selected volume is no longer mounted."));
            continue;
        }
        const QString label = disk->mediaName + QLatin1Char('/') + title;
        app->m_selectedVolumes << label;
        builder.addVolume(mountPoint, partition->freeBytes, disk->size, label, selected.size());
    }
}

// The progress window of an earlier request is freed once it has finished
// all it has to say; one that is still showing its last message goes later.
void retireProgressWindow(WipingWizard* old)
{
    if (!old)
        return;
    if (old->property("vantorFinished").toBool())
        delete old;
    else
        QObject::connect(old, &WipingWizard::finished, old, &QObject::deleteLater);
}

} // namespace

void TracesMain::OnclickedRegister()
{
    // The worker reads the job list and its window without a lock; neither is
    // touched while a run goes on.
    if (refuseWhileRunning(Refused::NewErasure))
        return;
    VantorApp* app = VantorApp::GetInstance();
    if (!app->bFullDiskAccess) {
        showAccessInstructions(this);
        return;
    }
    // From reading the ticked card to the user's answer, the cards stay as
    // the user saw them, whatever is mounted or unmounted meanwhile.
    const EraseUnusedSpace::CardHold holdCards(app->CurrentProcess == PageUnusedSpace ? m_eraseUnusedSpace
                                                                                       : nullptr);

    app->FreeErasureSummaryList();

    AfterProceed after;
    EraseRequest request;
    {
        // The builder's look-up tables go before the question is asked: only
        // the request stays, and the run takes its items over.
        EraseRequestBuilder builder(app->m_algorithmId, app->m_verification);
        switch (app->CurrentProcess) {
        case PageFilesFolders:
            buildFiles(this, builder, after);
            break;
        case PageTraces:
            buildTraces(this, builder, after);
            break;
        case PageUnusedSpace:
            buildFreeSpace(this, builder, m_selectedVolumes);
            break;
        default:
            break;
        }
        request = builder.finish();
    }
    after.schedulerEntries = request.schedulerEntries;

    if (app->m_selectedFilesFolders.isEmpty() && app->m_selectedVolumes.isEmpty() &&
        app->m_selectedTraces.isEmpty())
        return;
    if (request.items.isEmpty()) {
        // Chosen, but nothing of it exists as a file or folder now: no run that erases nothing.
        app->FreeErasureSummaryList();
        inform(tr("Select to Erase"), tr("The selection holds nothing that can be erased."));
        return;
    }

    auto* summary = new ErasureSummary(request, this);
    if (app->CurrentProcess == PageUnusedSpace) {
        QStringList volumes = m_selectedVolumes.values();
        volumes.sort();
        summary->setVolumeNames(volumes);
    }
    const int answer = summary->exec();
    delete summary;
    if (answer != 1)
        return;

    // From here on the user has agreed: the request's own changes to files happen now.
    if (after.writeSchedulerList && !SchedulerList::write(app->m_tracesSchedulerPath, after.schedulerEntries))
        qWarning() << "Erase request: the traces schedule list could not be written:"
                   << app->m_tracesSchedulerPath;
    if (after.emptyAddedPaths)
        app->m_addedPathList.clear();

    retireProgressWindow(m_wipingWizard.data());
    auto* wizard = new WipingWizard(std::move(request), nullptr);
    connect(wizard, &WipingWizard::finished, wizard,
            [wizard] { wizard->setProperty("vantorFinished", true); });
    attachWipingWizard(wizard);
    wizard->show();
}

QString TracesMain::getItemFullPath(QTreeWidgetItem* item)
{
    QStringList parts;
    for (QTreeWidgetItem* i = item; i; i = i->parent())
        parts.prepend(i->text(0));
    return parts.join(QLatin1Char('/'));
}

QString TracesMain::GetMountPoint(const QString& volumeId)
{
    if (volumeId.isEmpty())
        return QString();
    const QString info = DiskTool::instance()->info(volumeId);
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("Mount Point:"), Qt::CaseInsensitive)) {
            const QString mountPoint = trimmed.mid(int(qstrlen("Mount Point:"))).trimmed();
            if (!mountPoint.isEmpty())
                return mountPoint;
            break;
        }
    }
    // The disk tool does not list every volume the page offers; the page's own
    // list of mounted volumes knows the rest.
    VolumeFacts facts;
    if (EraseUnusedSpace::findErasableVolume(volumeId, &facts))
        return facts.mountPoint;
    return QString();
}
