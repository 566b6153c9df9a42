#include "support/TestRoot.h"
#include "theme/Theme.h"
#include "widgets/PageFormat.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QtTest>

// Run in a Japanese session, as a Japanese user starts the program: the
// system then offers its Japanese gothic for every family it lacks.
class tst_InterfaceFont : public QObject
{
    Q_OBJECT

private slots:
    void proportional_data();
    void proportional();
};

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
