#include "app/VantorApp.h"
#include "reports/ReportSettings.h"
#include "reports/ReportsaveDialog.h"
#include "reports/reportview.h"
#include "scheduler/Scheduler.h"
#include "updates/UpdateWizard.h"
#include "settings/Setting.h"
#include "shell/connecttocloud.h"
#include "support/Contrast.h"
#include "support/TestRoot.h"
#include "theme/Theme.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDirIterator>
#include <QFrame>
#include <QLineEdit>
#include <QProgressBar>
#include <QAbstractItemView>
#include <QApplication>
#include <QRegularExpression>
#include <QTimeEdit>
#include <QtTest>

#include <cmath>

namespace {

const QString kSourceRoot = QStringLiteral(VANTOR_FIXTURES_DIR "/../../src");

// A colour written out instead of named: "#rrggbb" or "rgb(...)"/"rgba(...)".
const QRegularExpression& colourLiteral()
{
    static const QRegularExpression re(QStringLiteral("#[0-9A-Fa-f]{6}\\b|\\brgba?\\s*\\("));
    return re;
}

double contrast(const QColor& a, const QColor& b)
{
    return Contrast::ratio(a, b);
}

// A solid colour a sheet names ("#rrggbb", "white", "rgb(...)"); invalid for
// anything else (transparent, gradients, images).
QColor sheetColour(const QString& value)
{
    const QString v = value.trimmed();
    static const QRegularExpression rgb(QStringLiteral("^rgb\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*\\)"));
    const QRegularExpressionMatch m = rgb.match(v);
    if (m.hasMatch())
        return QColor(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QString word = v.section(QLatin1Char(' '), 0, 0);
    if (word == QLatin1String("transparent") || !QColor::isValidColor(word))
        return QColor();
    const QColor c(word);
    return c.alpha() == 255 ? c : QColor();
}

using Contrast::groundOf;

// The strongest contrast any pixel of `rect` has with `ground`: what a mark
// drawn there (an arrow, a line of text) reaches at its darkest or brightest.
double strongestContrast(const QImage& image, const QRect& rect, const QColor& ground)
{
    double best = 1;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            best = std::max(best, contrast(QColor(image.pixel(x, y) | 0xFF000000u), ground));
    return best;
}

// A widget drawn with a sheet, the way the window shows it, on an opaque image.
QImage rendered(QWidget* widget, const QString& sheet, const QSize& size)
{
    widget->setStyleSheet(sheet);
    widget->resize(size);
    widget->ensurePolished();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::magenta); // a ground the sheets never use: a see-through widget shows it
    widget->render(&image);
    return image;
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
    void textContrast_data();
    void textContrast();
    void iconContrast_data();
    void iconContrast();
    void arrowContrast_data();
    void arrowContrast();
    void progressTrackFollowsLook_data();
    void progressTrackFollowsLook();
    void disabledBoxLooksDisabled_data();
    void disabledBoxLooksDisabled();
    void listsReadable_data();
    void listsReadable();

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

void tst_Theme::textContrast_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    // Every rule of the sheets that gives its text a colour on a solid ground of its own, in both looks.
    // Disabled controls are left out: their dimness is what says they cannot be used.
    static const QRegularExpression rule(QStringLiteral("([^{}]*)\\{([^{}]*)\\}"));
    for (const bool dark : {false, true}) {
        const char* look = dark ? "dark" : "light";
        for (const QString& name : Theme::sheetNames()) {
            if (dark && Theme::rawSheet(name, true) == Theme::rawSheet(name, false))
                continue; // one sheet for both looks: drawn on the light look's grounds
            const QString sheet = Theme::sheet(name, dark);
            QList<QPair<QString, QString>> rules;
            QRegularExpressionMatchIterator it = rule.globalMatch(sheet);
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                rules << qMakePair(m.captured(1).trimmed(), m.captured(2));
            }
            if (rules.isEmpty())
                rules << qMakePair(QString(), sheet);
            for (const auto& r : qAsConst(rules)) {
                if (r.first.contains(QLatin1String(":disabled")))
                    continue;
                QHash<QString, QString> declared;
                for (const QString& part : r.second.split(QLatin1Char(';'))) {
                    const int colon = part.indexOf(QLatin1Char(':'));
                    if (colon > 0)
                        declared.insert(part.left(colon).trimmed().toLower(), part.mid(colon + 1));
                }
                const QColor text = sheetColour(declared.value(QStringLiteral("color")));
                const QColor ground = sheetColour(declared.value(
                    QStringLiteral("background-color"), declared.value(QStringLiteral("background"))));
                if (text.isValid() && ground.isValid())
                    QTest::addRow("%s %s %s", look, qPrintable(name), qPrintable(r.first.left(60)))
                        << text << ground;
            }
        }
    }
    // Text whose ground is the surface it sits on: links and the colours the windows give items in code.
    const struct
    {
        const char* what;
        const char* text;
        const char* ground;
    } placed[] = {
        {"report list View and Upload links", "link", "field"},
        {"Contact Support link", "link", "tile"},
        {"scheduler settings link", "link", "tile"},
        {"traces tree items", "itemText", "field"},
        {"volume card title", "cardTitle", "field"},
        {"volume card size", "cardText", "field"},
        {"page text", "bodyText", "tile"},
        {"hints", "hintText", "field"},
        {"white on a filled button and the chosen page's button", "white", "fill"},
        {"white on a filled button under the pointer", "white", "fillHover"},
        {"white on a list selection", "white", "selection"},
        {"cloud status Connected", "statusGood", "panel"},
        {"cloud status Not Connected", "statusBad", "panel"},
        {"cloud status Connecting", "statusBusy", "panel"},
        {"left page caption under the pointer", "menuText", "sideHover"},
        {"title of a window with the plain title bar", "titleBarText", "titleBar"},
        {"hints in empty fields", "placeholderText", "field"},
        {"settings caption under the pointer", "menuText", "toolHover"},
    };
    for (const bool dark : {false, true}) {
        for (const auto& p : placed)
            QTest::addRow("%s %s", dark ? "dark" : "light", p.what)
                << Theme::color(QLatin1String(p.text), dark) << Theme::color(QLatin1String(p.ground), dark);
    }
}

