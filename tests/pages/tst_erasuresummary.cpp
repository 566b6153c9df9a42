/*
 * Drives the erasure confirmation dialog as a user would and checks its exit code, texts and
 * layout for the files, traces and free-space pages. The dialog takes its input from the VantorApp
 * singleton, so a test sets the page, language and selections there before it constructs the
 * dialog. Tests that need an answer queue their clicks and keys on a zero timer and then block in
 * exec(); the layout tests just show the dialog and measure its child widgets, found by object
 * name.
 */
#include "app/VantorApp.h"
#include "pages/ErasureSummary.h"
#include "widgets/PageFormat.h"
#include "support/TestRoot.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>

// Qt Test finds the private slots through the meta-object and pairs each function with the slot of
// the same name plus "_data", so both halves must be renamed together.
class TestErasureSummary : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void result_data();
    void result();
    void escapeDoesNotEnd();
    void returnStartsNothing_data();
    void returnStartsNothing();
    void freeSpaceText_data();
    void freeSpaceText();
    void placement();
    void namesTheVolumes_data();
    void namesTheVolumes();
    void textsStayInside_data();
    void textsStayInside();

private:
    TestRoot m_root;
};

// Qt Test runs this before each data row, so a language or page set by one row does not carry over
// into the next.
void TestErasureSummary::init()
{
    VantorApp* app = VantorApp::GetInstance();
    app->setLanguageType(LangEnglish);
    app->m_bDarkTheme = false;
    app->CurrentProcess = PageFilesFolders;
}

void TestErasureSummary::result_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QRect>("cancelGeometry");
    // Both rectangles end at the same row: 120 + 23 and 118 + 25 are both 143. The traces page has
    // a Cancel button that is two pixels taller and sits six pixels further right.
    const QRect formCancel(202, 120, 77, 23), tracesCancel(208, 118, 77, 25);
    QTest::newRow("files proceed") << int(PageFilesFolders) << "next_btn" << 1 << formCancel;
    QTest::newRow("files cancel") << int(PageFilesFolders) << "pushButton_Cancel_2" << 0 << formCancel;
    QTest::newRow("space close") << int(PageUnusedSpace) << "pushButton_close" << 0 << formCancel;
    QTest::newRow("space proceed") << int(PageUnusedSpace) << "next_btn" << 1 << formCancel;
    QTest::newRow("traces cancel") << int(PageTraces) << "pushButton_Cancel_2" << 0 << tracesCancel;
    QTest::newRow("traces proceed") << int(PageTraces) << "next_btn" << 1 << tracesCancel;
}

void TestErasureSummary::result()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(int, expected);
    QFETCH(QRect, cancelGeometry);
    VantorApp* app = VantorApp::GetInstance();
    app->CurrentProcess = page;
    app->m_selectedFilesFolders = QStringList{QStringLiteral("/home/a/x")};
    app->m_selectedVolumes = QStringList{QStringLiteral("/")};
    // Built only after the page and selections are set, because the Cancel geometry compared next
    // already depends on the page.
    auto* dialog = new ErasureSummary;
    QCOMPARE(dialog->findChild<QPushButton*>(QStringLiteral("pushButton_Cancel_2"))->geometry(),
             cancelGeometry);
    // exec() blocks, so the click is queued first and fires once the dialog's own event loop runs.
    QTimer::singleShot(0, dialog, [dialog, button] {
        QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
    });
    QCOMPARE(dialog->exec(), expected);
    delete dialog;
    // Both lists must be empty after Proceed as well as after Cancel, so nothing can read the
    // selection from the app once the dialog is gone.
    QVERIFY(app->m_selectedFilesFolders.isEmpty());
    QVERIFY(app->m_selectedVolumes.isEmpty());
}

void TestErasureSummary::escapeDoesNotEnd()
{
    ErasureSummary dialog;
    QTimer::singleShot(0, &dialog, [&dialog] {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // Still open after the key: only a button ends it.
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("pushButton_Cancel_2")),
                          Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), 0);
}

