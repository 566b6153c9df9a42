/*
 * Checks the texts and figures that PageFormat produces: byte counts, shortened paths,
 * percentages, completed statuses and wrapped messages. The tests are data driven: Qt Test first
 * calls the function ending in _data, which declares columns and rows, then runs the function of
 * the same base name once per row, where QFETCH reads the columns back by name. Column names and
 * types therefore have to agree in both functions. The language test switches the language and
 * translators of the shared application, and sets English again before it compares.
 */
#include "widgets/PageFormat.h"

#include "startup/Startup.h"
#include "app/VantorApp.h"

#include <QtTest>

// Qt Test takes the private slots as its list of tests and runs them in the order declared here,
// so a helper added among them would be run as a test too.
class TestPageFormat : public QObject
{
    Q_OBJECT
private slots:
    void decimalSize_data();
    void decimalSize();
    void cardSize_data();
    void cardSize();
    void summarySize_data();
    void summarySize();
    void bytesInTheInterfaceLanguage_data();
    void bytesInTheInterfaceLanguage();
    void shortenPath_data();
    void shortenPath();
    void percent_data();
    void percent();
    void completedStatus_data();
    void completedStatus();
    void balancedWrapping_data();
    void balancedWrapping();
};

// Units step by 1000 and the text has at most one decimal. An exact multiple is shown bare, so
// 1000 gives "1 KB", while 1023 is 1.023 KB and keeps its rounded digit as "1.0 KB".
void TestPageFormat::decimalSize_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0 Bytes";
    QTest::newRow("one") << qint64(1) << "1 Bytes";
    QTest::newRow("999") << qint64(999) << "999 Bytes";
    QTest::newRow("1000") << qint64(1000) << "1 KB";
    QTest::newRow("1023") << qint64(1023) << "1.0 KB";
    QTest::newRow("1500") << qint64(1500) << "1.5 KB";
    // 999999 bytes are 999.999 KB, which one decimal would round to "1000.0 KB"; the row requires
    // the step up to "1.0 MB" instead.
    QTest::newRow("999999: the next unit") << qint64(999999) << "1.0 MB";
    QTest::newRow("2MB") << qint64(2000000) << "2 MB";
    QTest::newRow("1.5MB") << qint64(1500000) << "1.5 MB";
    // PB is the last unit: 10^18 bytes divided by 10^15 stay at 1000 PB.
    QTest::newRow("largest unit") << qint64(1000000000000000000LL) << "1000 PB";
}

void TestPageFormat::decimalSize()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(PageFormat::formatDecimalSize(bytes), text);
}

void TestPageFormat::cardSize_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0 Bytes";
    QTest::newRow("999") << qint64(999) << "999 Bytes";
    QTest::newRow("1000") << qint64(1000) << "1.00 KB";
    QTest::newRow("1536") << qint64(1536) << "1.54 KB";
    QTest::newRow("999999") << qint64(999999) << "1.00 MB";
    QTest::newRow("a 270 GB disk") << qint64(270000000000LL) << "270.00 GB";
    QTest::newRow("2e12") << qint64(2000000000000LL) << "2.00 TB";
    // A negative count is expected as plain bytes with its sign.
    QTest::newRow("negative") << qint64(-1) << "-1 Bytes";
}

void TestPageFormat::cardSize()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(PageFormat::cardSizeText(bytes), text);
}

// The inputs from MB upwards are binary multiples but the expected units are decimal: 3 * 1048576
// = 3145728 bytes read 3.15 MB, and 5 * 2^30 = 5368709120 bytes read 5.37 GB. Dividing by 1024
// steps would give 3.00 and 5.00 and fail here.
void TestPageFormat::summarySize_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("bytes") << qint64(500) << "500 Bytes";
    QTest::newRow("zero") << qint64(0) << "0 Bytes";
    QTest::newRow("KB") << qint64(1536) << "1.54 KB";
    QTest::newRow("MB") << qint64(3 * 1048576) << "3.15 MB";
    // The LL suffix makes the shift 64-bit; 5 << 30 does not fit a 32-bit int.
    QTest::newRow("GB") << qint64(5LL << 30) << "5.37 GB";
    QTest::newRow("TB") << qint64(2LL << 40) << "2.20 TB";
}

void TestPageFormat::summarySize()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    // Passing the C locale fixes the decimal point, whatever the regional settings of the machine.
    QCOMPARE(PageFormat::summarySizeText(bytes, QLocale::c()), text);
}

void TestPageFormat::bytesInTheInterfaceLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("texts"); // 3 and 1500 bytes in the lists, the cards and the summaries
    QTest::newRow("English") << int(LangEnglish) << QStringList{"3 Bytes", "1.5 KB", "1.50 KB", "1.50 KB"};
    QTest::newRow("German") << int(LangGerman) << QStringList{"3 Byte", "1,5 KB", "1,50 KB", "1,50 KB"};
    QTest::newRow("French") << int(LangFrench) << QStringList{"3 octets", "1,5 Ko", "1,50 Ko", "1,50 Ko"};
    QTest::newRow("Japanese") << int(LangJapanese)
                              << QStringList{QString::fromUtf8("3 バイト"), "1.5 KB", "1.50 KB", "1.50 KB"};
}

