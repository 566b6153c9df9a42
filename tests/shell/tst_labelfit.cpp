#include "app/VantorApp.h"
#include "engine/MainWipeThread.h"
#include "pages/ErasureSummary.h"
#include "pages/ResultSummaries.h"
#include "pages/Search_erase.h"
#include "platform/PlistFormat.h"
#include "records/LocalDb.h"
#include "reports/ReportFixture.h"
#include "reports/ReportSettings.h"
#include "reports/ReportsaveDialog.h"
#include "scheduler/Scheduler.h"
#include "settings/Setting.h"
#include "shell/AboutWizard.h"
#include "shell/TracesMain.h"
#include "shell/VantorMain.h"
#include "shell/connecttocloud.h"
#include "startup/Startup.h"
#include "support/Contrast.h"
#include "support/LoopbackHttpServer.h"
#include "support/ModalAnswerer.h"
#include "support/TestRoot.h"
#include "theme/Theme.h"
#include "widgets/MessageBox.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QAbstractItemView>
#include <QRegularExpression>
#include <QFrame>
#include <QtTest>

#include <functional>

// Every text a window shows is there whole, in every language and look: a
// label, a button's caption or a tab's heading runs neither past its own
// edges, nor past the edges of what holds it, nor under a field beside it.
// Measured with the font the widget draws in, so a longer translation that
// would be cut shows here before anyone sees it on screen.
namespace {

// Where a widget's rectangle is still seen: its own rectangle less what its
// ancestors cut off, in the coordinates of the window. Inside a scrolled
// view a text may lie outside the view on purpose; only its own rectangle counts there.
QRect seenRect(const QWidget* w, const QWidget* window)
{
    QRect seen(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(p->parentWidget()))
            break;
        seen &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    }
    return seen & window->rect();
}

bool insideScrolledView(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    }
    return false;
}

QString describe(const QWidget* w, const QString& text, const QRect& need, const QRect& room)
{
    return QStringLiteral("%1 \"%2\": needs %3,%4 %5x%6, has %7,%8 %9x%10")
        .arg(w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName())
        .arg(text.simplified())
        .arg(need.x())
        .arg(need.y())
        .arg(need.width())
        .arg(need.height())
        .arg(room.x())
        .arg(room.y())
        .arg(room.width())
        .arg(room.height());
}

// The rectangle a label's text takes, in the label's coordinates.
QRect labelTextRect(const QLabel* label)
{
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                      -label->margin());
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    QSize size;
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        QTextOption option = doc.defaultTextOption();
        option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        doc.setDefaultTextOption(option);
        doc.setHtml(label->text());
        if (label->wordWrap())
            doc.setTextWidth(room.width());
        size = QSize(qCeil(doc.idealWidth()), qCeil(doc.size().height()));
    } else {
        const int flags = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
        const QRect bounds(0, 0, label->wordWrap() ? room.width() : 100000, 100000);
        size = label->fontMetrics().boundingRect(bounds, flags, label->text()).size();
    }
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, room);
}

