#include "traces/TraceCatalog.h"

#include "app/VantorApp.h"
#include "platform/Root.h"
#include "platform/SystemFacts.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

TraceCatalog::~TraceCatalog() = default;

bool TraceCatalog::CheckApplicationInstallation(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (info.isDir())
        return QDir(path).exists();
    return info.exists();
}

bool TraceCatalog::FindFileFolder(const QString& pattern, bool folders)
{
    const int slash = pattern.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QString() : pattern.left(slash);
    const QString segment = pattern.mid(slash + 1);
    const int firstStar = segment.indexOf(QLatin1Char('*'));
    const int lastStar = segment.lastIndexOf(QLatin1Char('*'));
    const QString prefix = (firstStar < 0 ? segment : segment.left(firstStar)).toLower();
    const QString suffix = lastStar < 0 ? QString() : segment.mid(lastStar + 1).toLower();

    // The test is on the entry's own name only: a prefix that happens to occur
    // in the folder's path (".../Caches/" for "Cache*") must not make every
    // entry of the folder a match. Linked folders are never listed, so an
    // expansion can never reach outside the folder it names.
    const QDir::Filters filter =
        folders ? (QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks) : QDir::Files;
    if (!folder.isEmpty()) {
        QDirIterator it(folder, filter);
        while (it.hasNext()) {
            const QString full = it.next();
            const QString name = it.fileName().toLower();
            if (name.size() < prefix.size() + suffix.size() || !name.startsWith(prefix) ||
                !name.endsWith(suffix))
                continue;
            m_matchList.append(folders ? full + QStringLiteral("/*") : full);
        }
    }
    for (const QString& match : qAsConst(m_matchList)) {
        PATHINFO node;
        node.path = match;
        m_pathList.append(node);
    }
    m_matchList.clear();
    return true;
}

bool TraceCatalog::IsUsableHome(const QString& home)
{
    return !home.isEmpty() && QDir::isAbsolutePath(home) && QDir::cleanPath(home) != QLatin1String("/");
}

QString TraceCatalog::HomePath()
{
    const QString home = VantorApp::GetInstance()->m_homePath;
    return IsUsableHome(home) ? QDir::cleanPath(home) : QString();
}

void TraceCatalog::AppendPath(const QString& fullPath, EntryKind kind)
{
    PATHINFO node;
    if (kind != EntryKind::Second)
        node.path = fullPath;
    if (kind == EntryKind::Second || kind == EntryKind::Both)
        node.second = fullPath;
    if (!node.path.isEmpty() && !node.path.contains(QLatin1Char('*'))) {
        const QFileInfo info(node.path);
        node.isFolder = info.isDir() && !info.isSymLink();
    }
    m_pathList.append(node);
}

void TraceCatalog::AppendEntry(const EntryDef& entry)
{
    QString full;
    if (entry.base == EntryBase::Home) {
        const QString home = HomePath();
        if (home.isEmpty())
            return;
        full = home + QLatin1String(entry.literal);
    } else {
        full = Root::path(QLatin1String(entry.literal));
    }
    if (entry.kind == EntryKind::Files || entry.kind == EntryKind::Folders)
        FindFileFolder(full, entry.kind == EntryKind::Folders);
    else if (entry.kind == EntryKind::FilesContaining)
        FindFilesContaining(full);
    else
        AppendPath(full, entry.kind);
}

void TraceCatalog::AssembleCategory(const EntryDef* table, std::size_t count, int categoryId)
{
    m_pathList.clear();
    for (std::size_t i = 0; i < count; ++i) {
        if (table[i].categoryId == categoryId)
            AppendEntry(table[i]);
    }
}

bool TraceCatalog::SetTestedAppAttributes(const QString& name, const QVector<PATHINFO>& candidates,
                                          int parentId, int id, const QString& iconPath)
{
    const bool installed = !candidates.isEmpty() && CheckApplicationInstallation(candidates.first().path);
    m_pathList.clear();
    if (!installed)
        return false;
    // An installed application's record carries no paths of its own: they live in its categories.
    return SetUntestedAppAttributes(name, QVector<PATHINFO>(), parentId, id, iconPath, true);
}

