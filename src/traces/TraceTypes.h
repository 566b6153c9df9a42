#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class QTreeWidgetItem;

// Languages in the order of the "LanguageType" setting; a node's names are kept in this order.
enum LanguageType { LangEnglish = 0, LangGerman, LangFrench, LangItalian, LangSpanish, LangJapanese, LangDutch,
                    LanguageCount };

// One path of a catalog node: a pattern erased by overwriting (path), or a
// property list removed without overwriting (second).
struct PATHINFO
{
    QString path;
    QString second;
    // A plain path (no "*") that names a folder: erase it as a folder, not as a file.
    bool isFolder = false;
};

// One node of a traces tree. The tree is encoded by ids: a node's parent is
// the node (or category) named by parentId, earlier in the same list.
struct APPLICATIONINFO
{
    QString name;
    // The name in every interface language, in "LanguageType" order; the
    // first, the program's own (source) text, is what a saved selection keeps
    // whatever the language. Empty for a name that is no translated text (a
    // profile, a volume): it stands for itself in every language.
    QStringList names;
    QVector<PATHINFO> paths;             // implicitly shared between a record and its copies
    // The same entries as the catalog words them, wildcards kept: what an
    // erasure expands when it is made (TraceCatalog::ExpandPattern), so a
    // file that appeared since the catalog was built is found, and what the
    // traces task list keeps. paths holds what they matched when it was built.
    QVector<PATHINFO> patterns;
    QTreeWidgetItem* treeItem = nullptr; // set only in a tree's private copies
    int parentId = 0;
    int id = 0;
    bool installed = false;
    QString icon;
    // Why a node that is not installed cannot be chosen here (no such program
    // or traces on this system, or files only an administrator may remove);
    // empty for a program that is simply not found.
    QString unavailable;
    // What the page says of a category beyond its name (its tooltip): what
    // else erasing it takes, or that it goes together with a sibling.
    QString note;
    // The sibling category (its id) that names the same file, which cannot be
    // divided between them: the two are ticked together. 0: none.
    int tiedWith = 0;
};

// One top node of the traces trees (a category, or a volume under "Erase Now").
struct CATEGORYINFO
{
    QString name;
    QStringList names; // as in APPLICATIONINFO
    QString second;
    QString third;
    int parentId = 0;
    int id = 0;
    QString icon;
};