// Every size follows one rule, spelt as the interface language spells it.
void TestPageFormat::bytesInTheInterfaceLanguage()
{
    QFETCH(int, language);
    QFETCH(QStringList, texts);
    VantorApp* app = VantorApp::GetInstance();
    // The language is set before loading because loadTranslators is handed only the application
    // and the resource folder, not a language.
    Startup::removeTranslators(app);
    app->setLanguageType(language);
    Startup::loadTranslators(app, QStringLiteral(VANTOR_INNER_RESOURCES_DIR));
    // Collected in the order of the texts column, while the translators are installed. The
    // comparison waits until English is back, because a failing QCOMPARE returns at once and would
    // leave the row's language set for the tests that follow.
    const QStringList shown = {PageFormat::formatDecimalSize(3), PageFormat::formatDecimalSize(1500),
                               PageFormat::cardSizeText(1500),
                               PageFormat::summarySizeText(1500, VantorApp::localeOf(language))};
    Startup::removeTranslators(app);
    app->setLanguageType(LangEnglish);
    QCOMPARE(shown, texts);
}

void TestPageFormat::shortenPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    // 9 characters of folder and 55 of name make 64, under the limit of 68 checked by the test, so
    // the path comes back unchanged.
    const QString p64 = QStringLiteral("/Users/a/") + QString(55, QLatin1Char('x'));
    QTest::newRow("64 whole") << p64 << p64;
    // The folder takes 57 of the 97 characters; with "..." and the last 8 of the name the result
    // is exactly 68.
    QTest::newRow("97 long name")
        << "/Users/a/Documents/Projects/2019/Quarterly/Reports/Final/summary-of-everything-final-version.docx"
        << "/Users/a/Documents/Projects/2019/Quarterly/Reports/Final/...ion.docx";
    // 11 + 60 + 9 = 80 characters. Here the short name stays whole and the long folder gives way
    // to "...".
    const QString deep =
        QStringLiteral("/home/user/") + QString(60, QLatin1Char('d')) + QStringLiteral("/file.txt");
    QTest::newRow("short name, long folder") << deep << QStringLiteral("/home/user/.../file.txt");
    // With no folder to keep, 70 characters become "..." and the last 8, 11 in all.
    const QString noSlash = QString(70, QLatin1Char('n'));
    QTest::newRow("no slash") << noSlash << QStringLiteral("...") + noSlash.right(8);
}

void TestPageFormat::shortenPath()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QCOMPARE(PageFormat::shortenPath(path), shown);
    QVERIFY(PageFormat::shortenPath(path).size() <= 68);
}

// The result is truncated and held within 0 to 100: 999 of 1000 is 99.9 and gives 99, so 100 does
// not appear early, while 300 of 100 gives 100 and -5 gives 0. A total of zero gives 0 rather than
// a division by zero.
void TestPageFormat::percent_data()
{
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("percent");
    QTest::newRow("empty run") << qint64(500) << qint64(0) << 0;
    QTest::newRow("start") << qint64(0) << qint64(100) << 0;
    QTest::newRow("42") << qint64(42) << qint64(100) << 42;
    QTest::newRow("truncated") << qint64(999) << qint64(1000) << 99;
    QTest::newRow("over the total") << qint64(300) << qint64(100) << 100;
    QTest::newRow("negative") << qint64(-5) << qint64(100) << 0;
    // Multiplying this count by 100 overflows 64 bits, and as doubles both values round to 2^63,
    // which would give 100. The exact ratio lies just below 1, hence 99.
    QTest::newRow("huge") << qint64(0x7fffffffffffff00LL) << qint64(0x7fffffffffffffffLL) << 99;
}

void TestPageFormat::percent()
{
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(int, percent);
    QCOMPARE(PageFormat::progressPercent(done, total), percent);
}

// A completed status is recognised in its English, German and Japanese wording, with letter case
// and surrounding blanks ignored.
void TestPageFormat::completedStatus_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("completed");
    QTest::newRow("English") << "Completed" << true;
    QTest::newRow("case and blanks") << "  completed " << true;
    QTest::newRow("German") << "Abgeschlossen" << true;
    QTest::newRow("Japanese") << QStringLiteral("完了") << true;
    QTest::newRow("aborted") << "Aborted" << false;
    QTest::newRow("failed") << "Failed" << false;
    QTest::newRow("empty") << "" << false;
}

void TestPageFormat::completedStatus()
{
    QFETCH(QString, status);
    QFETCH(bool, completed);
    QCOMPARE(PageFormat::isCompletedStatus(status), completed);
    // Asked item after item, after any other status, the same text or a
    // shared copy of it, or a copy changed in place, the answer is the same.
    QString changed = status;
    for (const QString& before : {QStringLiteral("Completed"), QStringLiteral("Failed"), QString(), status, changed}) {
        // A fresh object for each round has seen only the one earlier question, so nothing carries
        // over between rounds.
        PageFormat::CompletedStatus asked;
        asked(before);
        QCOMPARE(asked(status), completed);
        QCOMPARE(asked(QString(status)), completed);
    }
    PageFormat::CompletedStatus asked;
    asked(changed);
    // Appending detaches the text from the buffer it shares with status but keeps the same QString
    // object, so an answer remembered by the object's address would now be stale: "Completed" has
    // become "Completedx".
    changed.append(QLatin1Char('x'));
    QCOMPARE(asked(changed), PageFormat::isCompletedStatus(changed));
}

