/*
 * Opens the help, support, enquiry, knowledge base and update addresses, which are kept in the
 * settings file at m_settingsPath. Each opening method names a key, openKey reads and trims its
 * value, and the result of Launcher::openLink goes back to the caller. Most keys end in a language
 * code, and help and support use different code functions.
 */
#include "app/VantorApp.h"

#include "platform/Launcher.h"
#include "platform/PlistFormat.h"

#include <QSettings>
#include <QUrl>

namespace {

// Help keys test the flags in this order, with Spanish as "SP".
QString helpLanguageCode(const VantorApp& app)
{
    // The first flag set wins, so the order matters if several are set; with none set the code is
    // EN.
    if (app.m_bJapanese)
        return QStringLiteral("JP");
    if (app.m_bGerman)
        return QStringLiteral("DE");
    if (app.m_bFrench)
        return QStringLiteral("FR");
    if (app.m_bItalian)
        return QStringLiteral("IT");
    if (app.m_bSpanish)
        return QStringLiteral("SP");
    if (app.m_bDutch)
        return QStringLiteral("DU");
    return QStringLiteral("EN");
}

// Support keys test them in another order, with Spanish as "ES".
QString supportLanguageCode(const VantorApp& app)
{
    if (app.m_bJapanese)
        return QStringLiteral("JP");
    if (app.m_bGerman)
        return QStringLiteral("DE");
    if (app.m_bSpanish)
        return QStringLiteral("ES");
    if (app.m_bItalian)
        return QStringLiteral("IT");
    if (app.m_bFrench)
        return QStringLiteral("FR");
    if (app.m_bDutch)
        return QStringLiteral("DU");
    return QStringLiteral("EN");
}

QString settingText(const QString& settingsPath, const QString& key)
{
    // A key that is not in the file gives an empty string, not an error.
    QSettings s(settingsPath, PlistFormat::format());
    return s.value(key).toString();
}

bool openKey(const VantorApp& app, const QString& key, const QString& prefix = QString())
{
    const QString value = prefix + settingText(app.m_settingsPath, key).trimmed();
    // False when the address is missing or odd or nothing on this system took
    // it; the window that asked tells the user where to go instead.
    return Launcher::openLink(QUrl(value, QUrl::TolerantMode));
}

} // namespace

// Builds the help key from language and ErasureKind. Kind 2 in Japanese gives "OnHelp_JP_1"; a
// kind without a case, such as 3, gives "OnHelp_JP". The suffix number is not the kind, so both
// must be checked when a page is added.
QString VantorApp::helpKey() const
{
    QString suffix;
    switch (ErasureKind) {
    case 2:
        suffix = QStringLiteral("_1");
        break;
    case 1:
        suffix = QStringLiteral("_2");
        break;
    case 0:
        suffix = QStringLiteral("_3");
        break;
    case 4:
        suffix = QStringLiteral("_4");
        break;
    case 5:
        suffix = QStringLiteral("_5");
        break;
    case 12:
        suffix = QStringLiteral("_6");
        break;
    default:
        break;
    }
    return QStringLiteral("OnHelp_") + helpLanguageCode(*this) + suffix;
}

// For Spanish, "SupportLink" becomes "SupportLink_ES", whereas a help key would carry SP.
QString VantorApp::supportKey(const QString& base) const
{
    return base + QLatin1Char('_') + supportLanguageCode(*this);
}

bool VantorApp::OnOpenHelp()
{
    return openKey(*this, helpKey());
}

QString VantorApp::supportMailAddress() const
{
    return linkAddress(supportKey(QStringLiteral("EmailToSupport")));
}

// Returns the address as text and opens nothing, so a window can show it. The result is empty when
// the key is missing.
QString VantorApp::linkAddress(const QString& key) const
{
    return settingText(m_settingsPath, key).trimmed();
}

bool VantorApp::OnSupportMail()
{
    return openKey(*this, supportKey(QStringLiteral("EmailToSupport")), QStringLiteral("mailto:"));
}

bool VantorApp::OnSupportView()
{
    return openKey(*this, supportKey(QStringLiteral("SupportLink")));
}

bool VantorApp::OnSubmitEnquiry()
{
    return openKey(*this, supportKey(QStringLiteral("SubmitEnquiryLink")));
}

bool VantorApp::OnKnowledgeBase()
{
    return openKey(*this, supportKey(QStringLiteral("KBLink")));
}

bool VantorApp::OnMajorUpdate()
{
    // This key has no language code: all languages share one address.
    return openKey(*this, QStringLiteral("MajorUpdate"));
}
