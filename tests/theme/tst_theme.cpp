#include "app/VantorApp.h"
#include "reports/ReportSettings.h"
#include "shell/connecttocloud.h"
#include "support/TestRoot.h"
#include "theme/Theme.h"

#include <QDir>
#include <QDirIterator>
#include <QFrame>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QString kSourceRoot = QStringLiteral(VANTOR_FIXTURES_DIR "/../../src");

// A colour written out instead of named: "#rrggbb" or "rgb(...)"/"rgba(...)".
const QRegularExpression& colourLiteral()
{
    static const QRegularExpression re(QStringLiteral("#[0-9A-Fa-f]{6}\\b|\\brgba?\\s*\\("));
    return re;
}

} // namespace

class tst_Theme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void paletteComplete();
    void sheetsResolve_data();
    void sheetsResolve();
    void everySheetFileIsCompiledIn();
    void decisionFromStoredFlag_data();
    void decisionFromStoredFlag();
    void switchRestylesOpenWindows();
    void noColourLiteralsOutsideTheme();

private:
    TestRoot m_root;
};

void tst_Theme::initTestCase()
{
    QVERIFY(m_root.isValid());
    VantorApp::GetInstance()->setDefaultPaths();
}

void tst_Theme::paletteComplete()
{
    const QStringList roles = Theme::roles();
    QVERIFY(roles.size() > 10);
    QCOMPARE(QSet<QString>(roles.begin(), roles.end()).size(), roles.size());
    for (const QString& role : roles) {
        QVERIFY2(Theme::color(role, false).isValid(), qPrintable(role));
        QVERIFY2(Theme::color(role, true).isValid(), qPrintable(role));
    }
    // The one blue, and the dark look's own blue for the same role.
    QCOMPARE(Theme::name(QStringLiteral("accent"), false), QStringLiteral("#175C9F"));
    QCOMPARE(Theme::name(QStringLiteral("accent"), true), QStringLiteral("#2979FF"));
    QVERIFY(!Theme::color(QStringLiteral("noSuchRole"), false).isValid());
}

void tst_Theme::sheetsResolve_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dark");
    const QStringList names = Theme::sheetNames();
    QVERIFY(!names.isEmpty());
    for (const QString& name : names) {
        QTest::newRow(qPrintable(name + QStringLiteral(" light"))) << name << false;
        QTest::newRow(qPrintable(name + QStringLiteral(" dark"))) << name << true;
    }
}

// Every placeholder names a palette role and is filled; the sheets name their
// colours instead of writing them out.
void tst_Theme::sheetsResolve()
{
    QFETCH(QString, name);
    QFETCH(bool, dark);
    const QString raw = Theme::rawSheet(name, dark);
    QVERIFY2(Theme::unknownRoles(raw).isEmpty(), qPrintable(Theme::unknownRoles(raw).join(QLatin1Char(' '))));
    QVERIFY2(!colourLiteral().match(raw).hasMatch(), qPrintable(raw));
    const QString filled = Theme::sheet(name, dark);
    QVERIFY2(!filled.contains(QLatin1Char('@')), qPrintable(filled));
}

// A sheet file left out of the resource list would leave its windows unstyled.
void tst_Theme::everySheetFileIsCompiledIn()
{
    const QStringList files = QDir(kSourceRoot + QStringLiteral("/resources/theme"))
                                  .entryList({QStringLiteral("*.qss")}, QDir::Files);
    QVERIFY(!files.isEmpty());
    QStringList windows;
    for (const QString& name : Theme::sheetNames())
        windows << name.section(QLatin1Char('/'), 0, 0);
    for (const QString& file : files)
        QVERIFY2(windows.contains(file.chopped(4)), qPrintable(file));
}

void tst_Theme::decisionFromStoredFlag_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << 0 << false;
    QTest::newRow("dark") << 1 << true;
    // A damaged stored value gives the light look everywhere, never half of each.
    QTest::newRow("other") << 7 << false;
    QTest::newRow("negative") << -1 << false;
}

void tst_Theme::decisionFromStoredFlag()
{
    QFETCH(int, index);
    QFETCH(bool, dark);
    VantorApp* app = VantorApp::GetInstance();
    Theme::apply(index);
    QCOMPARE(Theme::isDark(), dark);
    QCOMPARE(app->m_bDarkTheme, dark);
    QCOMPARE(app->m_themeState, dark ? 1 : 0);
    QCOMPARE(app->m_themeIndex, dark ? 1 : 0);
    // The flag read from the settings is what counts.
    app->m_bDarkTheme = !dark;
    QCOMPARE(Theme::isDark(), !dark);
    Theme::apply(0);
}

void tst_Theme::switchRestylesOpenWindows()
{
    Theme::apply(0);
    connecttocloud cloud;
    ReportSettings reportSettings;
    cloud.show();
    reportSettings.show();
    auto* cloudFrame = cloud.findChild<QFrame*>(QStringLiteral("frame"));
    auto* cloudEdit = cloud.findChild<QLineEdit*>(QStringLiteral("Cloud_UserID_textEdit"));
    auto* settingsFrame = reportSettings.findChild<QFrame*>(QStringLiteral("frame"));
    QVERIFY(cloudFrame && cloudEdit && settingsFrame);
    QCOMPARE(cloudFrame->styleSheet(), Theme::sheet(QStringLiteral("connecttocloud/frame"), false));

    Theme::apply(1);
    QCOMPARE(cloudFrame->styleSheet(), Theme::sheet(QStringLiteral("connecttocloud/frame"), true));
    QCOMPARE(cloudEdit->styleSheet(), Theme::sheet(QStringLiteral("connecttocloud/edit"), true));
    QCOMPARE(settingsFrame->styleSheet(), Theme::sheet(QStringLiteral("ReportSettings/frame"), true));
    QVERIFY(cloudFrame->styleSheet() != Theme::sheet(QStringLiteral("connecttocloud/frame"), false));

    Theme::apply(0);
    QCOMPARE(cloudFrame->styleSheet(), Theme::sheet(QStringLiteral("connecttocloud/frame"), false));
    QCOMPARE(settingsFrame->styleSheet(), Theme::sheet(QStringLiteral("ReportSettings/frame"), false));
}

// Colours live in the palette: a window that writes one out again goes its
// own way when the palette changes. The report document's own stylesheet is
// part of the report, not of the program's look.
void tst_Theme::noColourLiteralsOutsideTheme()
{
    const QStringList exempt = {QStringLiteral("/theme/"), QStringLiteral("/reports/ReportData.cpp")};
    QStringList offenders;
    QDirIterator it(kSourceRoot, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int scanned = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        if (std::any_of(exempt.begin(), exempt.end(), [&](const QString& e) { return path.contains(e); }))
            continue;
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        ++scanned;
        int line = 0;
        while (!file.atEnd()) {
            ++line;
            const QString text = QString::fromUtf8(file.readLine());
            if (colourLiteral().match(text).hasMatch())
                offenders << QStringLiteral("%1:%2").arg(QDir(kSourceRoot).relativeFilePath(path)).arg(line);
        }
    }
    QVERIFY(scanned > 50);
    QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_Theme)
#include "tst_theme.moc"