void TestErasureSummary::returnStartsNothing_data()
{
    QTest::addColumn<int>("key");
    // Qt reports the main key as Key_Return and the keypad key as Key_Enter, so each needs its own
    // row.
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

// An erasure starts only by a press of Proceed: Return and Enter leave the
// question open, wherever the focus is, and no button is the default.
void TestErasureSummary::returnStartsNothing()
{
    QFETCH(int, key);
    ErasureSummary dialog;
    auto* next = dialog.findChild<QPushButton*>(QStringLiteral("next_btn"));
    auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("pushButton_Cancel_2"));
    // Both flags start at the failing value, so the test cannot pass if the lambda does not run.
    // They are checked after exec() because a QVERIFY inside the lambda would only leave the
    // lambda.
    bool openAfterKeys = false;
    bool anyDefault = true;
    QTimer::singleShot(0, &dialog, [&] {
        // Read before the focus moves, since QDialog can make a focused auto-default button the
        // default one.
        anyDefault = next->isDefault() || cancel->isDefault();
        QTest::keyClick(&dialog, Qt::Key(key));
        // A key sent to the dialog tests its default button; a key sent to the focused Proceed
        // tests the button's own handling, where an auto-default button would click itself.
        next->setFocus();
        QTest::keyClick(next, Qt::Key(key));
        openAfterKeys = dialog.isVisible();
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), 0);
    QVERIFY(openAfterKeys);
    QVERIFY(!anyDefault);
}

void TestErasureSummary::freeSpaceText_data()
{
    // Only the opening words are compared. The test installs no translator itself, so setting the
    // language type has to be enough to bring up the right text.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("start");
    QTest::newRow("English") << int(LangEnglish) << "This action will erase the free space";
    QTest::newRow("German") << int(LangGerman) << "Bei dieser Aktion wird der freie Speicherplatz";
    QTest::newRow("Japanese") << int(LangJapanese) << QStringLiteral("この操作により");
    QTest::newRow("Dutch") << int(LangDutch) << "Deze actie wist de vrije ruimte";
}

void TestErasureSummary::freeSpaceText()
{
    QFETCH(int, language);
    QFETCH(QString, start);
    VantorApp* app = VantorApp::GetInstance();
    app->setLanguageType(language);
    app->CurrentProcess = PageUnusedSpace;
    ErasureSummary dialog;
    // A child of a dialog that is not shown is never visible, so without this the label_3 check
    // below would pass for the wrong reason.
    dialog.show();
    auto* text = dialog.findChild<QLabel*>(QStringLiteral("label_2"));
    QVERIFY(text->text().startsWith(start));
    QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("label_3"))->isVisible());
    // No line of the warning is left with a lone syllable or a lone "。": the
    // wrapped lines as the label draws them at its width.
    for (const QString& paragraph : text->text().split(QLatin1Char('\n'))) {
        // QTextLayout does not break at a newline character, hence one layout per paragraph.
        // createLine() returns an invalid line once the text is used up, which ends the loop.
        QTextLayout lines(paragraph, text->font());
        lines.beginLayout();
        for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
            line.setLineWidth(text->contentsRect().width());
            QVERIFY2(line.textLength() > 2, qPrintable(text->text()));
        }
        lines.endLayout();
    }

    // The counterpart: label_3 does show on the files page, so its absence above comes from the
    // page.
    app->CurrentProcess = PageFilesFolders;
    ErasureSummary filesDialog;
    filesDialog.show();
    QVERIFY(filesDialog.findChild<QLabel*>(QStringLiteral("label_3"))->isVisible());
}

void TestErasureSummary::placement()
{
    ErasureSummary dialog;
    const QRect desk = QGuiApplication::primaryScreen()->geometry();
    // Centred on the full screen, then moved 52 pixels right. On a 1920 x 1080 screen x is 767 +
    // 52 = 819 and y is 923 / 2 = 461, rounded down.
    QCOMPARE(dialog.pos(), QPoint((desk.width() - 386) / 2 + 52, (desk.height() - 157) / 2));
    QCOMPARE(dialog.size(), QSize(386, 157));
}

void TestErasureSummary::namesTheVolumes_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("one") << int(LangEnglish) << QStringList{"Data (/media/usb)"};
    QTest::newRow("long, German")
        << int(LangGerman)
        << QStringList{"WDC WD10EZEX-08WN4A0 SATA Disk Device (/media/someone/a-very-long-volume-label-here)"};
    QTest::newRow("two, Japanese") << int(LangJapanese) << QStringList{"A (/mnt/a)", "B (/mnt/b)"};
}

