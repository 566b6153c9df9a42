/*
 * Runs the LicenseAgreement dialog against a temporary test root and checks its texts, its button
 * layout and where the user's answer ends up. Tests that need an answer go through run(), which
 * queues the user's action and then enters exec(), so the action arrives while the dialog's own
 * event loop is turning. The dialog ends with 1 for agreement and 0 for refusal. What was stored
 * is then read back through agreementAccepted(), or straight from the property list with Python or
 * QSettings.
 */
#include "startup/Startup.h"
#include "app/VantorApp.h"
#include "platform/PlistFormat.h"
#include "shell/LicenseAgreement.h"
#include "platform/UserTempFolder.h"
#include "support/TestRoot.h"

#include <QPushButton>
#include <QSettings>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

class tst_LicenseAgreement : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void textPerLanguage_data();
    void textPerLanguage();
    void buttonsFitTheirTexts_data();
    void buttonsFitTheirTexts();
    void agreeIsStored();
    void disagreeLeavesStore();
    void closingRefuses();
    void linkedStoreFolderIsNotUsed_data();
    void linkedStoreFolderIsNotUsed();

private:
    int run(LicenseAgreement& dialog, const std::function<void()>& action);
    // Held by pointer because every test gets a root of its own: init makes it and cleanup
    // destroys it.
    std::unique_ptr<TestRoot> m_root;
};

void tst_LicenseAgreement::init()
{
    m_root = std::make_unique<TestRoot>();
    VantorApp* app = VantorApp::GetInstance();
    // VantorApp is one object for the whole process, so path and language set by one test would
    // last into the next. After the Dutch row of textPerLanguage, for instance, the language would
    // still be Dutch.
    app->m_agreementPath = QStringLiteral(VANTOR_INNER_RESOURCES_DIR);
    app->setLanguageType(LangEnglish);
}

void tst_LicenseAgreement::cleanup()
{
    // Destroyed here and not by the assignment in init, which would build the new root while the
    // old one still exists.
    m_root.reset();
}

int tst_LicenseAgreement::run(LicenseAgreement& dialog, const std::function<void()>& action)
{
    QTimer::singleShot(0, &dialog, action);
    // -99 is none of the results the tests expect, so a dialog that the action failed to close
    // shows up as a failed comparison. With the dialog as context, the timer is dropped when the
    // dialog goes first.
    QTimer::singleShot(TimeBounds::kHangMs, &dialog, [&dialog] { dialog.done(-99); }); // never hang
    return dialog.exec();
}

void tst_LicenseAgreement::textPerLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("file");
    // A phrase in the row's own language: it checks the text that was loaded, not just the file
    // name that was chosen.
    QTest::addColumn<QString>("needle");
    QTest::newRow("English") << int(LangEnglish) << "Eula.txt"
                             << "END-USER LICENSE AGREEMENT";
    QTest::newRow("German") << int(LangGerman) << "Eula_DE.txt"
                            << "Endgültiges Löschen";
    QTest::newRow("French") << int(LangFrench) << "Eula_FR.txt"
                            << "Effacement définitif";
    QTest::newRow("Italian") << int(LangItalian) << "Eula_IT.txt"
                             << "Cancellazione definitiva";
    QTest::newRow("Spanish") << int(LangSpanish) << "Eula_ES.txt"
                             << "Borrado permanente";
    // The suffixes are not the catalogue names: Japanese is JP here but JA in
    // buttonsFitTheirTexts.
    QTest::newRow("Japanese") << int(LangJapanese) << "Eula_JP.txt"
                              << "完全消去";
    QTest::newRow("Dutch") << int(LangDutch) << "Eula_DU.txt"
                           << "Definitief wissen";
}

void tst_LicenseAgreement::textPerLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, file);
    QFETCH(QString, needle);
    VantorApp::GetInstance()->setLanguageType(language);
    QCOMPARE(LicenseAgreement::agreementFile(), QLatin1Char('/') + file);
    LicenseAgreement dialog;
    const QString text = dialog.findChild<QTextEdit*>(QStringLiteral("AgreementTextEdit"))->toPlainText();
    QVERIFY2(text.contains(needle), qPrintable(text.left(80)));
}

void tst_LicenseAgreement::buttonsFitTheirTexts_data()
{
    QTest::addColumn<QString>("catalogue");
    for (const char* lang : {"EN", "DE", "FR", "IT", "ES", "JA", "DU"})
        QTest::newRow(lang) << QString::fromLatin1(lang);
}

void tst_LicenseAgreement::buttonsFitTheirTexts()
{
    QFETCH(QString, catalogue);
    QTranslator translator;
    // For DE this loads LANG_DE from the folder Translation/DE.
    QVERIFY(translator.load(QStringLiteral("LANG_") + catalogue,
                            QStringLiteral(VANTOR_INNER_RESOURCES_DIR "/Translation/") + catalogue));
    QCoreApplication::installTranslator(&translator);
    LicenseAgreement dialog;
    // No event loop runs between here and the checks, so the buttons keep the texts they were
    // built with.
    QCoreApplication::removeTranslator(&translator);
    auto* agree = dialog.findChild<QPushButton*>(QStringLiteral("Agree_Btn"));
    auto* disagree = dialog.findChild<QPushButton*>(QStringLiteral("Disagree_Btn"));
    for (QPushButton* b : {agree, disagree})
        QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) < b->width(), qPrintable(b->text()));
    // QRect::right() is x + width - 1: a button at x 100 that is 80 wide ends at 179, and its
    // neighbour may start at 180.
    QVERIFY(agree->geometry().right() < disagree->x());
    QVERIFY(agree->x() > 0);
    QVERIFY(disagree->geometry().right() < dialog.width());
}

