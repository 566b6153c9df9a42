#include "pages/WipingWizard.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"
#include "engine/WipeNote.h"
#include "pages/EraseUnusedSpace.h"
#include "pages/FileFolder.h"
#include "widgets/PageFormat.h"
#include "pages/ResultSummaries.h"
#include "platform/CommandRunner.h"
#include "platform/FolderWalk.h"
#include "records/RecordsJournal.h"
#include "run/EraseRequest.h"
#include "run/RunController.h"
#include "widgets/MessageBox.h"

#include <QTimer>
#include "widgets/RestartDialog.h"
#include "platform/FileNames.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTextDocument>
#include <QTextLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>

namespace {

WipingWizard* g_activeRun = nullptr;

// A status line of the window, redrawn with every update of the run. The
// window is translucent with a rounded field, so each redraw of a plain label
// also redrew the field's rounded shape beneath it; the field is one plain
// colour where the lines are, and the line lays that colour itself.
//
// A plain one-line text is drawn from a layout the line keeps: the layout
// that measured it for the window (does it fit?) also draws it, so the text
// is shaped once an update instead of twice. It is drawn as a label draws
// plain text; any other text is left to the label.
class StatusLabel : public QLabel
{
public:
    explicit StatusLabel(QWidget* field) : QLabel(field) { setAttribute(Qt::WA_OpaquePaintEvent); }

    // Shows the text and gives its width as the label draws it, or -1 when
    // the text is not a plain one-line text (it is shown all the same).
    //
    // One path follows another from the same folder: only the part from
    // where the new line differs is drawn again. The glyphs before it stand
    // where they stood (a glyph's place depends on those before it, and on
    // the next one only through the pair's spacing, hence a glyph's margin).
    int showLine(const QString& text)
    {
        const QString before = QLabel::text();
        if (text == before)
            return lineWidth(text);
        // The line on view was drawn from the kept layout, as one line.
        const bool fromLayout = m_kept && m_text == before && m_layout.lineCount() == 1 && drawnAsLabel();
        int from = 0;
        qreal left = 0;
        if (fromLayout) {
            const int common = int(std::mismatch(before.cbegin(), before.cbegin() + qMin(before.size(), text.size()),
                                                 text.cbegin()).first - before.cbegin());
            from = qMax(0, common - 2);
            left = m_layout.lineAt(0).cursorToX(from);
        }
        setAttribute(Qt::WA_UpdatesDisabled, fromLayout);
        setText(text);
        setAttribute(Qt::WA_UpdatesDisabled, false);
        if (fromLayout) {
            if (keep() && m_layout.lineCount() == 1 && drawnAsLabel()) {
                left = qMin(left, m_layout.lineAt(0).cursorToX(from));
                const int x = qMax(0, qFloor(left) - 2);
                update(QRect(x, 0, width() - x, height()));
            } else {
                update();
            }
        }
        return lineWidth(text);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), parentWidget()->palette().brush(QPalette::Window));
        if (!drawnAsLabel() || !keep()) {
            painter.end();
            QLabel::paintEvent(event);
            return;
        }
        const QRect area = contentsRect();
        painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
        const bool clip = m_width > area.width() || m_height > area.height();
        if (clip)
            painter.setClipRect(area, Qt::IntersectClip);
        for (int i = 0; i < m_layout.lineCount(); ++i)
            m_layout.lineAt(i).draw(&painter, area.topLeft());
    }