// The warning is followed by the volumes it is about, inside the dialog and above its buttons.
void TestErasureSummary::namesTheVolumes()
{
    QFETCH(int, language);
    QFETCH(QStringList, names);
    VantorApp* app = VantorApp::GetInstance();
    app->setLanguageType(language);
    app->CurrentProcess = PageUnusedSpace;
    ErasureSummary dialog;
    dialog.setVolumeNames(names);
    dialog.show();
    auto* volumes = dialog.findChild<QLabel*>(QStringLiteral("label_Volumes"));
    QVERIFY(volumes->isVisible());
    for (const QString& name : names) {
        // Shortened with the label's own font and width, as the dialog is expected to do it; a
        // name that fits comes back unchanged.
        const QString shown = volumes->fontMetrics().elidedText(name, Qt::ElideMiddle, volumes->width());
        QVERIFY2(volumes->text().contains(shown), qPrintable(volumes->text()));
        // The end of the mount point must survive the shortening: "Data (/media/usb)" has to end
        // in "sb)".
        QVERIFY(shown.endsWith(name.right(3)));
    }
    QVERIFY(volumes->toolTip().contains(names.first()));
    const QRect text = dialog.findChild<QLabel*>(QStringLiteral("label_2"))->geometry();
    // Uses the height the wrapped warning needs at its width, not the height the label was given,
    // so the volumes start below the last line of text.
    QVERIFY(volumes->y() >= text.y() + dialog.findChild<QLabel*>(QStringLiteral("label_2"))->heightForWidth(text.width()));
    QVERIFY(volumes->heightForWidth(volumes->width()) <= volumes->height());
    for (const char* button : {"next_btn", "pushButton_Cancel_2"}) {
        const QRect b = dialog.findChild<QPushButton*>(QLatin1String(button))->geometry();
        QVERIFY2(b.top() >= volumes->geometry().bottom(), button);
        // bottom() is the last row inside the rectangle, so in a dialog 157 pixels high it may be
        // at most 156.
        QVERIFY2(b.bottom() < dialog.height(), button);
    }
}

void TestErasureSummary::textsStayInside_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("page");
    const struct
    {
        const char* catalogue;
        int language;
    } languages[] = {{"EN", LangEnglish}, {"DE", LangGerman},   {"FR", LangFrench}, {"IT", LangItalian},
                     {"ES", LangSpanish}, {"JA", LangJapanese}, {"DU", LangDutch}};
    const struct
    {
        const char* name;
        int page;
    } pages[] = {{"files", PageFilesFolders}, {"traces", PageTraces}, {"free space", PageUnusedSpace}};
    // Seven languages by three pages give 21 rows, tagged like "DE traces".
    for (const auto& l : languages)
        for (const auto& p : pages)
            QTest::addRow("%s %s", l.catalogue, p.name)
                << QString::fromLatin1(l.catalogue) << l.language << p.page;
}

// The question keeps a margin to the dialog's right edge in every language, and its lines stay above the
// buttons.
void TestErasureSummary::textsStayInside()
{
    QFETCH(QString, catalogue);
    QFETCH(int, language);
    QFETCH(int, page);
    QTranslator translator;
    // The catalogue code names both the folder and the file: "DE" loads LANG_DE from
    // Translation/DE.
    QVERIFY(translator.load(QStringLiteral("LANG_") + catalogue,
                            QStringLiteral(VANTOR_INNER_RESOURCES_DIR "/Translation/") + catalogue));
    // Installed before the dialog is built, so its texts are translated from the start. If a check
    // fails and returns early, the QTranslator destructor removes it instead of the call at the
    // end.
    QCoreApplication::installTranslator(&translator);
    VantorApp* app = VantorApp::GetInstance();
    app->setLanguageType(language);
    app->CurrentProcess = page;
    ErasureSummary dialog;
    dialog.show();
    const int buttonsTop = dialog.findChild<QPushButton*>(QStringLiteral("next_btn"))->y();
    for (const char* name : {"label", "label_2", "label_3"}) {
        auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
        // Labels the page does not use are skipped, such as label_3 on the free-space page.
        if (label->isHidden())
            continue;
        const QRect r = label->geometry();
        // At least ten pixels from the edge, as the texts start well inside the left one.
        QVERIFY2(r.x() + r.width() <= dialog.width() - 10,
                 qPrintable(QStringLiteral("%1 ends at %2").arg(name).arg(r.x() + r.width())));
        // The height the text really needs, which can exceed the label's own: wrapped text is
        // measured at the label's width, other text by its bounding box.
        const int used = label->wordWrap() ? label->heightForWidth(r.width())
                                           : label->fontMetrics().boundingRect(label->text()).height();
        // A label that does not wrap would cut off a long translation while its geometry still
        // looked right, so the text width is checked as well.
        QVERIFY2(label->wordWrap() || label->fontMetrics().horizontalAdvance(label->text()) <= r.width(),
                 name);
        // The sum is the first row below the text, so equality is allowed: text from y 70 needing
        // 50 rows ends at row 119, just above a button at 120.
        QVERIFY2(r.y() + used <= buttonsTop,
                 qPrintable(QStringLiteral("%1 runs to %2").arg(name).arg(r.y() + used)));
    }
    QCoreApplication::removeTranslator(&translator);
}

// Creates the QApplication that widgets need before the test object and its TestRoot member. The
// .moc include follows because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestErasureSummary)
#include "tst_erasuresummary.moc"
