/*
 * Drives the AboutWizard dialog through child widgets found by object name, and checks what it
 * shows, what it hands to the desktop and what it tells the user. The tests share one VantorApp
 * object, so init() puts language, theme, resources path and settings file back before each data
 * row. A row sets its language and link first and builds the dialog afterwards, then reads the
 * outcome from two recorders: m_launches for addresses opened, a ModalAnswerer for messages shown.
 */
#include "app/VantorApp.h"
#include "platform/PlistFormat.h"
#include "platform/SystemFacts.h"
#include "shell/AboutWizard.h"
#include "support/LaunchRecorder.h"
#include "support/ModalAnswerer.h"
#include "support/TestRoot.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

class TestAboutWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void versionAndSystem();
    void supportLink_data();
    void supportLink();
    void licenceDocument_data();
    void licenceDocument();
    void unopenedDocumentOrLinkIsTold_data();
    void unopenedDocumentOrLinkIsTold();
    void onlyCloseButtonCloses();

private:
    void setLink(const QString& key, const QString& value);
    TestRoot m_root;
    LaunchRecorder m_launches;
};

void TestAboutWizard::initTestCase()
{
    QVERIFY(m_root.isValid());
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
}

void TestAboutWizard::init()
{
    m_launches.clear();
    // Undoes the refuse() of the "no PDF viewer" row, which would otherwise carry over into later
    // rows.
    m_launches.refuse(false);
    VantorApp* app = VantorApp::GetInstance();
    app->setLanguageType(LangEnglish);
    app->m_bDarkTheme = false;
    app->m_agreementPath = QStringLiteral(VANTOR_INNER_RESOURCES_DIR);
    // Each language has its own link key, and setValue() replaces just that one, so a link from an
    // earlier row would stay in the file. On a file that is not there, remove() merely returns
    // false.
    QFile::remove(app->m_settingsPath);
}

void TestAboutWizard::setLink(const QString& key, const QString& value)
{
    // Being local, the QSettings object writes its changes out when it is destroyed, so the link
    // is on file before the caller builds the dialog.
    QSettings s(VantorApp::GetInstance()->m_settingsPath, PlistFormat::format());
    s.setValue(key, value);
}

void TestAboutWizard::versionAndSystem()
{
    for (bool dark : {false, true}) {
        VantorApp::GetInstance()->m_bDarkTheme = dark;
        AboutWizard about;
        QCOMPARE(about.findChild<QLabel*>("product_versionto_lbl")->text(), QString("6.0.0.0"));
        // Without this check, two empty names would pass the comparison that follows.
        QVERIFY(!SystemFacts::osName().isEmpty());
        QCOMPARE(about.findChild<QLabel*>("os_name_lbl")->text(), SystemFacts::osName());
        QCOMPARE(about.findChild<QLabel*>("osversion_name_lbl")->text(), SystemFacts::osVersion());
        QCOMPARE(about.size(), QSize(530, 321));
    }
    // The facts are read in-process: no scratch file appears under the root.
    QVERIFY(!QFileInfo::exists(m_root.path("/private/var/tmp/Osdetails")));
    QVERIFY(!QFileInfo::exists(m_root.path("/var/tmp/Osdetails")));
}

void TestAboutWizard::supportLink_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("link");
    // Says whether the label is visible; "opens" says whether a click hands the link on. A row
    // that is not shown ends before the click, so its "opens" value goes unread.
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("opens");
    QTest::newRow("english") << int(LangEnglish) << "SupportLink_EN"
                             << "https://support.example.com/en" << true << true;
    // The ampersand has to come through the label's rich text unchanged, as the opened address is
    // compared whole.
    QTest::newRow("japanese") << int(LangJapanese) << "SupportLink_JP"
                              << "https://support.example.com/jp?q=a&b=1" << true << true;
    // German reads its own key only: an English link does not stand in for it.
    QTest::newRow("german empty") << int(LangGerman) << "SupportLink_EN"
                                  << "https://support.example.com/en" << false << false;
    // A link that is no web address is shown but never handed on.
    QTest::newRow("shell text") << int(LangEnglish) << "SupportLink_EN"
                                << "x'; touch /tmp/owned; '" << true << false;
    // A well-formed URL whose scheme is not a web one, so parsing alone cannot decide what may be
    // opened.
    QTest::newRow("local file") << int(LangSpanish) << "SupportLink_ES"
                                << "file:///etc/passwd" << true << false;
    // An address kept for examples has no page behind it: named, not opened.
    QTest::newRow("stand-in address") << int(LangEnglish) << "SupportLink_EN"
                                      << "https://www.vantorfileeraser.example/en/support" << true << false;
}