private:
    // The width of the shown one-line text as drawn, or -1.
    int lineWidth(const QString& text)
    {
        if (!keep() || m_layout.lineCount() != 1)
            return -1;
        // Trailing blanks count in a measured width but not in a line's own.
        if (text.at(text.size() - 1).isSpace())
            return -1;
        return qRound(m_layout.lineAt(0).naturalTextWidth());
    }

    // Whether the label's own drawing is the plain one the layout repeats:
    // no frame, margin or indent, text at the top left, nothing right to left.
    bool drawnAsLabel() const
    {
        return frameWidth() == 0 && margin() == 0 && indent() <= 0 &&
               alignment() == (Qt::AlignLeft | Qt::AlignTop) && textFormat() != Qt::RichText &&
               !(textFormat() == Qt::AutoText && Qt::mightBeRichText(text())) && !text().isRightToLeft();
    }

    // Lays out the label's text as the label's drawing does, unless it is
    // laid out already; false for what that drawing would change first.
    bool keep()
    {
        const QString& shown = text();
        if (m_kept && m_text == shown && m_font == font())
            return true;
        m_kept = false;
        if (shown.isEmpty())
            return false;
        QString lines = shown;
        for (QChar& c : lines) {
            const ushort u = c.unicode();
            if (u == '\r' || u == '\t' || u == 0x9c)
                return false;
            if (u == '\n')
                c = QChar::LineSeparator;
        }
        m_text = shown;
        m_font = font();
        m_layout.clearLayout();
        m_layout.setText(lines);
        m_layout.setFont(m_font);
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft);
        m_layout.setTextOption(option);
        m_layout.setCacheEnabled(true);
        const qreal leading = QFontMetricsF(m_font).leading();
        qreal height = -leading;
        qreal width = 0;
        m_layout.beginLayout();
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            line.setLineWidth(0x01000000);
            height += leading;
            line.setPosition(QPointF(0, height));
            height += line.height();
            width = qMax(width, line.naturalTextWidth());
        }
        m_layout.endLayout();
        m_width = width;
        m_height = height;
        m_kept = true;
        return true;
    }

    QTextLayout m_layout;
    QString m_text;
    QFont m_font;
    qreal m_width = 0;
    qreal m_height = 0;
    bool m_kept = false;
};

WipingWizard::RestartPrompt& restartPrompt()
{
    static WipingWizard::RestartPrompt prompt;
    return prompt;
}

bool askRestart(const QString& message)
{
    if (restartPrompt())
        return restartPrompt()(message);
    auto* dialog = new RestartDialog(message, nullptr);
    const int result = dialog->exec();
    delete dialog;
    return result == 1;
}

} // namespace

