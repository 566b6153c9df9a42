#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

// The seven catalogues are real translations: every text the program shows
// has one, and a translation that reads like the English text is only allowed
// where English is the right text in that language (names, "OK", "URL" ...).
namespace {

struct Message
{
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
};

QList<Message> readCatalogue(const QString& path, bool* ok)
{
    QList<Message> messages;
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    if (!*ok)
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    bool skip = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                current = Message();
                current.context = context;
                skip = false;
            } else if (xml.name() == QLatin1String("source")) {
                // Two texts run together in one entry (a merge gone wrong)
                // leave one of them without its translation in the program.
                if (!current.source.isNull())
                    xml.raiseError(QStringLiteral("two sources in one message: ") + current.source);
                current.source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QStringRef type = xml.attributes().value(QLatin1String("type"));
                // Texts the program no longer uses are kept by the tools, marked so.
                skip = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
                current.unfinished = type == QLatin1String("unfinished");
                current.translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && !skip) {
            messages << current;
        }
    }
    *ok = !xml.hasError();
    return messages;
}

// Names and texts that every language writes as English does.
const QSet<QString> kSameEverywhere = {
    "Vantor File Eraser", "Skype", "Adium", "ICQ", "Google Chrome", "Mozilla Firefox", "Opera", "Safari",
    "iCab", "VLC", "Adobe Flash Player", "MPlayer", "Finder", "iTunes", "Messages", "OK", "URL", "1.", "2.",
    "3.", "4.", "name@example.com", "Cloud", "Caches", "Volume", "Status", "Name", "Version:", "Photos",
    "Apple Notes", "Help", "Update", "Traces", "File", "Password", "password", "No", "Videos", "General", "Password:", "Type",
    "Vantor Cloud",
    // Report words that several languages write as English does.
    "Standard", "Page %1", "OS:", "Total",
    // Size units, which most languages write as English does.
    "KB", "MB", "GB", "TB", "PB",
    // The Italian layout's own caption, written in Italian in the code.
    "Cerca e cancella"};

