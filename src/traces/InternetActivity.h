#pragma once

#include "traces/TraceCatalog.h"

// One browser profile, kept only while its browser's records are built.
struct APPUSERPROFILE
{
    QString name;   // label of the profile node
    QString folder; // Chrome: folder name in the data folder; Firefox: "/" + relative path, or absolute
    int parentId = 0;
    int id = 0;
    bool absolute = false; // folder is used as it is, not under the browser's data folder
    QString dataFolder;    // the profile's folder; empty when there is no home folder
    QString cacheFolder;   // the folder its disk cache lives in
};

// Web browsers, their profiles and their traces.
class internetactivity : public TraceCatalog
{
public:
    QVector<APPUSERPROFILE> m_profileList; // browser profile list; empty between browsers

    // Appends the five browser records, each installed one followed by its
    // profiles and categories; parentId goes into the browser records. Always true.
    bool InetrnetApplicationList(int parentId);
    bool AddListForGoogleChrome();
    bool AddListForMozillaFirefox();
    bool AddListForOpera();
    bool AddListForSafari();
    bool AddListForiCab();

    // Appends a profile to the profile list and its node (installed, no paths) to the records.
    bool CreateProfileList(const QString& name, const QString& folder, int parentId, int id, bool absolute);
    bool FreeAppUserProfileList();

    bool SetInternetAppAttributes(const QString& name, const QVector<PATHINFO>& candidates, int parentId,
                                  int id, const QString& iconPath)
    {
        return SetTestedAppAttributes(name, candidates, parentId, id, iconPath);
    }
    bool SetUninstallIntAppAttributes(const QString& name, const QVector<PATHINFO>& paths, int parentId,
                                      int id, const QString& iconPath, bool installed)
    {
        return SetUntestedAppAttributes(name, paths, parentId, id, iconPath, installed);
    }
    bool SetIAContentAttributes(const QString& name, const QVector<PATHINFO>& paths, int parentId, int id,
                                const QString& iconPath)
    {
        return SetContentAttributes(name, paths, parentId, id, iconPath);
    }
};

inline internetactivity m_internetactivity;

// Every browser owns ids [id, id + kBrowserIdBlock); its profiles take id + 20, + 40, ...
constexpr int kBrowserIdBlock = 1000;
constexpr int kProfileIdStep = 20;