WipingWizard::WipingWizard(EraseRequest request, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WipingWizard"));
    VantorApp* app = VantorApp::GetInstance();
    // The window's kind is set before its widgets exist; set later it would
    // restyle them all again. It is a dialog kept with the working window.
    // (A scheduled run has a window of its own, ScheduleErasingDialog.)
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(450, 160);
    const bool dark = Theme::isDark();
    const Theme::Sheets sheet("WipingWizard", dark);
    const QString labelSheet = sheet("label");
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    header_widget = new QWidget(this);
    header_widget->setObjectName(QStringLiteral("header_widget"));
    header_widget->setFixedSize(450, 30);
    header_widget->setAttribute(Qt::WA_StyledBackground);
    header_widget->setStyleSheet(sheet("header"));
    Application_logo = new QLabel(header_widget);
    Application_logo->setObjectName(QStringLiteral("Application_logo"));
    Application_logo->setGeometry(170, 7, 16, 16);
    Application_name_lbl = new QLabel(header_widget);
    Application_name_lbl->setObjectName(QStringLiteral("Application_name_lbl"));
    // Wider than the title area of the form: the German and Dutch titles run longer.
    Application_name_lbl->setGeometry(75, 5, 300, 21);
    Application_name_lbl->setFont(PageFormat::pageFont(12));
    Application_name_lbl->setAlignment(Qt::AlignCenter);
    Application_name_lbl->setStyleSheet(sheet("appName"));
    central_widget = new QWidget(this);
    central_widget->setObjectName(QStringLiteral("central_widget"));
    central_widget->setAttribute(Qt::WA_StyledBackground);
    central_widget->setStyleSheet(sheet("central"));
    layout->addWidget(header_widget);
    layout->addWidget(central_widget);
    ErasingLabel = new StatusLabel(central_widget);
    ErasingLabel->setObjectName(QStringLiteral("ErasingLabel"));
    ErasingLabel->setGeometry(10, 5, 330, 16);
    ErasingLabel->setFont(PageFormat::pageFont(12));
    ErasingLabel->setStyleSheet(labelSheet);
    progressBar = new QProgressBar(central_widget);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setGeometry(10, 28, 430, 14);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->setTextVisible(false);
    progressBar->setStyleSheet(sheet("progress"));
    WipingLabel = new StatusLabel(central_widget);
    WipingLabel->setObjectName(QStringLiteral("WipingLabel"));
    WipingLabel->setGeometry(10, 48, 431, 31);
    WipingLabel->setFont(PageFormat::pageFont(12));
    WipingLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The line names files: shown as written, never taken for markup.
    WipingLabel->setTextFormat(Qt::PlainText);
    WipingLabel->setStyleSheet(labelSheet);
    StopButton = new QPushButton(central_widget);
    StopButton->setObjectName(QStringLiteral("StopButton"));
    StopButton->setGeometry(348, 93, 89, 24);
    StopButton->setFlat(true);
    StopButton->setFont(PageFormat::pageFont(13));
    StopButton->setStyleSheet(sheet("stop"));
    retranslateUi();
    QMetaObject::connectSlotsByName(this);

    setAttribute(Qt::WA_TranslucentBackground);
    Application_logo->hide();
    // Stop is the window's one button: it has the focus and answers Return.
    Frameless::setDefaultButton(StopButton);
    Frameless::placeRightOfCentre(this);

    // One erasure at a time: a second window never starts a second worker.
    if (g_activeRun || RunController::active()) {
        StopButton->setEnabled(false);
        return;
    }

    RunController::Options options;
    options.processType = app->ErasureKind;
    options.eraserType = app->m_processMode;
    options.page = app->CurrentProcess;
    m_run = new RunController(std::move(request), options, this);
    m_totalBytes = m_run->totalBytes();
    ErasingLabel->setText(tr("Erasing In Progress "));
    applyTitle();
    connect(m_run, &RunController::itemStarted, this, &WipingWizard::StartWipingProcess);
    connect(m_run, &RunController::progress, this, &WipingWizard::UpdateWipingStatus);
    connect(m_run, &RunController::stepChanged, this, [this](int step, const QString& volume) {
        m_stepText = wipeStepText(step, volume);
        UpdateWipingStatus(m_doneBytes, m_shownPath);
    });
    connect(m_run, &RunController::finished, this, &WipingWizard::CompleteWipingProcess);
    connect(m_run, &RunController::contactingCloudChanged, this, &WipingWizard::showCloudContact);
    // The worker holds the items while it runs; the first one is shown from here.
    m_firstItem = m_run->firstItemText();
    if (!m_run->start()) {
        StopButton->setEnabled(false);
        if (m_run->busyElsewhere()) {
            // Nothing was erased: the window says why and goes, never waiting
            // behind the other run with a progress that does not move.
            QTimer::singleShot(0, this, [this] {
                hide();
                MessageBox(tr("Erase"),
                           tr("Another erasure is running (a scheduled erasure, or the program started again). "
                              "Nothing was erased. Wait until it has ended, then erase again."),
                           MessageIcon::Warning, ButtonRole::Ok)
                    .exec();
                close();
                emit finished();
            });
        }
        return;
    }
    g_activeRun = this;
    m_started = true;
    m_recordsMark = RecordsJournal::mark();
    // From the first moment the window shows 0 % and the first item, or
    // that it waits for the cloud before anything is erased.
    showCloudContact(m_run->isContactingCloud());
}

void WipingWizard::showCloudContact(bool contacting)
{
    if (contacting) {
        ErasingLabel->setText(tr("Contacting Vantor Cloud..."));
        progressBar->setRange(0, 0); // busy: no share of the work is done yet
        WipingLabel->clear();
        return;
    }
    progressBar->setRange(0, 100);
    if (!m_firstItem.isEmpty())
        UpdateWipingStatus(0, m_firstItem);
}