// Fields a caption must not run under.
bool isField(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

// The texts of a shown window that do not fit, one line each.
QStringList cutTexts(QWidget* window)
{
    QStringList cut;
    QList<QWidget*> all = window->findChildren<QWidget*>();
    all.prepend(window);
    QList<QRect> fields;
    QList<const QWidget*> fieldWidgets;
    for (QWidget* w : all) {
        if (isField(w) && w->isVisibleTo(window)) {
            fields << QRect(w->mapTo(window, QPoint(0, 0)), w->size());
            fieldWidgets << w;
        }
    }
    for (QWidget* w : all) {
        if (w != window && !w->isVisibleTo(window))
            continue;
        w->ensurePolished();
        const QRect seen = seenRect(w, window);
        const QPoint origin = w->mapTo(window, QPoint(0, 0));
        const bool scrolled = insideScrolledView(w, window);
        auto check = [&](const QString& text, const QRect& need, const QRect& room) {
            const QRect placed = need.translated(origin);
            if (!room.translated(origin).contains(placed) || (!scrolled && !seen.contains(placed)))
                cut << describe(w, text, placed, scrolled ? room.translated(origin) : seen);
        };
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().trimmed().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
                continue;
            // The line's leading above and its descent below may reach a
            // pixel or two past a tight label unseen.
            const QRect need = labelTextRect(label).adjusted(0, 2, 0, -2);
            check(label->text(), need, label->rect());
            const QRect placed = need.translated(origin);
            for (int i = 0; i < fields.size(); ++i) {
                if (fields.at(i).intersects(placed) && !fieldWidgets.at(i)->isAncestorOf(label) &&
                    !label->isAncestorOf(fieldWidgets.at(i)))
                    cut << describe(w, label->text(), placed, fields.at(i)) + QStringLiteral(" (under ") +
                               fieldWidgets.at(i)->objectName() + QLatin1Char(')');
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            QString text = button->text();
            text.replace(QLatin1String("&&"), QLatin1String("\x01"));
            text.remove(QLatin1Char('&'));
            text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
            if (text.trimmed().isEmpty())
                continue;
            const QFontMetrics metrics(button->font());
            int width = 0;
            const QStringList lines = text.split(QLatin1Char('\n'));
            for (const QString& line : lines)
                width = qMax(width, metrics.horizontalAdvance(line));
            if (!button->icon().isNull())
                width += button->iconSize().width() + 4;
            if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
                const bool check = qobject_cast<QCheckBox*>(button);
                width += button->style()->pixelMetric(check ? QStyle::PM_IndicatorWidth
                                                            : QStyle::PM_ExclusiveIndicatorWidth,
                                                      nullptr, button) +
                         button->style()->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing
                                                            : QStyle::PM_RadioButtonLabelSpacing,
                                                      nullptr, button);
            } else {
                width += 4; // clear of the edges, never touching them
            }
            const int height = metrics.height() + (lines.size() - 1) * metrics.lineSpacing();
            const QSize need(width, qMin(height, button->height()));
            if (need.width() > button->width() || height > button->height() + 2)
                cut << describe(w, text, QRect(QPoint(), QSize(width, height)).translated(origin),
                                button->rect().translated(origin));
            else
                check(text, QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, need, button->rect()),
                      button->rect());
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            const QFontMetrics metrics(bar->font());
            for (int i = 0; i < bar->count(); ++i) {
                const QString text = bar->tabText(i);
                int width = metrics.horizontalAdvance(text) + 8;
                if (!bar->tabIcon(i).isNull())
                    width += bar->iconSize().width() + 4;
                const QRect tab = bar->tabRect(i);
                const QRect need = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                                       QSize(width, metrics.height()), tab);
                check(text, need, tab);
            }
        }
    }
    return cut;
}

// The colour most of a picture shows.
QColor commonColour(const QImage& image)
{
    return Contrast::groundOf(image, image.rect());
}

// The strongest contrast any pixel of a picture has with its common colour:
// the text drawn on a ground.
double strongestContrast(const QImage& image)
{
    const QColor ground = commonColour(image);
    double best = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = qMax(best, Contrast::ratio(ground, QColor(image.pixel(x, y))));
    return best;
}

// For a look by eye: VANTOR_GRAB names a folder for a picture of each window
// walked, and of the lists and pop-ups opened on the way.
void grabFor(QWidget* widget, const QString& name)
{
    const QString grabs = qEnvironmentVariable("VANTOR_GRAB");
    if (!grabs.isEmpty())
        widget->grab().save(QStringLiteral("%1/%2 %3.png").arg(grabs, QLatin1String(QTest::currentDataTag()), name));
}