// Every text of both looks is readable: a contrast of at least 4.5:1 with its ground.
void tst_Theme::textContrast()
{
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QVERIFY(text.isValid() && background.isValid());
    const double ratio = contrast(text, background);
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                          .arg(text.name(), background.name())
                                          .arg(ratio, 0, 'f', 2)));
}

void tst_Theme::iconContrast_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QColor>("ground");
    const QString images = QStringLiteral(":/images/images/");
    const QColor lightField = Theme::color(QStringLiteral("field"), false);
    const QColor darkField = Theme::color(QStringLiteral("field"), true);
    // The traces tabs, chosen and not, on the tabs' grounds.
    for (const char* tab : {"ApplicationTraces", "internetExplorer", "SystemTraces"}) {
        const QString t = QLatin1String(tab);
        QTest::addRow("%s unselected light", tab)
            << images + "Home Screen Updated/" + t + "_unselect.png" << lightField;
        QTest::addRow("%s unselected dark", tab)
            << images + "Home Screen Updated/" + t + "_unselectD.png" << darkField;
    }
    QTest::newRow("tab selected dark") << images + "Home Screen Updated/ApplicationTraces_selectD.png"
                                       << Theme::color(QStringLiteral("selectedFill"), true);
    QTest::newRow("tab selected light") << images + "Home Screen Updated/ApplicationTraces_select.png"
                                        << Theme::color(QStringLiteral("selectedFill"), false);
    // The header's tool buttons on the header band.
    const QColor lightBand = Theme::color(QStringLiteral("band"), false);
    const QColor darkBand = Theme::color(QStringLiteral("band"), true);
    for (const char* name : {"Help/img_HelpL.png", "About/img_AboutL.png", "UpdateWizard/img_updateL.png",
                             "Cloud/CloudOkL.png", "Cloud/img_CloudL.png", "Home Screen Updated/backL.png"})
        QTest::addRow("%s", name) << images + QLatin1String(name) << lightBand;
    for (const char* name : {"Home Screen Updated/img_Help.png", "Home Screen Updated/img_About.png",
                             "Home Screen Updated/img_Update.png", "Home Screen Updated/img_back.png",
                             "Cloud/CloudOkD.png", "Cloud/img_Cloud.png"})
        QTest::addRow("%s", name) << images + QLatin1String(name) << darkBand;
    // The boxes' arrows, each on the field of its look.
    QTest::newRow("drop-down arrow light") << images + "Dropdown.png" << lightField;
    QTest::newRow("arrow light") << images + "Home Screen Updated/ArrowDown.png" << lightField;
    QTest::newRow("arrow dark") << images + "Home Screen Updated/ArrowDownD.png" << darkField;
}

// A picture that stands for something is seen: its ink reaches 3:1 against the ground it is shown on.
void tst_Theme::iconContrast()
{
    QFETCH(QString, image);
    QFETCH(QColor, ground);
    const QImage picture = QImage(image).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!picture.isNull(), qPrintable(image));
    // The ink: the colour most of the picture's solid pixels have.
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) >= 250)
                ++counts[picture.pixel(x, y)];
    QVERIFY2(!counts.isEmpty(), qPrintable(image));
    QRgb ink = counts.cbegin().key();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(ink))
            ink = it.key();
    const double ratio = contrast(QColor(ink), ground);
    QVERIFY2(
        ratio >= 3.0,
        qPrintable(
            QStringLiteral("%1 on %2: %3:1").arg(QColor(ink).name(), ground.name()).arg(ratio, 0, 'f', 2)));
}