// Rows with changes set to false must come back untouched, even when the text is wider than the
// line, as the English and rich text rows are.
void TestPageFormat::balancedWrapping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<int>("cut"); // characters of the longest paragraph past the width
    // As the message box showed it: "...してくださ" then "い。" alone.
    QTest::newRow("japanese remainder") << QString::fromUtf8("空き領域を消去するボリュームを選択してください。")
                                        << true << 2;
    QTest::newRow("japanese with break")
        << QString::fromUtf8("消去を実行中です。\nページを切り替える前に、終了を待つか消去を停止してください。") << true << 2;
    QTest::newRow("english") << QStringLiteral("Select a volume to erase free space, then click Erase Now.") << false << 5;
    QTest::newRow("rich text") << QString::fromUtf8("<b>空き領域を消去するボリュームを選択してください。</b>") << false << 2;
    QTest::newRow("fits") << QString::fromUtf8("完了") << false << 0;
    // The closing question and the messages after a run, as the message box wrapped them mid-word.
    QTest::newRow("japanese log-out question")
        << QString::fromUtf8("クラウドアカウントからログアウトしてもよろしいですか?") << true << 6;
    QTest::newRow("japanese restart")
        << QString::fromUtf8("履歴の消去が完了しました。\n変更を有効にするにはシステムを再起動してください。") << true << 8;
    // A path or an address wider than a line: broken after a "/", in every language.
    QTest::newRow("path")
        << QStringLiteral("The records database /home/someone/.local/share/VantorFileEraser/"
                          "VantorFile.damaged-20261214-101500 was kept unchanged.")
        << true << 70;
    QTest::newRow("address") << QStringLiteral("Die Seite ist unter https://www.vantorfileeraser.example/help/"
                                               "erase-files-and-folders/ zu finden.")
                             << true << 40;
    QTest::newRow("japanese with latin words")
        << QString::fromUtf8("Vantor File Eraser の新しいバージョンをインストールすると、古いバージョンのファイルはすべて削除されます。")
        << true << 20;
}

void TestPageFormat::balancedWrapping()
{
    QFETCH(QString, text);
    QFETCH(bool, changes);
    QFETCH(int, cut);
    const QFont font = PageFormat::pageFont(13);
    const QFontMetrics metrics(font);
    // A width that leaves the last characters of the longest paragraph over.
    QString longest;
    for (const QString& p : text.split('\n'))
        longest = p.size() > longest.size() ? p : longest;
    // In the first row the longest paragraph has 24 characters and cut is 2, so 22 fit and two run
    // over. Measuring with the font itself makes the width follow whichever font the machine
    // supplies.
    const int width = metrics.horizontalAdvance(longest.left(longest.size() - cut)) + 2;
    const QString balanced = PageFormat::balanceWrappedText(text, font, width);
    if (!changes) {
        QCOMPARE(balanced, text);
        return;
    }
    // Same characters, each line within the width, and no line left with one
    // or two characters.
    // (A line ends without the blank it was broken at.)
    QCOMPARE(QString(balanced).remove('\n').remove(' '), QString(text).remove('\n').remove(' '));
    // No line ends inside a word: between two katakana, two kanji or two
    // Latin letters (a path's or an address's only after a "/").
    auto script = [](QChar c) {
        const ushort u = c.unicode();
        // 1 is katakana with its long vowel mark, 2 kanji, 3 an ASCII letter, and 0 everything
        // else, such as hiragana, digits and punctuation. A break beside a 0 is accepted.
        return u >= 0x30A0 && u <= 0x30FF ? 1 : u >= 0x4E00 && u <= 0x9FFF ? 2 : c.isLetter() && u < 0x80 ? 3 : 0;
    };
    const QStringList lines = balanced.split('\n');
    int end = 0; // where the line ends in the text
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
        QVERIFY2(line.size() > 2, qPrintable(balanced));
        // Searching from the end of the previous line finds the right occurrence when a piece of
        // text repeats. The blank dropped at a break is missing from the lines, so it is looked up
        // in the original text.
        end = text.indexOf(line, end) + line.size();
        const bool atBlank = end < text.size() && text.at(end).isSpace();
        // A break at a blank or at a newline of the original is no break inside a word; isSpace is
        // true for both. An empty line has no front() or back() to read.
        if (i + 1 < lines.size() && !line.isEmpty() && !lines.at(i + 1).isEmpty() && !atBlank) {
            const int before = script(line.back());
            QVERIFY2(before == 0 || before != script(lines.at(i + 1).front()), qPrintable(balanced));
        }
    }
}

// Text layout needs the fonts of a GUI application.
QTEST_MAIN(TestPageFormat)
#include "tst_pageformat.moc"