WipingWizard::~WipingWizard()
{
    if (m_stopQuestion)
        m_stopQuestion->done(3);
    if (m_run) {
        disconnect(m_run, nullptr, this, nullptr);
        if (m_run->isFinished()) {
            // The run's last documents may still be on their way; the controller waits for
            // the cloud's answers and marks the process as sent, then goes.
            m_run->deleteWhenSettled();
        } else {
            delete m_run;
        }
    }
    if (g_activeRun == this)
        g_activeRun = nullptr;
}

RunSummary WipingWizard::summary() const
{
    RunSummary summary;
    if (m_run) {
        summary.items = m_run->items();
        summary.aborted = m_run->aborted();
    }
    return summary;
}

bool WipingWizard::runActive()
{
    return g_activeRun != nullptr || RunController::active() != nullptr;
}

WipingWizard* WipingWizard::activeRun()
{
    return g_activeRun;
}

void WipingWizard::setRestartPrompt(RestartPrompt prompt)
{
    restartPrompt() = std::move(prompt);
}

void WipingWizard::retranslateUi()
{
    setWindowTitle(QStringLiteral("Vantor File Eraser"));
    Application_name_lbl->setText(tr("Data Erasure"));
    StopButton->setText(tr("Stop"));
    WipingLabel->setText(QString());
    ErasingLabel->setText(tr("Erasing In Progress"));
}

void WipingWizard::applyTitle()
{
    // The kind of the run shown, whatever the working window says meanwhile.
    switch (m_run ? m_run->facts().erasureKind : VantorApp::GetInstance()->ErasureKind) {
    case 0:
        Application_name_lbl->setText(tr("Erasing Traces"));
        break;
    case 1:
        Application_name_lbl->setText(tr("Erasing Free space"));
        break;
    case 2:
        Application_name_lbl->setText(tr("Erasing File & Folder"));
        break;
    case 4:
        Application_name_lbl->setText(tr("Schedule Erasure"));
        break;
    default:
        break;
    }
}

qint64 WipingWizard::GetDirectorySize(const QString& path)
{
    return FolderWalk::folderBytes(path);
}

void WipingWizard::StartWipingProcess(const QString& text)
{
    // A new item shows at once with the share done so far: a short run that
    // never reports bytes still shows what it erases.
    UpdateWipingStatus(m_doneBytes, text);
}

void WipingWizard::UpdateWipingStatus(qint64 done, const QString& path)
{
    m_doneBytes = done;
    const int percent = PageFormat::progressPercent(done, m_totalBytes);
    ErasingLabel->setText(tr("Erasing In Progress ") + QStringLiteral("[ ") + QString::number(percent) +
                          QStringLiteral("% ]"));
    progressBar->setValue(percent);
    WipingLabel->show();
    m_shownPath = path;
    QString line = !m_stepText.isEmpty() ? m_stepText : tr("Path: ") + PageFormat::shortenPath(FileNames::shown(path));
    // A path has no blanks to wrap at: break it after the last "/" that still fits the first line.
    // Measured as the line is drawn, from the layout that draws it.
    auto* status = static_cast<StatusLabel*>(WipingLabel);
    const QFontMetrics metrics(WipingLabel->font());
    int width = status->showLine(line);
    if (width < 0)
        width = metrics.horizontalAdvance(line);
    if (width > WipingLabel->width()) {
        int cut = line.size();
        while (cut > 0 && metrics.horizontalAdvance(line.left(cut)) > WipingLabel->width())
            cut = line.lastIndexOf(QLatin1Char('/'), cut - 1);
        if (cut > 0) {
            line.insert(cut + 1, QLatin1Char('\n'));
            WipingLabel->setText(line);
        }
    }
    // The bar and the labels are drawn together when the event loop comes
    // round, a moment later: the window never waits for the run, and drawing
    // the bar at once as well drew the whole translucent window twice per update.
}