QString plain(const QString& text)
{
    QString t = text;
    t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return t.simplified();
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void everyTextTranslated_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* code : {"DE", "FR", "IT", "ES", "JA", "DU"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void everyTextTranslated()
    {
        QFETCH(QString, language);
        bool ok = false;
        const QList<Message> messages =
            readCatalogue(QStringLiteral(VANTOR_TRANSLATIONS_DIR "/LANG_") + language + ".ts", &ok);
        QVERIFY(ok);
        QVERIFY(messages.size() > 100);
        QStringList untranslated;
        for (const Message& m : messages) {
            const QString source = plain(m.source);
            const QString translation = plain(m.translation);
            if (m.unfinished || translation.isEmpty())
                untranslated << m.context + ": " + m.source + " (missing)";
            else if (translation == source && !kSameEverywhere.contains(source) && !source.isEmpty())
                untranslated << m.context + ": " + m.source;
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }

    void pageTitlesMatchTheSidebar_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* code : {"EN", "DE", "FR", "IT", "ES", "JA", "DU"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    // A page is called the same in its own title and in the sidebar button that opens it.
    void pageTitlesMatchTheSidebar()
    {
        QFETCH(QString, language);
        bool ok = false;
        const QList<Message> messages =
            readCatalogue(QStringLiteral(VANTOR_TRANSLATIONS_DIR "/LANG_") + language + ".ts", &ok);
        QVERIFY(ok);
        auto shown = [&messages](const char* context, const char* source) {
            for (const Message& m : messages) {
                if (m.context == QLatin1String(context) && m.source == QLatin1String(source))
                    return plain(m.translation).replace(QStringLiteral("&&"), QStringLiteral("&"));
            }
            return QStringLiteral("<missing %1>").arg(QLatin1String(source));
        };
        QCOMPARE(shown("EraseTraces", "<html><head/><body><p>Erase Traces</p></body></html>"),
                 shown("TracesMain", "          Erase Traces"));
        QCOMPARE(shown("EraseUnusedSpace", "Erase Free Space"), shown("TracesMain", "          Erase Free Space"));
        QCOMPARE(shown("Scheduler", "Schedule Erasure"), shown("TracesMain", "          Schedule Erasure"));
        QCOMPARE(shown("reportview", "Reports"), shown("TracesMain", "          Reports"));
        QCOMPARE(shown("FileFolder", "Erase Files & Folders"), shown("TracesMain", "          Erase Files && Folders"));
        // The home tile names the same things as the page.
        QVERIFY2(shown("FileFolder", "Erase Files & Folders").toLower().contains(shown("VantorMain", "Files & Folders").toLower()),
                 qPrintable(shown("VantorMain", "Files & Folders")));
    }

    void oneWordForOneThing_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* code : {"EN", "DE", "FR", "IT", "ES", "JA", "DU"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    // A thing the program names in several places has one name in each
    // language: the home tile, the sidebar and the window of the settings,
    // the trace categories on the traces page, in the settings and in the trees ...
    void oneWordForOneThing()
    {
        QFETCH(QString, language);
        bool ok = false;
        const QList<Message> messages =
            readCatalogue(QStringLiteral(VANTOR_TRANSLATIONS_DIR "/LANG_") + language + ".ts", &ok);
        QVERIFY(ok);
        // The name itself: no markup, padding, closing colon or doubled ampersand.
        auto name = [&messages](const QString& context, const QString& source) {
            for (const Message& m : messages) {
                if (m.context == context && m.source == source) {
                    QString t = plain(m.translation).replace(QStringLiteral("&&"), QStringLiteral("&"));
                    t.replace(QChar(0x00A0), QLatin1Char(' '));
                    while (t.endsWith(QLatin1Char(':')) || t.endsWith(QLatin1Char(' ')))
                        t.chop(1);
                    return t.trimmed();
                }
            }
            return QStringLiteral("<missing %1: %2>").arg(context, source);
        };
        using Place = QPair<QString, QString>;
        const QList<QList<Place>> things = {
            {{"Setting", "Settings"}, {"VantorMain", "Settings"}, {"TracesMain", "          Settings"},
             {"Startup", "Settings"}},
            {{"EraseTraces", "    Application Traces     "}, {"QObject", "Application Traces"},
             {"Setting", "    Application Traces      "}},
            {{"EraseTraces", "    Browsing Activity     "}, {"QObject", "Browsing Activity"},
             {"Setting", "   Browsing Activity    "}},
            {{"EraseTraces", "  System Traces     "}, {"QObject", "System Traces"}, {"Setting", "   System Traces     "}},
            {{"EraseTraces", "<html><head/><body><p>Erase Traces</p></body></html>"},
             {"TracesMain", "          Erase Traces"}, {"Setting", "Erase Traces"}, {"Scheduler", "Erase Traces"},
             {"reportview", "Erase Traces"}, {"ReportsaveDialog", "Erase Traces:"}},
            {{"reportview", "Reports"}, {"VantorMain", "Reports"}, {"TracesMain", "          Reports"}},
            {{"AboutWizard", " Contact Support"}, {"AboutWizard", "Contact Support"}},
            {{"TracesMain", "Open Help Manual"}, {"VantorMain", "Open Help Manual"}},
            {{"TracesMain", "Are you sure you want to exit app? "}, {"VantorMain", "Are you sure you want to exit app?"}},
            {{"TracesMain", "Connected to Vantor Cloud"}, {"VantorMain", "Connected to Vantor Cloud"}},
            {{"TracesMain", "Update Vantor File Eraser"}, {"VantorMain", "Update Vantor File Eraser"}},
            {{"reportview", "Report Settings"}, {"ReportSettings", "Report Settings"}},
            {{"reportview", "Process Status"}, {"ReportsaveDialog", "Process Status:"}},
            {{"reportview", "Report ID"}, {"ReportsaveDialog", "Report ID:"}},
            {{"Scheduler", "Search Files"}, {"Search_erase", "Search Files"}},
            {{"Search_erase", "Search & Erase"}, {"FileFolder", "Search & Erase"}, {"FileFolder", "Search && Erase"}},
            {{"Setting", "Reset"}, {"ReportSettings", "     Reset"}},
            {{"Scheduler", "You have selected an operating system folder.\nSelected folder can't be erased."},
             {"Search_erase", "You have selected an operating system folder.\nSelected folder can't be erased."}},
        };
        QStringList differing;
        for (const QList<Place>& places : things) {
            const QString first = name(places.first().first, places.first().second);
            for (const Place& place : places) {
                const QString other = name(place.first, place.second);
                if (other.compare(first, Qt::CaseInsensitive) != 0)
                    differing << QStringLiteral("%1 \"%2\" but %3 \"%4\"")
                                     .arg(places.first().first, first, place.first, other);
            }
        }
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1Char('\n'))));
    }

    void termsKeepTheirWord_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("source");   // the English texts that name the thing
        QTest::addColumn<QString>("except");   // English texts that name something else
        QTest::addColumn<QString>("required"); // the catalogue's word for it
        QTest::addColumn<QString>("forbidden"); // words for it the catalogue does not use
        struct Term
        {
            const char* name;
            const char* source;
            const char* except;
            const char* required[6]; // DE, FR, IT, ES, JA, DU
            const char* forbidden[6];
        };
        const Term terms[] = {
            {"cloud upload", "\\b[Uu]pload", "",
             {"(?i)hoch", "(?i)envo", "(?i)caric", "(?i)s[uú]b", "アップロード", "(?i)upload"},
             {"", "", "", "(?i)c[aá]rg", "", ""}},
            {"reports page", "Reports page", "",
             {"Bericht", "Rapports", "Rapporti", "informes", "レポート", "Rapporten"},
             {"", "", "pagina Report\\b", "", "", ""}},
            {"records", "\\b[Rr]ecords?\\b", "hand-off|file table|No records found",
             {"(?i)protokoll", "(?i)enregistrement", "(?i)registr[io]", "(?i)registro", "記録", "(?i)registratie"},
             {"(?i)datens", "", "\\brecord\\b|registrazion", "", "", "(?i)gegevens van"}},
            {"erasure", "\\b[Ee]rasures?\\b", "", {"", "", "", "", "", ""},
             {"", "", "", "", "", "(?i)wisactie|wisbewerking"}},
            {"update", "\\b[Uu]pdates?\\b", "", {"", "", "", "", "", ""},
             {"(?i)aktualisierung", "", "", "", "", ""}},
            {"traces", "\\b[Tt]races\\b", "", {"", "", "", "", "", ""}, {"", "", "", "", "トレース|履歴", ""}},
            {"file system journal", "\\bits log\\b|\\bjournal\\b|\\blog of the file system", "",
             {"Journal", "journal", "journal", "diario", "ジャーナル", "journaal"},
             {"Protokoll", "", "registro", "registro", "ログ(?!ラム)", "logboek"}},
            // The program's own log is not its records either.
            {"log file", "\\blog file\\b", "", {"", "", "", "", "", ""},
             {"", "", "(?i)registr", "(?i)registr", "", ""}},
            {"update server", "(?i)update server", "",
             {"Update-Server", "serveur de mise à jour", "server di aggiornamento", "servidor de actualizaciones",
              "アップデートサーバー", "updateserver"},
             {"", "", "", "", "", ""}},
            {"free space", "(?i)unused space|free space", "",
             {"(?i)frei", "(?i)libre", "(?i)liber", "(?i)libre", "空き", "(?i)vrije"},
             {"", "(?i)espace inutilisé", "(?i)spazio inutilizzato", "(?i)espacio no utilizado", "未使用領域",
              "(?i)ongebruikte ruimte"}},
            // What the program does to a file is erasing it, never removing or deleting it.
            {"erased", "(?i)\\berased?\\b", "(?i)remov|delet", {"", "", "", "", "", ""},
             {"entfernt", "(?i)supprim", "(?i)rimoss", "(?i)eliminad", "削除", "(?i)verwijder"}},
            {"reset", "^\\s*Reset$", "", {"", "", "", "", "", ""}, {"", "", "", "", "", "(?i)herstel"}},
            {"question mark", ".", "", {"", "", "", "", "", ""}, {"", "", "", "", "\\?", ""}},
            {"impersonal Italian", ".", "",  {"", "", "", "", "", ""},
             {"", "", "\\b(Attendere|Fare clic|Controllare|Verificare|Specificare)\\b", "", "", ""}},
        };
        const char* codes[] = {"DE", "FR", "IT", "ES", "JA", "DU"};
        for (const Term& term : terms) {
            for (int i = 0; i < 6; ++i) {
                if (!*term.required[i] && !*term.forbidden[i])
                    continue;
                QTest::addRow("%s %s", codes[i], term.name)
                    << QString::fromLatin1(codes[i]) << QString::fromUtf8(term.source)
                    << QString::fromUtf8(term.except) << QString::fromUtf8(term.required[i])
                    << QString::fromUtf8(term.forbidden[i]);
            }
        }
    }

    // A thing has one word in each language wherever a message names it, so
    // a message added later cannot take another word for it.
    void termsKeepTheirWord()
    {
        QFETCH(QString, language);
        QFETCH(QString, source);
        QFETCH(QString, except);
        QFETCH(QString, required);
        QFETCH(QString, forbidden);
        bool ok = false;
        const QList<Message> messages =
            readCatalogue(QStringLiteral(VANTOR_TRANSLATIONS_DIR "/LANG_") + language + ".ts", &ok);
        QVERIFY(ok);
        const QRegularExpression names(source);
        const QRegularExpression other(except);
        const QRegularExpression must(required);
        const QRegularExpression mustNot(forbidden);
        QStringList wrong;
        int named = 0;
        for (const Message& m : messages) {
            if (!names.match(m.source).hasMatch() || (!except.isEmpty() && other.match(m.source).hasMatch()))
                continue;
            ++named;
            const QString translation = plain(m.translation);
            if ((!required.isEmpty() && !must.match(translation).hasMatch()) ||
                (!forbidden.isEmpty() && mustNot.match(translation).hasMatch()))
                wrong << m.context + ": " + translation;
        }
        QVERIFY(named > 0);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // French sets a space before a colon, a semicolon, a question or an
    // exclamation mark, and inside guillemets: a space that never breaks,
    // or the sign would begin a line of its own when the text wraps there.
    void frenchPunctuationKeptWithItsWord()
    {
        bool ok = false;
        const QList<Message> messages = readCatalogue(QStringLiteral(VANTOR_TRANSLATIONS_DIR "/LANG_FR.ts"), &ok);
        QVERIFY(ok);
        const QRegularExpression breakable(QStringLiteral("\\s[:;?!»]|«\\s"));
        QStringList found;
        for (const Message& m : messages) {
            QString text = m.translation;
            text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
            // A non-breaking space is no break.
            text.replace(QChar(0x00A0), QLatin1Char('~')).replace(QChar(0x202F), QLatin1Char('~'));
            if (text.contains(breakable))
                found << m.context + ": " + m.translation;
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    void englishCatalogueComplete()
    {
        bool ok = false;
        const QList<Message> messages = readCatalogue(QStringLiteral(VANTOR_TRANSLATIONS_DIR "/LANG_EN.ts"), &ok);
        QVERIFY(ok);
        for (const Message& m : messages)
            QVERIFY2(!m.unfinished && !m.translation.isEmpty(), qPrintable(m.context + ": " + m.source));
    }
};

QTEST_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