void tst_LicenseAgreement::agreeIsStored()
{
    QVERIFY(!LicenseAgreement::agreementAccepted());
    LicenseAgreement dialog;
    bool openAfterKeys = false;
    const int result = run(dialog, [&] {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTest::keyClick(&dialog, Qt::Key_Return);
        // Noted here and checked after exec() has returned, because a failing QVERIFY inside the
        // lambda would leave only the lambda.
        openAfterKeys = dialog.isVisible();
        dialog.findChild<QPushButton*>(QStringLiteral("Agree_Btn"))->click();
    });
    QVERIFY(openAfterKeys);
    QCOMPARE(result, 1);
    QVERIFY(LicenseAgreement::agreementAccepted());
    // A real property list any plist reader understands.
    QByteArray out;
    // Python prints True only for a real boolean; the number 1 or the text "1" would print as 1.
    QCOMPARE(
        runPython(QStringLiteral(
                      "import plistlib,sys;print(plistlib.load(open(sys.argv[1],'rb'))['VXF_AgreeMent'])"),
                  {LicenseAgreement::agreementStorePath()}, &out),
        0);
    QCOMPARE(out.trimmed(), QByteArray("True"));
}

// The refusal is kept with the user's own answer, in the user's own folder:
// nothing is written where other users keep their files.
void tst_LicenseAgreement::disagreeLeavesStore()
{
    // Made beforehand because a missing folder lists as empty too, and the last check would then
    // prove nothing.
    QVERIFY(QDir().mkpath(m_root->path(QStringLiteral("/Users/Shared"))));
    LicenseAgreement dialog;
    const int result =
        run(dialog, [&] { dialog.findChild<QPushButton*>(QStringLiteral("Disagree_Btn"))->click(); });
    QCOMPARE(result, 0);
    QVERIFY(!LicenseAgreement::agreementAccepted());
    QSettings refusal(LicenseAgreement::agreementStorePath(), PlistFormat::format());
    // A key that was never written reads as an empty string, so this tells a stored refusal from
    // no answer.
    QCOMPARE(refusal.value(QStringLiteral("VXF_AgreeMent")).toString(), QStringLiteral("0"));
    QCOMPARE(QDir(m_root->path(QStringLiteral("/Users/Shared"))).entryList(QDir::AllEntries | QDir::Hidden |
                                                                           QDir::NoDotAndDotDot),
             QStringList());
}

void tst_LicenseAgreement::closingRefuses()
{
    LicenseAgreement dialog;
    QCOMPARE(run(dialog, [&] { dialog.close(); }), 0);
    QVERIFY(!LicenseAgreement::agreementAccepted());
}

void tst_LicenseAgreement::linkedStoreFolderIsNotUsed_data()
{
    QTest::addColumn<bool>("userFolder"); // the link stands for the user's own folder, else for the store's
    QTest::newRow("the user's own temporary folder") << true;
    QTest::newRow("the store's folder in it") << false;
}

void tst_LicenseAgreement::linkedStoreFolderIsNotUsed()
{
    QFETCH(bool, userFolder);
    // Someone else's folder linked in at the store's place is neither read nor written.
    const QString elsewhere = m_root->base() + QStringLiteral("/elsewhere");
    QDir(elsewhere).removeRecursively();
    // With the user's folder linked, the store's folder is looked for one level below the link's
    // target; otherwise the target takes the place of the store's folder itself.
    const QString planted = userFolder ? elsewhere + QStringLiteral("/VantorFile") : elsewhere;
    QVERIFY(TestRoot::writeFile(planted + QStringLiteral("/VXLicense.plist"),
                                "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>VXF_AgreeMent</key>"
                                "<true/></dict></plist>"));
    const QString own = UserTempFolder::path();
    // The path has to be free for the link: the first call clears a folder, the second a file or a
    // link.
    QDir(own).removeRecursively();
    QFile::remove(own);
    QVERIFY(QDir().mkpath(QFileInfo(own).absolutePath()));
    if (!userFolder)
        QCOMPARE(UserTempFolder::make(), QString());
    const QString link = userFolder ? own : QFileInfo(LicenseAgreement::agreementStorePath()).absolutePath();
    QVERIFY(QFile::link(elsewhere, link));
    QVERIFY(!LicenseAgreement::agreementAccepted());
    LicenseAgreement dialog;
    // Agreeing still ends the dialog with 1, but nothing counts as accepted while the link is in
    // place.
    QCOMPARE(run(dialog, [&] { dialog.findChild<QPushButton*>(QStringLiteral("Agree_Btn"))->click(); }), 1);
    QVERIFY(!LicenseAgreement::agreementAccepted());
    QVERIFY(QFile::remove(link));
}

QTEST_MAIN(tst_LicenseAgreement)
#include "tst_licenseagreement.moc"