void WipingWizard::on_StopButton_clicked()
{
    if (!m_run || m_complete || m_stopRequested || m_stopQuestion)
        return;
    m_stopQuestion = new MessageBox(tr("Stop Process"), tr("Do you want to stop the current process?"),
                                    MessageIcon::Information, ButtonRole::YesNo);
    // Nothing more is erased while the user decides: the run holds at its
    // next safe point, where Yes stops it and No lets it go on.
    m_run->hold(true);
    // The question stays above the window whose run it would stop.
    Frameless::keepWithOwner(m_stopQuestion, this);
    const int answer = m_stopQuestion->exec();
    delete m_stopQuestion.data();
    if (answer != 2)
        m_run->hold(false);
    if (m_completionPending) {
        // The run ended while the question was open: its answer no longer matters.
        m_completionPending = false;
        CompleteWipingProcess();
        return;
    }
    if (answer != 2 || m_complete)
        return;
    m_stopRequested = true;
    StopButton->setEnabled(false);
    m_run->requestStop();
}

void WipingWizard::CompleteWipingProcess()
{
    if (m_complete || !m_started || !m_run->isFinished())
        return;
    if (m_stopQuestion) {
        m_completionPending = true;
        m_stopQuestion->done(3);
        return;
    }
    m_complete = true;
    StopButton->setEnabled(false);

    g_activeRun = nullptr;
    hide();
    emit processCompleted();
    // Said once per run, before the outcome: rows of this run that the
    // records database did not take.
    const QString recordsNotice = RecordsJournal::noticeSince(m_recordsMark);
    if (!recordsNotice.isEmpty())
        MessageBox(tr("Erasure Records"), recordsNotice, MessageIcon::Warning, ButtonRole::Ok).exec();
    showOutcome();
    tellUnsentRecords();
    close();
    emit finished();
}

void WipingWizard::tellUnsentRecords()
{
    if (!m_run->cloudIdTaken().isEmpty()) {
        MessageBox(tr("Vantor Cloud"),
                   tr("Vantor cloud gave this erasure the number %1, which an earlier erasure on this computer "
                      "already has. The erasure is recorded as %2 and was not sent; upload it from the Reports "
                      "page.")
                       .arg(m_run->cloudIdTaken(), m_run->processId()),
                   MessageIcon::Warning, ButtonRole::Ok)
            .exec();
        return;
    }
    if (!m_run->cloudIdUnusable().isEmpty()) {
        MessageBox(tr("Vantor Cloud"),
                   tr("Vantor cloud took this erasure but did not give it a number this program can use. It "
                      "answered: %1. The erasure is recorded as %2 and was not sent; upload it from the Reports "
                      "page.")
                       .arg(FileNames::shown(m_run->cloudIdUnusable()), m_run->processId()),
                   MessageIcon::Warning, ButtonRole::Ok)
            .exec();
        return;
    }
    if (!m_run->cloudIncomplete())
        return;
    const QString id = m_run->processId();
    auto tell = [id] {
        MessageBox(tr("Vantor Cloud"),
                   tr("Not every record of erasure run %1 reached Vantor cloud. Upload it from the Reports "
                      "page to send the rest.")
                       .arg(id),
                   MessageIcon::Warning, ButtonRole::Ok)
            .exec();
    };
    if (m_run->cloudSettled()) {
        tell();
        return;
    }
    // The last documents are still on their way: said when the cloud's answers
    // show that some did not arrive. The controller outlives this window until then.
    connect(m_run, &RunController::cloudSettledChanged, qApp, [tell](bool sent) {
        if (!sent)
            tell();
    });
}