void tst_Theme::arrowContrast_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("kind");
    // Every sheet that draws a drop-down or spin arrow, in the look it is meant for.
    static const QRegularExpression arrow(QStringLiteral("\\b(QComboBox|QDateEdit|QTimeEdit)::down-arrow"));
    for (const bool dark : {false, true}) {
        for (const QString& name : Theme::sheetNames()) {
            const QString raw = Theme::rawSheet(name, dark);
            const QRegularExpressionMatch m = arrow.match(raw);
            if (m.hasMatch())
                QTest::addRow("%s %s", dark ? "dark" : "light", qPrintable(name))
                    << name << dark << m.captured(1);
        }
    }
    // The combos the home screen lends the settings window, and the locked verification box.
    QTest::newRow("light settings combo") << QString() << false << QStringLiteral("settings");
    QTest::newRow("dark settings combo") << QString() << true << QStringLiteral("settings");
    QTest::newRow("light locked combo") << QString() << false << QStringLiteral("locked");
    QTest::newRow("dark locked combo") << QString() << true << QStringLiteral("locked");
}

// The arrow of a box is seen: its pixels reach 3:1 against the box's own ground, measured on the drawn box.
void tst_Theme::arrowContrast()
{
    QFETCH(QString, name);
    QFETCH(bool, dark);
    QFETCH(QString, kind);
    std::unique_ptr<QWidget> widget;
    QString sheet;
    if (kind == QLatin1String("QDateEdit")) {
        auto* edit = new QDateEdit;
        edit->setCalendarPopup(true);
        widget.reset(edit);
    } else if (kind == QLatin1String("QTimeEdit")) {
        widget.reset(new QTimeEdit);
    } else {
        auto* combo = new QComboBox;
        combo->addItem(QStringLiteral("x"));
        widget.reset(combo);
    }
    if (kind == QLatin1String("settings"))
        sheet = Setting::comboSheet(dark);
    else if (kind == QLatin1String("locked"))
        sheet = Setting::lockedComboSheet(dark);
    else
        sheet = Theme::sheet(name, dark);
    widget->setEnabled(kind != QLatin1String("locked"));
    const QSize size(160, 26);
    const QImage image = rendered(widget.get(), sheet, size);
    // The arrow sits in the box's right end, inside its border; the text stays left of it.
    const QRect end(size.width() - 22, 4, 18, size.height() - 8);
    const QColor ground = groundOf(image, end);
    QVERIFY2(ground != QColor(Qt::magenta), "the box draws no ground of its own");
    const double ratio = strongestContrast(image, end, ground);
    QVERIFY2(ratio >= 3.0,
             qPrintable(QStringLiteral("arrow on %1: %2:1").arg(ground.name()).arg(ratio, 0, 'f', 2)));
}

void tst_Theme::progressTrackFollowsLook_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The progress window's bar: its empty track is of the look (a dark ground in the dark look, a light one in
// the light look), and the part already done stands out from it.
void tst_Theme::progressTrackFollowsLook()
{
    QFETCH(bool, dark);
    QProgressBar bar;
    bar.setRange(0, 100);
    bar.setValue(50);
    bar.setTextVisible(false);
    const QImage image =
        rendered(&bar, Theme::sheet(QStringLiteral("WipingWizard/progress"), dark), QSize(200, 14));
    const QColor done(image.pixel(50, 7));
    const QColor track(image.pixel(150, 7));
    const QColor opposite = dark ? QColor(Qt::white) : QColor(Qt::black);
    QVERIFY2(contrast(track, opposite) >= 4.5, qPrintable(track.name()));
    QVERIFY2(contrast(done, track) >= 3.0, qPrintable(done.name() + QLatin1Char(' ') + track.name()));
}

void tst_Theme::disabledBoxLooksDisabled_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The settings window's language box cannot be changed there; it must not look like a box that can.
void tst_Theme::disabledBoxLooksDisabled()
{
    QFETCH(bool, dark);
    QComboBox enabled;
    QComboBox disabled;
    for (QComboBox* box : {&enabled, &disabled})
        box->addItem(QStringLiteral("English"));
    disabled.setEnabled(false);
    const QSize size(160, 26);
    const QImage on = rendered(&enabled, Setting::comboSheet(dark), size);
    const QImage off = rendered(&disabled, Setting::comboSheet(dark), size);
    const QRect inside(4, 4, size.width() - 8, size.height() - 8);
    QVERIFY2(groundOf(on, inside) != groundOf(off, inside),
             qPrintable(groundOf(on, inside).name() + QLatin1Char(' ') + groundOf(off, inside).name()));
}