// What a shown window's drop-down lists, table headings and scroll bars
// fail to show, one line each: a list of at most ten entries shows them all
// without scrolling, a heading is whole, and in the dark look a scroll bar
// is dark too.
QStringList cutLists(QWidget* window, const QString& name, bool dark)
{
    QStringList cut;
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        if (!combo->isVisibleTo(window) || !combo->isEnabled() || combo->count() == 0 || combo->count() > 10)
            continue;
        combo->showPopup();
        QCoreApplication::processEvents();
        QAbstractItemView* view = combo->view();
        grabFor(view->window(), name + QStringLiteral(" list ") + combo->objectName());
        const QModelIndex last = view->model()->index(combo->count() - 1, combo->modelColumn(), view->rootIndex());
        const QRect shown = view->visualRect(last);
        if (!view->isVisible() || shown.bottom() >= view->viewport()->height() || shown.top() < 0 ||
            view->verticalScrollBar()->maximum() > 0)
            cut << QStringLiteral("%1: list of %2 shows to %3 of %4")
                       .arg(combo->objectName())
                       .arg(combo->count())
                       .arg(shown.bottom())
                       .arg(view->viewport()->height());
        combo->hidePopup();
        QCoreApplication::processEvents();
    }
    for (QTableView* table : window->findChildren<QTableView*>()) {
        if (!table->isVisibleTo(window))
            continue;
        QHeaderView* header = table->horizontalHeader();
        if (header->isHidden())
            continue;
        const QFontMetrics metrics(header->font());
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c))
                continue;
            const QString text = table->model()->headerData(c, Qt::Horizontal).toString();
            const QStringList lines = text.split(QLatin1Char('\n'));
            int width = 0;
            for (const QString& line : lines)
                width = qMax(width, metrics.horizontalAdvance(line));
            // Each line inside its section, all lines inside the header's height.
            if (text.contains(QChar(0x2026)) || width > header->sectionSize(c) ||
                lines.size() * metrics.lineSpacing() > header->height())
                cut << QStringLiteral("%1: heading \"%2\" %3x%4 in %5x%6")
                           .arg(table->objectName(), text)
                           .arg(width)
                           .arg(lines.size() * metrics.lineSpacing())
                           .arg(header->sectionSize(c))
                           .arg(header->height());
        }
    }
    if (dark) {
        // Seen as the window draws it: a bar may let its ground show through.
        const QImage shot = window->grab().toImage();
        for (QScrollBar* bar : window->findChildren<QScrollBar*>()) {
            if (!bar->isVisible() || bar->width() < 4 || bar->height() < 4)
                continue;
            const QRect place(bar->mapTo(window, QPoint(0, 0)) * shot.devicePixelRatio(),
                              bar->size() * shot.devicePixelRatio());
            const QColor ground = commonColour(shot.copy(place));
            if (Contrast::luminance(ground) > 0.3)
                cut << QStringLiteral("%1 in %2: a light scroll bar (%3) in the dark look")
                           .arg(QLatin1String(bar->metaObject()->className()),
                                bar->parentWidget() ? bar->parentWidget()->objectName() : QString(), ground.name());
        }
    }
    return cut;
}

// A line break inside a web address other than after a "/": the reader
// cannot tell where the address goes on.
QStringList brokenAddresses(QWidget* window)
{
    QStringList broken;
    static const QRegularExpression address(QStringLiteral("https?://\\S+"));
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QString text = label->text();
        QString joined = text;
        joined.remove(QLatin1Char('\n'));
        for (QRegularExpressionMatchIterator it = address.globalMatch(joined); it.hasNext();) {
            const QString url = it.next().captured();
            // The address as the label writes it, line breaks and all.
            QString pattern;
            for (const QChar c : url)
                pattern += QRegularExpression::escape(QString(c)) + QStringLiteral("\\n?");
            const QRegularExpressionMatch written = QRegularExpression(pattern).match(text);
            const QString inLabel = written.captured();
            for (int i = inLabel.indexOf(QLatin1Char('\n')); i > 0; i = inLabel.indexOf(QLatin1Char('\n'), i + 1)) {
                if (inLabel.at(i - 1) != QLatin1Char('/'))
                    broken << QStringLiteral("%1: \"%2\"").arg(label->objectName(), inLabel);
            }
        }
    }
    return broken;
}

// A message box's buttons lie inside it whole, clear of its text.
QStringList hiddenButtons(QWidget* box)
{
    QStringList hidden;
    auto* message = box->findChild<QLabel*>(QStringLiteral("MessageString"));
    QRect text = message ? labelTextRect(message).translated(message->mapTo(box, QPoint(0, 0))) : QRect();
    // A text that scrolls is judged by the part of it in view.
    for (QWidget* p = message ? message->parentWidget() : nullptr; p && p != box; p = p->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(p)) {
            text &= QRect(area->viewport()->mapTo(box, QPoint(0, 0)), area->viewport()->size());
            break;
        }
    }
    for (QPushButton* button : box->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(box) || button->text().isEmpty())
            continue;
        const QRect placed(button->mapTo(box, QPoint(0, 0)), button->size());
        if (!seenRect(button, box).contains(placed) || placed.intersects(text))
            hidden << QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7, text to %8")
                          .arg(button->text())
                          .arg(placed.x())
                          .arg(placed.y())
                          .arg(placed.width())
                          .arg(placed.height())
                          .arg(box->width())
                          .arg(box->height())
                          .arg(text.bottom());
    }
    return hidden;
}

