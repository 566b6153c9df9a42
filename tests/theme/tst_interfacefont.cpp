#include "app/VantorApp.h"
#include "shell/SplashScreenDlg.h"
#include "shell/VantorMain.h"
#include "startup/Startup.h"
#include "support/TestRoot.h"
#include "theme/Theme.h"
#include "widgets/PageFormat.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QtTest>

#include <memory>

// Run in a Japanese session, as a Japanese user starts the program: the
// system then offers its Japanese gothic for every family it lacks.
class tst_InterfaceFont : public QObject
{
    Q_OBJECT

private slots:
    // First: before any font is chosen.
    void homeMadeBeforeTheChoice_data();
    void homeMadeBeforeTheChoice();
    void proportional_data();
    void proportional();
    void namedFamiliesFollowAKeptFamily();
};

// A start makes the home screen's widgets while the list of fonts is read,
// before the interface font is chosen: the home screen it opens is in the
// font chosen all the same, when the session's own is kept and when a
// session's typewriter font is replaced.
void tst_InterfaceFont::homeMadeBeforeTheChoice_data()
{
    QTest::addColumn<QString>("sessionFamily");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("kept") << QString() << false;
    QTest::newRow("typewriter replaced") << QStringLiteral("DejaVu Sans Mono") << true;
}

void tst_InterfaceFont::homeMadeBeforeTheChoice()
{
    QFETCH(QString, sessionFamily);
    QFETCH(bool, replaced);
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    QVERIFY(QDir().mkpath(app->m_dataPath));
    if (!sessionFamily.isEmpty()) {
        QFont font = QApplication::font();
        font.setFamily(sessionFamily);
        QApplication::setFont(font);
        QVERIFY(Theme::typewritten(font));
    }
    const QString family = QApplication::font().family();
    Startup::chooseInterfaceFont(false, true);
    const std::unique_ptr<VantorMain> home(SplashScreenDlg::takeHomeAhead());
    QVERIFY(home);
    QCOMPARE(QApplication::font().family() != family, replaced);
    for (const QLabel* label : home->findChildren<QLabel*>())
        QCOMPARE(label->font().family(), QApplication::font().family());
}

void tst_InterfaceFont::proportional_data()
{
    QTest::addColumn<bool>("japanese");
    QTest::newRow("Japanese interface") << true;
    QTest::newRow("English interface") << false;
}

// Latin text and paths are not drawn on a typewriter's grid, in the fonts the windows ask for by name too,
// and the Japanese interface still has its kana.
void tst_InterfaceFont::proportional()
{
    QFETCH(bool, japanese);
    Theme::applyInterfaceFont(japanese);
    const QFont fonts[] = {QApplication::font(), QApplication::font("QLabel"), PageFormat::pageFont(13),
                           QFont(QStringLiteral("Roboto"), 12), QFont(QStringLiteral("Arial"), 12)};
    for (const QFont& font : fonts)
        QVERIFY2(!Theme::typewritten(font), qPrintable(QFontInfo(font).family()));
    if (japanese) {
        QLabel label(QStringLiteral("ファイルとフォルダー"));
        QVERIFY(QFontMetrics(label.font()).inFontUcs4(0x30D5)); // フ
    }
}

// Chosen again, the family is the interface's already: the families the
// windows name still stand for it.
void tst_InterfaceFont::namedFamiliesFollowAKeptFamily()
{
    Theme::applyInterfaceFont(true);
    const QString family = QApplication::font().family();
    QFont::removeSubstitutions(QStringLiteral("Helvetica Neue"));
    QVERIFY(!Theme::applyInterfaceFont(true));
    QCOMPARE(QApplication::font().family(), family);
    QCOMPARE(QFont::substitute(QStringLiteral("Helvetica Neue")).toLower(), family.toLower());
}

int main(int argc, char** argv)
{
    // Before the font configuration is first read, as the session would have it.
    qputenv("LANG", "ja_JP.UTF-8");
    qputenv("LC_ALL", "ja_JP.UTF-8");
    QApplication app(argc, argv);
    TestRoot root;
    tst_InterfaceFont test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_interfacefont.moc"