void tst_Theme::listsReadable_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("dark");
    for (const bool dark : {false, true})
        for (const char* window : {"report save", "report list", "settings", "scheduler", "updates"})
            QTest::addRow("%s %s", dark ? "dark" : "light", window) << window << dark;
}

// Every drop-down list of a window, opened as the user opens it: each entry
// reads at 4.5:1 on its bar, the one under the pointer stands out from the
// others, and the list has a frame of its own that stands out at 4.5:1 from
// the list's ground. Measured on the drawn popup.
void tst_Theme::listsReadable()
{
    QFETCH(QString, window);
    QFETCH(bool, dark);
    Theme::apply(dark ? 1 : 0);
    std::unique_ptr<QWidget> w;
    if (window == QLatin1String("report save"))
        w.reset(new ReportsaveDialog);
    else if (window == QLatin1String("report list"))
        w.reset(new reportview);
    else if (window == QLatin1String("settings"))
        w.reset(new Setting);
    else if (window == QLatin1String("scheduler"))
        w.reset(new Scheduler);
    else
        w.reset(new UpdateWizard(nullptr));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const QList<QComboBox*> combos = w->findChildren<QComboBox*>();
    QVERIFY(!combos.isEmpty());
    int measured = 0;
    for (QComboBox* combo : combos) {
        if (!combo->isVisible() || !combo->isEnabled() || combo->count() < 2)
            continue;
        {
            // The list opens with its first entry over the box, all of it on the screen.
            const QSignalBlocker quiet(combo);
            combo->setCurrentIndex(0);
        }
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        QWidget* popup = view->window();
        QTRY_VERIFY(popup->isVisible());
        // The pointer on the second entry, as the user moves down the list.
        const QModelIndex entry = view->model()->index(1, combo->modelColumn(), view->rootIndex());
        const QRect rect = view->visualRect(entry);
        QTest::mouseMove(view->viewport(), rect.center());
        view->setCurrentIndex(entry);
        QApplication::processEvents();
        const QImage image = popup->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (qEnvironmentVariableIsSet("VANTOR_GRAB"))
            image.save(qEnvironmentVariable("VANTOR_GRAB") + QStringLiteral("/list-%1-%2-%3.png")
                                                                 .arg(window, combo->objectName(),
                                                                      QLatin1String(dark ? "dark" : "light")));
        const QString what = combo->objectName() + QLatin1Char(' ');
        // Each entry: its bar, and the strongest of its letters on it.
        QVector<QColor> bars;
        for (int row = 0; row < combo->count(); ++row) {
            const QRect r = view->visualRect(view->model()->index(row, combo->modelColumn(), view->rootIndex()));
            const QRect letters =
                QRect(view->viewport()->mapTo(popup, r.topLeft()), r.size()).adjusted(2, 1, -2, -1) & image.rect();
            if (letters.isEmpty())
                continue; // scrolled out of the list
            const QColor bar = groundOf(image, letters);
            bars << bar;
            const double ratio = strongestContrast(image, letters, bar);
            QVERIFY2(ratio >= 4.5, qPrintable(what + QStringLiteral("entry %1 on %2: %3:1")
                                                         .arg(row)
                                                         .arg(bar.name())
                                                         .arg(ratio, 0, 'f', 2)));
        }
        // The entry under the pointer stands out from the others.
        QVERIFY(bars.size() >= 2);
        const double highlight = contrast(bars.at(1), bars.at(0));
        QVERIFY2(highlight >= 3.0, qPrintable(what + QStringLiteral("highlight %1 beside %2: %3:1")
                                                         .arg(bars.at(1).name(), bars.at(0).name())
                                                         .arg(highlight, 0, 'f', 2)));
        // The frame: the popup's outermost pixels, against the ground of an entry not highlighted.
        const QColor ground = bars.at(0);
        for (const QPoint& edge : {QPoint(image.width() / 2, 0), QPoint(0, image.height() / 2),
                                   QPoint(image.width() - 1, image.height() / 2),
                                   QPoint(image.width() / 2, image.height() - 1)}) {
            const QColor frame(image.pixel(edge));
            const double frameRatio = contrast(frame, ground);
            QVERIFY2(frameRatio >= 4.5, qPrintable(what + QStringLiteral("frame %1 on %2: %3:1")
                                                              .arg(frame.name(), ground.name())
                                                              .arg(frameRatio, 0, 'f', 2)));
        }
        combo->hidePopup();
        ++measured;
    }
    QVERIFY(measured > 0);
    w->close();
    Theme::apply(0);
}

QTEST_MAIN(tst_Theme)
#include "tst_theme.moc"