void TestAboutWizard::supportLink()
{
    QFETCH(int, language);
    QFETCH(QString, key);
    QFETCH(QString, link);
    QFETCH(bool, shown);
    QFETCH(bool, opens);
    VantorApp::GetInstance()->setLanguageType(language);
    setLink(key, link);
    AboutWizard about;
    about.show();
    // isVisible() on the label is true only once the dialog around it is shown.
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* label = about.findChild<QLabel*>("Contactus_lbl");
    QCOMPARE(label->isVisible(), shown);
    if (language == LangSpanish)
        QCOMPARE(label->geometry(), QRect(212, 281, 147, 20));
    if (!shown)
        return;
    // A QLabel that opens links itself would pass the address straight to the desktop, past the
    // dialog's own decision and its message.
    QVERIFY(!label->openExternalLinks());
    QVERIFY(label->text().contains("Contact Support"));
    // A click on the link text, as the user does it. A link that is not
    // opened is named to the user instead.
    ModalAnswerer answers;
    // The width of three blanks and "Cont" puts the point inside the word "Contact", since QLabel
    // follows a link only when the click lands on its text.
    const QPoint onText(label->fontMetrics().horizontalAdvance("   Cont"), label->height() / 2);
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, onText);
    // The two counts mirror each other: an opened link gives 1 launch and 0 messages, one held
    // back gives 0 and 1.
    QCOMPARE(m_launches.opened().size(), opens ? 1 : 0);
    QCOMPARE(answers.messages().size(), opens ? 0 : 1);
    if (opens)
        QCOMPARE(m_launches.opened().first(), QUrl(link, QUrl::TolerantMode));
}

void TestAboutWizard::licenceDocument_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("file");
    // A phrase in the row's language, which proves the content of the document and not just its
    // file name.
    QTest::addColumn<QString>("needle");
    QTest::newRow("English") << int(LangEnglish) << "Eula.pdf"
                             << "END-USER LICENSE AGREEMENT";
    QTest::newRow("German") << int(LangGerman) << "Eula_DE.pdf"
                            << "Endgültiges Löschen";
    QTest::newRow("French") << int(LangFrench) << "Eula_FR.pdf"
                            << "Effacement définitif";
    QTest::newRow("Italian") << int(LangItalian) << "Eula_IT.pdf"
                             << "Cancellazione definitiva";
    QTest::newRow("Spanish") << int(LangSpanish) << "Eula_ES.pdf"
                             << "Borrado permanente";
    QTest::newRow("Japanese") << int(LangJapanese) << "Eula_JP.pdf"
                              << "完全消去";
    QTest::newRow("Dutch") << int(LangDutch) << "Eula_DU.pdf"
                           << "Definitief wissen";
}

void TestAboutWizard::licenceDocument()
{
    QFETCH(int, language);
    QFETCH(QString, file);
    QFETCH(QString, needle);
    VantorApp::GetInstance()->setLanguageType(language);
    AboutWizard about;
    // click() works on a button whose dialog was never shown, so no window is needed here.
    about.findChild<QPushButton*>("m_eula_btn")->click();
    const QString path = QStringLiteral(VANTOR_INNER_RESOURCES_DIR "/") + file;
    QCOMPARE(m_launches.opened(), QList<QUrl>{QUrl::fromLocalFile(path)});
    // The document the build made is a real PDF with that language's text.
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-enc", "UTF-8", path, "-"});
    // Also false when the program cannot be started, so this test needs pdftotext on the machine.
    QVERIFY(pdftotext.waitForFinished(20000));
    QCOMPARE(pdftotext.exitCode(), 0);
    // Typeset text carries ligatures ("ﬁ"); compatibility form spells them out.
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput())
                             .normalized(QString::NormalizationForm_KC)
                             .simplified();
    // simplified() has turned line breaks into single blanks, so a phrase split over two lines is
    // still found.
    QVERIFY2(text.contains(needle), qPrintable(text.left(120)));
}

void TestAboutWizard::unopenedDocumentOrLinkIsTold_data()
{
    QTest::addColumn<bool>("documentThere");
    QTest::addColumn<bool>("programThere");
    QTest::newRow("no document") << false << true;
    QTest::newRow("no PDF viewer") << true << false;
}

void TestAboutWizard::unopenedDocumentOrLinkIsTold()
{
    // Whatever keeps the licence from opening, the user learns where it is;
    // a support link no browser took names its address.
    QFETCH(bool, documentThere);
    QFETCH(bool, programThere);
    VantorApp* app = VantorApp::GetInstance();
    // This folder is never created, so the path built from it below leads to no document.
    if (!documentThere)
        app->m_agreementPath = m_root.path("/NoResources");
    if (!programThere)
        m_launches.refuse();
    const QString path = app->m_agreementPath + "/Eula.pdf";
    ModalAnswerer answers;
    AboutWizard about;
    about.findChild<QPushButton*>("m_eula_btn")->click();
    QCOMPARE(answers.messages().size(), 1);
    QVERIFY2(answers.messages().first().contains(path), qPrintable(answers.messages().first()));
    // A refused launch is still recorded. Without a viewer the dialog tries once, giving 1;
    // without a document it does not try, giving 0.
    QCOMPARE(m_launches.opened().size(), documentThere ? 1 : 0);
    if (programThere)
        return;
    const QString link = QStringLiteral("https://support.example/contact");
    // Empties the list, so that the count of 1 and first() below refer to the message about the
    // link.
    answers.clear();
    about.BrowseForAbout(link);
    QCOMPARE(answers.messages().size(), 1);
    QVERIFY2(answers.messages().first().contains(link), qPrintable(answers.messages().first()));
}

void TestAboutWizard::onlyCloseButtonCloses()
{
    AboutWizard about;
    about.show();
    // A plain QDialog closes on Escape; this one has to ignore the key and stay open.
    QTest::keyClick(&about, Qt::Key_Escape);
    QVERIFY(about.isVisible());
    about.findChild<QPushButton*>("m_close_btn")->click();
    QVERIFY(!about.isVisible());
}

QTEST_MAIN(TestAboutWizard)
#include "tst_aboutwizard.moc"