void flush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class TestLabelFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyTextWhole_data();
    void everyTextWhole();

private:
    // Walks a shown window and records what does not fit under the given name.
    void walk(QWidget* window, const QString& name);

    TestRoot m_root;
    LoopbackHttpServer m_server;
    QStringList m_cut;
};

void TestLabelFit::initTestCase()
{
    QVERIFY(m_root.isValid());
    QVERIFY(m_server.isListening());
    qputenv("VANTOR_CLOUD_API", m_server.url("/api/").toUtf8());
    TracesMain::cloudProbeTimeoutMs = TimeBounds::kHangMs;
    VantorMain::cloudProbeTimeoutMs = TimeBounds::kHangMs;
    VantorApp* app = VantorApp::GetInstance();
    app->setDefaultPaths();
    QVERIFY(QDir().mkpath(app->m_dataPath));
    QVERIFY(app->InitSettings(false));
    // Records for the report list: its columns are fitted to what they hold.
    LocalDb db;
    QVERIFY(ReportFixture::seed(db));
}

void TestLabelFit::init()
{
    m_cut.clear();
    VantorApp* app = VantorApp::GetInstance();
    app->bFullDiskAccess = true;
    app->m_bErasureRunning = false;
}

void TestLabelFit::cleanup()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    VantorMain::waitForCloudProbes();
    TracesMain::DestroyInstance();
    flush();
    VantorApp* app = VantorApp::GetInstance();
    Startup::removeTranslators(app);
    app->setLanguageType(LangEnglish);
    QLocale::setDefault(VantorApp::localeOf(LangEnglish));
    Theme::apply(0);
}

void TestLabelFit::walk(QWidget* window, const QString& name)
{
    window->show();
    QCoreApplication::processEvents();
    // A summary walked on its own has no ground of its own (the working
    // window gives it one): its scroll bars are judged there, not here.
    const bool ownGround = !name.endsWith(QLatin1String("summary"));
    for (const QString& line :
         cutTexts(window) + cutLists(window, name, Theme::isDark() && ownGround) + brokenAddresses(window))
        m_cut << name + QStringLiteral(": ") + line;
    grabFor(window, name);
}

void TestLabelFit::everyTextWhole_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("dark");
    // Japanese last: its font stays the interface font once set.
    const struct
    {
        const char* name;
        int language;
    } languages[] = {{"EN", LangEnglish}, {"DE", LangGerman},  {"FR", LangFrench},  {"IT", LangItalian},
                     {"ES", LangSpanish}, {"DU", LangDutch},   {"JA", LangJapanese}};
    for (const auto& l : languages) {
        QTest::newRow(qPrintable(QStringLiteral("%1 light").arg(QLatin1String(l.name)))) << l.language << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 dark").arg(QLatin1String(l.name)))) << l.language << true;
    }
}