bool TraceCatalog::SetUntestedAppAttributes(const QString& name, const QVector<PATHINFO>& paths, int parentId,
                                            int id, const QString& iconPath, bool installed)
{
    APPLICATIONINFO record;
    record.name = name;
    record.paths = paths;
    record.parentId = parentId;
    record.id = id;
    record.installed = installed;
    record.icon = iconPath;
    m_recordList.append(record);
    return true;
}

bool TraceCatalog::SetContentAttributes(const QString& name, const QVector<PATHINFO>& paths, int parentId,
                                        int id, const QString& iconPath)
{
    SetUntestedAppAttributes(name, paths, parentId, id, iconPath, true);
    m_pathList.clear();
    return true;
}

bool TraceCatalog::AddCategoryRecord(const char* context, const CategoryDef& category, int parentId)
{
    const QString label = QCoreApplication::translate(context, category.label.source, category.label.comment);
    return SetContentAttributes(label, m_pathList, parentId, category.id,
                                QStringLiteral(":/images/images/Applications/img_Folder.png"));
}

bool TraceCatalog::FindFilesContaining(const QString& pattern)
{
    const int slash = pattern.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return true;
    const QString part = pattern.mid(slash + 1);
    QDirIterator it(pattern.left(slash), QDir::Files);
    while (it.hasNext()) {
        const QString full = it.next();
        if (it.fileName().contains(part, Qt::CaseInsensitive))
            AppendPath(full);
    }
    return true;
}

QString ChooseLabel(const LabelDef& label, const char* order)
{
    const VantorApp* app = VantorApp::GetInstance();
    const struct
    {
        char key;
        bool set;
        const char* text;
    } languages[] = {{'j', app->m_bJapanese, label.ja}, {'f', app->m_bFrench, label.fr},
                     {'d', app->m_bGerman, label.de},   {'s', app->m_bSpanish, label.es},
                     {'i', app->m_bItalian, label.it},  {'n', app->m_bDutch, label.nl}};
    for (const char* o = order; o && *o; ++o) {
        for (const auto& language : languages) {
            if (language.key == *o && language.set && language.text)
                return QString::fromUtf8(language.text);
        }
    }
    return QString::fromUtf8(label.en);
}

bool TraceCatalog::AddLabelledCategory(const LabelDef& label, int parentId, int id, const char* order)
{
    return SetContentAttributes(ChooseLabel(label, order), m_pathList, parentId, id,
                                QStringLiteral(":/images/images/Applications/img_Folder.png"));
}

bool TraceCatalog::AddLabelledCategories(const LabelledCategoryDef* table, std::size_t count,
                                         const EntryDef* entries, std::size_t entryCount, int applicationId)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (table[i].parentId != applicationId)
            continue;
        AssembleCategory(entries, entryCount, table[i].id);
        AddLabelledCategory(table[i].label, applicationId, table[i].id, table[i].order);
    }
    m_matchList.clear();
    return true;
}

QString TraceCatalog::TranslatedName(const char* name)
{
    return QCoreApplication::translate("QApplication", name);
}

bool TraceCatalog::FreeRecordList()
{
    m_recordList.clear();
    return true;
}

QStringList TraceCatalog::InstalledCandidates(const QString& key)
{
    QStringList found;
    if (key.isEmpty())
        return found;
    for (const QString& bundle : SystemFacts::installedApplications()) {
        if (Root::strip(bundle).contains(key))
            found.append(bundle);
    }
    return found;
}

bool TraceCatalog::DetectApplication(const QString& name, const InstallStep* steps, int parentId, int id,
                                     const QString& iconPath)
{
    auto tryPath = [&](const QString& path) {
        PATHINFO candidate;
        candidate.path = path;
        return SetTestedAppAttributes(name, {candidate}, parentId, id, iconPath);
    };
    for (int i = 0; i < kMaxInstallSteps && steps[i].kind != InstallStepKind::None; ++i) {
        const QString text = QString::fromUtf8(steps[i].text);
        if (steps[i].kind == InstallStepKind::FixedPath) {
            if (tryPath(Root::path(text)))
                return true;
            continue;
        }
        for (const QString& bundle : InstalledCandidates(text)) {
            if (tryPath(bundle))
                return true;
        }
    }
    SetUntestedAppAttributes(name, QVector<PATHINFO>(), parentId, id, iconPath, false);
    return false;
}