void WipingWizard::showOutcome()
{
    // The run's own kind: a help page opened during the run does not change what it was.
    const int kind = m_run->facts().erasureKind;
    const JobList& items = m_run->items();
    // Only the three erasure pages' runs have an outcome message.
    if (kind != 0 && kind != 1 && kind != 2)
        return;
    if (m_run->outcome() == RunController::Outcome::NothingErased) {
        const QString text =
            !m_run->refusal().isEmpty()
                ? tr("The records of this erasure cannot be kept: %1. Nothing was erased. Free some space "
                     "in the data folder and start the erasure again.")
                      .arg(FileNames::shown(localRefusal(m_run->refusal())))
            : kind == 1 ? tr("The selected volume is no longer available. Nothing was erased.")
                        : tr("The erasure could not be started. Nothing was erased.");
        MessageBox(tr("Erasure Failed"), text, MessageIcon::Warning, ButtonRole::Ok).exec();
        return;
    }
    if (m_run->outcome() == RunController::Outcome::Aborted) {
        // The item the stop caught is named: it is partly overwritten, not as it was.
        const QString partly = partlyOverwrittenText(items);
        MessageBox(tr("Process Aborted"),
                   tr("The erasure process was stopped. Items not erased yet were left as they were.") +
                       (partly.isEmpty() ? QString() : QStringLiteral("\n\n") + partly),
                   MessageIcon::Information, ButtonRole::Ok)
            .exec();
        return;
    }
    // A run that left items behind never says it completed.
    const bool failed = m_run->outcome() == RunController::Outcome::Failed;
    // Items overwritten where the file system may keep what the overwrite
    // did not reach: the message names that, never a plain completion.
    const QString noted = completedWithNotesText(items);
    const QString notedPart = noted.isEmpty() ? QString() : QStringLiteral("\n\n") + noted;
    // A run whose items all went, but not all of whose records were kept, says so.
    const bool recordsLost = m_run->records().rowsLost() > 0;
    if (failed)
        MessageBox(tr("Erasure Failed"),
                   (recordsLost && m_run->everyItemCompleted()
                        ? tr("The erasure process ended, but not every record of it could be stored: the "
                             "Reports page lacks some of its items.")
                        : tr("The erasure process ended, but some items could not be erased. The summary "
                             "shows which.")) +
                       notedPart,
                   MessageIcon::Warning, ButtonRole::Ok)
            .exec();
    if (kind == 0) {
        // Whatever was erased of the traces still needs the restart.
        if (askRestart(
                tr("Process to erase traces completed.\nRestart system to allow changes to take effect.") +
                notedPart))
            CommandRunner::instance()->run(QStringLiteral("shutdown"),
                                           {QStringLiteral("-r"), QStringLiteral("now")});
        return;
    }
    if (failed)
        return;
    const QString text = kind == 1 ? tr("Erasure process for free space of selected volume completed.")
                                   : tr("Erasure process for selected files & folders completed.");
    if (!noted.isEmpty()) {
        // Each kind of run says what it erased, then the note.
        MessageBox(tr("Erasure Complete"),
                   (kind == 1 ? text : tr("Erasure process for selected files & folders completed, with a note:")) +
                       notedPart,
                   MessageIcon::Warning, ButtonRole::Ok)
            .exec();
        return;
    }
    MessageBox(tr("Erasure Complete"), text, MessageIcon::Information, ButtonRole::Ok).exec();
}

void WipingWizard::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event);
    QWidget::mousePressEvent(event);
}

void WipingWizard::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    m_drag.release(event);
}

void WipingWizard::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    m_drag.move(this, event);
}

void WipingWizard::closeEvent(QCloseEvent* event)
{
    // Closing the window while its run goes on (Alt+F4, the window manager)
    // is its Stop button: a run never goes on unseen, without a way to stop it.
    if (m_started && !m_complete) {
        event->ignore();
        if (!m_stopRequested && !m_stopQuestion)
            QMetaObject::invokeMethod(this, &WipingWizard::on_StopButton_clicked, Qt::QueuedConnection);
        return;
    }
    QWidget::closeEvent(event);
}

void WipingWizard::keyPressEvent(QKeyEvent* event)
{
    Frameless::handleKey(this, event);
}

void WipingWizard::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        const VantorApp* app = VantorApp::GetInstance();
        if (app->m_bStartupComplete) {
            retranslateUi();
            // Keep saying what kind of erasure runs; the next status update brings the percentage back.
            applyTitle();
        }
        setFont(PageFormat::languageChangeFont(true));
        emit languageChanged();
    }
    QWidget::changeEvent(event);
}