void TestLabelFit::everyTextWhole()
{
    QFETCH(int, language);
    QFETCH(bool, dark);
    VantorApp* app = VantorApp::GetInstance();
    Startup::removeTranslators(app);
    app->setLanguageType(language);
    Startup::loadTranslators(app, QStringLiteral(VANTOR_INNER_RESOURCES_DIR));
    // Dates and numbers in the interface language, as a start sets them.
    QLocale::setDefault(VantorApp::localeOf(language));
    Theme::applyInterfaceFont(language == LangJapanese);
    // The look as a start would have it: the home screen takes it from the settings file.
    {
        QSettings settings(app->m_settingsPath, PlistFormat::format());
        settings.setValue(QStringLiteral("VXF_Theme"), dark);
        settings.setValue(QStringLiteral("VXF_State"), dark ? 1 : 0);
        settings.setValue(QStringLiteral("ThemeIndex"), dark ? 1 : 0);
    }
    Theme::apply(dark ? 1 : 0);

    {
        VantorMain home;
        walk(&home, QStringLiteral("home"));
    }

    TracesMain* window = TracesMain::GetInstance();
    window->OnClickedFilesFolders();
    walk(window, QStringLiteral("files page"));
    window->OnClickedFreeSpace();
    walk(window, QStringLiteral("free space page"));
    window->OnClickedTraces();
    walk(window, QStringLiteral("traces page"));
    window->OnClickedScheduler();
    window->schedulerPage()->OnBtnClickEraseTraces();
    walk(window, QStringLiteral("scheduler, traces"));
    {
        // The task's fields stand in one column under each other.
        QStringList lefts;
        QSet<int> edges;
        for (const char* name : {"comboBox", "timeEdit", "lineEditUserName"}) {
            auto* field = window->schedulerPage()->findChild<QWidget*>(QLatin1String(name));
            QVERIFY(field);
            if (!field->isVisibleTo(window))
                continue;
            lefts << QStringLiteral("%1 at %2").arg(QLatin1String(name)).arg(field->x());
            edges << field->x();
        }
        if (edges.size() > 1)
            m_cut << QStringLiteral("scheduler: fields not in one column: ") + lefts.join(QStringLiteral(", "));
    }
    {
        ModalAnswerer answers;
        window->schedulerPage()->OnBtnClickedEraseFilesFolders();
    }
    walk(window, QStringLiteral("scheduler, files"));
    window->OnClickedReports();
    walk(window, QStringLiteral("reports page"));

    {
        Setting settings;
        walk(&settings, QStringLiteral("settings"));
        settings.OnClickedpushButton_FileFolders();
        auto* tabs = settings.findChild<QTabWidget*>(QStringLiteral("tabWidget_Internet"));
        QVERIFY(tabs);
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            walk(&settings, QStringLiteral("settings traces %1").arg(i));
        }
    }
    {
        connecttocloud panel;
        walk(&panel, QStringLiteral("log-in panel"));
        // Its field labels stand in one column, none indented further than another.
        QStringList lefts;
        QSet<int> edges;
        for (const char* name : {"Cloud_URL", "Cloud_UserID", "Cloud_Pwd", "Cloud_Status"}) {
            auto* label = panel.findChild<QLabel*>(QLatin1String(name));
            QVERIFY(label);
            lefts << QStringLiteral("%1 at %2").arg(label->text()).arg(label->x());
            edges << label->x();
        }
        if (edges.size() != 1)
            m_cut << QStringLiteral("log-in panel: labels not in one column: ") + lefts.join(QStringLiteral(", "));
    }
    {
        AboutWizard about;
        walk(&about, QStringLiteral("about"));
        // The picture's panel runs down to the box's bottom edge.
        auto* panel = about.findChild<QFrame*>(QStringLiteral("frame_3"));
        QVERIFY(panel);
        if (panel->mapTo(&about, QPoint(0, panel->height())).y() != about.height())
            m_cut << QStringLiteral("about: the left panel ends at %1 of %2")
                         .arg(panel->mapTo(&about, QPoint(0, panel->height())).y())
                         .arg(about.height());
        // Its picture fills it: no band of the column's own ground shows
        // above or below the picture.
        const QImage shown = panel->grab().toImage();
        for (const int y : {2, shown.height() - 3}) {
            const QColor at = shown.pixelColor(shown.width() / 2, y);
            if (at == QColor(30, 30, 30) || at == QColor(229, 229, 229))
                m_cut << QStringLiteral("about: the left panel shows its ground at %1 of %2").arg(y).arg(shown.height());
        }
    }
    for (int page : {int(PageFilesFolders), int(PageUnusedSpace), int(PageTraces)}) {
        app->CurrentProcess = page;
        app->m_selectedFilesFolders = QStringList{QStringLiteral("/home/a/x")};
        app->m_selectedVolumes = QStringList{QStringLiteral("/")};
        ErasureSummary confirmation;
        walk(&confirmation, QStringLiteral("confirmation %1").arg(page));
    }
    {
        MessageBox box(QCoreApplication::translate("WipingWizard", "Erasure Complete"),
                       QCoreApplication::translate(
                           "WipingWizard", "Erasure process for selected files & folders completed, with a note:") +
                           QStringLiteral("\n\n/home/a/x"),
                       MessageIcon::Warning, ButtonRole::Ok);
        walk(&box, QStringLiteral("closing message"));
    }
    {
        // The long notices of a start: the button always in view, below the text.
        const QString folder = QDir::homePath() + QStringLiteral("/.local/share/VantorFileEraser");
        MessageBox box(QCoreApplication::translate("Startup", "Records"),
                       QCoreApplication::translate(
                           "DamagedRecords",
                           "The records database %1 could not be read: %2. It was kept unchanged as %3, and a new "
                           "records database was made. The records of erasures that had been kept aside meanwhile "
                           "were written into the new one. Records stored only in the old file are not shown; "
                           "they may still be read from it with SQLite's own tools.")
                           .arg(folder + QStringLiteral("/VantorFile"),
                                QCoreApplication::translate("DamagedRecords", "it is damaged"),
                                folder + QStringLiteral("/VantorFile.damaged-20261214-101500")),
                       MessageIcon::Warning, ButtonRole::Ok);
        // Its paths are longer than a line: they break after a "/", within the text's edges.
        walk(&box, QStringLiteral("damaged records message"));
        for (const QString& line : hiddenButtons(&box))
            m_cut << QStringLiteral("damaged records message: ") + line;
        MessageBox help(QCoreApplication::translate("HelpLinks", "Help"),
                        QCoreApplication::translate("HelpLinks", "The page could not be opened here.\nIt is at:\n%1")
                            .arg(QStringLiteral("https://www.vantorfileeraser.example/help/erase-files-and-folders/")),
                        MessageIcon::Information, ButtonRole::Ok);
        walk(&help, QStringLiteral("help message"));
        for (const QString& line : hiddenButtons(&help))
            m_cut << QStringLiteral("help message: ") + line;
    }
    {
        // The date fields' pop-up: its month and year readable on their band,
        // its days on the look's own ground.
        window->OnClickedReports();
        auto* from = window->findChild<QDateEdit*>(QStringLiteral("dateEdit_ReportFrom"));
        QVERIFY(from);
        QCalendarWidget* calendar = from->calendarWidget();
        calendar->ensurePolished();
        calendar->resize(calendar->sizeHint());
        auto* bar = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
        auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
        QVERIFY(bar && month);
        const QImage band = month->grab().toImage();
        if (strongestContrast(band) < 3.0)
            m_cut << QStringLiteral("date pop-up: month \"%1\" hardly readable on its band").arg(month->text());
        grabFor(calendar, QStringLiteral("date pop-up"));
        auto* days = calendar->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
        QVERIFY(days);
        const QColor ground = commonColour(days->grab().toImage());
        if ((Contrast::luminance(ground) > 0.3) == dark)
            m_cut << QStringLiteral("date pop-up: days on %1 in the %2 look").arg(ground.name(), dark ? "dark" : "light");
    }
    {
        ReportsaveDialog dialog;
        walk(&dialog, QStringLiteral("report save dialog"));
    }
    {
        ReportSettings reportSettings;
        walk(&reportSettings, QStringLiteral("report settings"));
    }
    {
        Search_erase search;
        {
            // With the user's own home folder as the place to search in.
            ModalAnswerer answers;
            search.setChosenLocation(QDir::homePath());
        }
        walk(&search, QStringLiteral("search and erase"));
    }
    {
        RunSummary run;
        APPWIPINGINFO item;
        item.path = item.name = QStringLiteral("/home/a/x");
        item.size = 1500;
        item.status = QStringLiteral("Completed");
        run.items = {item};
        EraseFileFolder summaries;
        summaries.updateFileFolderErasureSummary(run);
        walk(&summaries, QStringLiteral("files summary"));
        summaries.updateFreeSpaceErasureSummary(run);
        walk(&summaries, QStringLiteral("free space summary"));
        summaries.updateTracesErasureSummary(run);
        walk(&summaries, QStringLiteral("traces summary"));
    }
    QCOMPARE(Theme::isDark(), dark);
    QVERIFY2(m_cut.isEmpty(), qPrintable(m_cut.join(QLatin1Char('\n'))));
}

int main(int argc, char** argv)
{
    // The system offers its fonts by the session's language: a Japanese
    // session's gothic draws Latin letters wider than the families these
    // windows are laid out for. Measured as a session of another language,
    // whatever the locale the suite runs in (the Japanese session has the
    // interface font's own test).
    qputenv("LANG", "C.UTF-8");
    qputenv("LC_ALL", "C.UTF-8");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestLabelFit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_labelfit.moc"
