#include "reports/ReportsaveDialog.h"
#include "reports/ReportWriter.h"
#include "theme/Images.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"
#include "platform/FileNames.h"
#include "platform/SystemFacts.h"
#include "widgets/DialogFolder.h"
#include "widgets/PageFormat.h"
#include "widgets/FramelessWindow.h"
#include "widgets/MessageBox.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

using PageFormat::makeChild;

namespace {
// The folder of the last save that wrote its reports, for the next save in this session.
QString s_lastFolder;
} // namespace

ReportsaveDialog::ReportsaveDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ReportSaveDlg"));
    setFixedSize(500, 220);
    setWindowModality(Qt::ApplicationModal);
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);

    frame = makeChild<QFrame>(this, "frame", QRect(0, 0, 500, 220));
    widget = makeChild<QWidget>(frame, "widget", QRect(0, 0, 500, 30));
    label = makeChild<QLabel>(widget, "label", QRect(220, 7, 100, 16));
    label->setFont(PageFormat::pageFont(12));
    label_5 = makeChild<QLabel>(widget, "label_5", QRect(200, 7, 16, 16));
    label_5->setPixmap(Images::fitted(QStringLiteral(":/images/images/TitleBar/Vantor logo.png"), QSize(16, 16)));
    pushButton_close = makeChild<QPushButton>(widget, "pushButton_close", QRect(10, 10, 12, 12));
    pushButton_close->setFlat(true);
    pushButton_close->setStyleSheet(QStringLiteral(
        "QPushButton{border-image:url(:/images/images/TitleBar/img_Close.png);}"
        "QPushButton:hover{border-image:url(:/images/images/TitleBar/img_CloseHover.png);}"
        "QPushButton:pressed{border-image:url(:/images/images/TitleBar/img_ClosePressed.png);}"));
    label_2 = makeChild<QLabel>(frame, "label_2", QRect(20, 49, 460, 16));
    label_3 = makeChild<QLabel>(frame, "label_3", QRect(20, 80, 82, 16));
    comboBox = makeChild<QComboBox>(frame, "comboBox", QRect(106, 79, 382, 25));
    Theme::frameDropDownList(comboBox);
    label_4 = makeChild<QLabel>(frame, "label_4", QRect(20, 134, 88, 16));
    lineEdit = makeChild<QLineEdit>(frame, "lineEdit", QRect(111, 127, 282, 25));
    pushButton_browse = makeChild<QPushButton>(frame, "pushButton_browse", QRect(407, 128, 77, 21));
    pushButton_3 = makeChild<QPushButton>(frame, "pushButton_3", QRect(405, 180, 79, 24));
    progressBar = makeChild<QProgressBar>(frame, "progressBar", QRect(20, 164, 464, 6));
    progressBar->setTextVisible(false);
    progressBar->hide();
    label_progress = makeChild<QLabel>(frame, "label_progress", QRect(20, 184, 370, 16));
    label_progress->setFont(PageFormat::pageFont(12));
    label_progress->hide();
    for (QWidget* w :
         {static_cast<QWidget*>(label_2), static_cast<QWidget*>(label_3), static_cast<QWidget*>(label_4),
          static_cast<QWidget*>(comboBox), static_cast<QWidget*>(lineEdit),
          static_cast<QWidget*>(pushButton_browse), static_cast<QWidget*>(pushButton_3)})
        w->setFont(PageFormat::pageFont(12));
    retranslateUi();

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Kept above the window it is opened from, and minimised with it.
    Frameless::keepWithOwner(this);
    setAttribute(Qt::WA_TranslucentBackground);
    comboBox->addItem(QStringLiteral("PDF"));
    comboBox->addItem(QStringLiteral("XML"));
    applyTheme(Theme::isDark());
    // Open while the look changes, it follows at once.
    connect(Theme::instance(), &Theme::changed, this, [this](bool dark) { applyTheme(dark); });
    label_4->setText(tr("Select location:"));
    lineEdit->setText(!s_lastFolder.isEmpty() && QFileInfo(s_lastFolder).isDir() ? s_lastFolder
                                                                                  : defaultFolder());
    Frameless::placeRightOfCentre(this);

    connect(pushButton_close, &QPushButton::clicked, this, &QDialog::close);
    connect(pushButton_close, &QPushButton::clicked, this, &ReportsaveDialog::on_pushButton_close_clicked);
    connect(pushButton_browse, &QPushButton::clicked, this, &ReportsaveDialog::OnButtonbrowseclicked);
    connect(pushButton_3, &QPushButton::clicked, this, &ReportsaveDialog::OnButtonSaveFile);
    // Enter saves: Save is the dialog's default button. Closing is the title
    // bar's button, which the keyboard does not stop at.
    pushButton_3->setDefault(true);
    pushButton_close->setFocusPolicy(Qt::NoFocus);
}

void ReportsaveDialog::retranslateUi()
{
    // The task bar and the window switcher show the program's name.
    setWindowTitle(QStringLiteral("Vantor File Eraser"));
    label->setText(tr("Save Report"));
    label_2->setText(tr("Select the file type to save report"));
    label_3->setText(tr("File Type:"));
    label_4->setText(tr("Location:"));
    pushButton_browse->setText(tr("Browse"));
    pushButton_3->setText(tr("Save"));
    // A longer caption or button text moves the folder field, never runs under it.
    const int captionEnd = 20 +
                           qMax(label_4->fontMetrics().horizontalAdvance(tr("Select location:")),
                                label_4->fontMetrics().horizontalAdvance(label_3->text())) +
                           8;
    const int browseWidth =
        qMax(77, pushButton_browse->fontMetrics().horizontalAdvance(pushButton_browse->text()) + 16);
    label_4->setGeometry(20, 134, captionEnd - 20, 16);
    label_3->setGeometry(20, 80, captionEnd - 20, 16);
    pushButton_browse->setGeometry(484 - browseWidth, 128, browseWidth, 21);
    lineEdit->setGeometry(qMax(111, captionEnd), 127, 484 - browseWidth - 14 - qMax(111, captionEnd), 25);
    comboBox->setGeometry(qMax(106, captionEnd), 79, 488 - qMax(106, captionEnd), 25);
    const int saveWidth = qMax(79, pushButton_3->fontMetrics().horizontalAdvance(pushButton_3->text()) + 16);
    pushButton_3->setGeometry(484 - saveWidth, 180, saveWidth, 24);
    // The title sits centred over the logo whatever its translation's length.
    const int width = label->fontMetrics().horizontalAdvance(label->text()) + 4;
    label->setGeometry((500 - width) / 2 + 10, 7, width, 16);
    label_5->move(label->x() - 20, 7);
}

void ReportsaveDialog::applyTheme(bool dark)
{
    const Theme::Sheets sheet("ReportsaveDialog", dark);
    setStyleSheet(QStringLiteral("QDialog#ReportSaveDlg{background:transparent;}"));
    frame->setStyleSheet(sheet("frame"));
    widget->setStyleSheet(sheet("header"));
    label->setStyleSheet(sheet("title"));
    lineEdit->setStyleSheet(sheet("edit"));
    comboBox->setStyleSheet(sheet("combo"));
    pushButton_3->setStyleSheet(sheet("save"));
    pushButton_browse->setStyleSheet(sheet("browse"));
    for (QLabel* l : {label_2, label_3, label_4, label_progress})
        l->setStyleSheet(sheet("labels"));
    progressBar->setStyleSheet(sheet("progress"));
}

QString ReportsaveDialog::GetDateTime(bool)
{
    return VantorApp::OnChangeDateTime();
}

QString ReportsaveDialog::defaultFolder()
{
    // The desktop's own names (user-dirs.dirs) are what these give; a folder
    // named there may still be missing, and then the next one is taken.
    for (const QStandardPaths::StandardLocation place :
         {QStandardPaths::DesktopLocation, QStandardPaths::DocumentsLocation}) {
        const QString folder = QStandardPaths::writableLocation(place);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

QString ReportsaveDialog::chosenFolder() const
{
    QString folder = lineEdit->text().trimmed();
    if (folder == QLatin1String("~") || folder.startsWith(QLatin1String("~/")))
        folder = QDir::homePath() + folder.mid(1);
    return folder.isEmpty() ? folder : QDir::cleanPath(folder);
}

QString ReportsaveDialog::getFileName(const ProcessDataInfo& record)
{
    return ReportData::fileBaseName(record, QDateTime::currentDateTime(), QLocale::system());
}

void ReportsaveDialog::OnButtonbrowseclicked()
{
    // It opens where the reports would go now: the folder of the field when
    // there is one, else where the program's dialogs open.
    const QString shown = chosenFolder();
    if (!shown.isEmpty() && QFileInfo(shown).isDir())
        DialogFolder::remember(shown);
    QString folder =
        DialogFolder::choose(tr("Please select a folder from the tree below:"), DialogFolder::Pick::OnlyFolder,
                             QString(), this)
            .value(0);
    // Cancelled: the field keeps what it had.
    if (folder.isEmpty())
        return;
    // A program running as root sees root's own folders; the reports belong to the user.
    const QString user = SystemFacts::userName();
    if (user != QLatin1String("root")) {
        for (const char* place : {"Desktop", "Documents", "Downloads"}) {
            const QString name = QLatin1String(place);
            if (folder == QStringLiteral("/var/root/") + name ||
                folder == QStringLiteral("/private/var/root/") + name)
                folder = QStringLiteral("/Users/") + user + QLatin1Char('/') + name;
        }
    }
    DialogFolder::remember(folder);
    lineEdit->setText(folder);
}

void ReportsaveDialog::on_pushButton_close_clicked()
{
    close();
    setResult(1);
}

void ReportsaveDialog::OnButtonSaveFile()
{
    if (m_writer)
        return;
    const int type = comboBox->currentIndex();
    const QString folder = chosenFolder();
    if (folder == QLatin1String("/") || folder.isEmpty() || !QFileInfo(folder).isDir()) {
        QString text = tr("Select a valid location path to save the report.");
        if (!folder.isEmpty())
            text += QLatin1Char('\n') + FileNames::shown(QDir::toNativeSeparators(folder));
        MessageBox box(tr("Invalid Location"), text, MessageIcon::Information, ButtonRole::Ok, nullptr);
        box.exec();
        return;
    }
    // Written on a thread of their own: the dialog shows how far the save
    // is, and closing it stops the save.
    m_writer = new ReportWriter(type == 1 ? ReportWriter::Format::Xml : ReportWriter::Format::Pdf,
                                VantorApp::GetInstance()->m_reportIdsToSave, folder, this);
    connect(m_writer, &ReportWriter::progress, this, &ReportsaveDialog::showProgress);
    connect(m_writer, &ReportWriter::finished, this, [this, folder] { writingEnded(folder); });
    showWriting(true);
    // Begun once the dialog shows the save under way.
    QTimer::singleShot(0, m_writer, &ReportWriter::start);
}

void ReportsaveDialog::showWriting(bool writing)
{
    for (QWidget* w : {static_cast<QWidget*>(comboBox), static_cast<QWidget*>(lineEdit),
                       static_cast<QWidget*>(pushButton_browse), static_cast<QWidget*>(pushButton_3)})
        w->setEnabled(!writing);
    progressBar->setVisible(writing);
    label_progress->setVisible(writing);
    progressBar->setRange(0, 0);
    label_progress->clear();
    if (writing)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void ReportsaveDialog::showProgress(int report, int reports, qint64 rowsDone, qint64 rows)
{
    const QLocale locale;
    // The bar counts in thousandths: a run's rows may pass what an int holds.
    const int done = rows > 0 ? int(qBound<qint64>(0, rowsDone * 1000 / rows, 1000)) : 0;
    progressBar->setRange(0, 1000);
    progressBar->setValue((report * 1000 + done) / qMax(1, reports));
    label_progress->setText(tr("Saving report %1 of %2: %3 of %4 rows")
                                .arg(report + 1)
                                .arg(reports)
                                .arg(locale.toString(rowsDone), locale.toString(rows)));
}

void ReportsaveDialog::writingEnded(const QString& folder)
{
    const QStringList failed = m_writer->failed();
    // A picture left out is said with the outcome, so the user knows why the report lacks it.
    const QStringList refused = m_writer->refusedImages();
    auto withRefused = [&refused](QString text) {
        if (!refused.isEmpty())
            text += QStringLiteral("\n\n") + refused.join(QLatin1Char('\n'));
        return text;
    };
    QStringList shownPaths;
    for (const QString& path : m_writer->written())
        shownPaths << FileNames::shown(QDir::toNativeSeparators(path));
    m_writer->deleteLater();
    m_writer = nullptr;
    showWriting(false);
    // Every message says where the files are: the user looks for them there.
    const QString where = FileNames::shown(QDir::toNativeSeparators(folder));
    if (!failed.isEmpty()) {
        // The dialog stays open so another folder can be tried.
        QString text = tr("These reports could not be saved in the chosen folder: %1")
                           .arg(failed.join(QStringLiteral(", "))) +
                       QLatin1Char('\n') + where;
        if (!shownPaths.isEmpty())
            text += QStringLiteral("\n\n") + tr("Saved:") + QLatin1Char('\n') + shownPaths.join(QLatin1Char('\n'));
        MessageBox box(tr("Save Report"), withRefused(text), MessageIcon::Information, ButtonRole::Ok, nullptr);
        box.exec();
        return;
    }
    s_lastFolder = folder;
    DialogFolder::remember(folder);
    QString text = tr("Selected report saved successfully.");
    if (!shownPaths.isEmpty())
        text += QLatin1Char('\n') + shownPaths.join(QLatin1Char('\n'));
    MessageBox box(tr("Save Complete"), withRefused(text), MessageIcon::Information, ButtonRole::Ok, nullptr);
    box.exec();
    close();
}

void ReportsaveDialog::closeEvent(QCloseEvent* event)
{
    // The report under way is dropped; the thread ends at its next page,
    // and the dialog's end waits for it.
    if (m_writer)
        m_writer->stop();
    QDialog::closeEvent(event);
}

void ReportsaveDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && VantorApp::GetInstance()->m_bStartupComplete) {
        retranslateUi();
        label_4->setText(tr("Select location:"));
        setFont(PageFormat::languageChangeFont(true));
        emit languageChanged();
    }
    QDialog::changeEvent(event);
}

void ReportsaveDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter and Return go to the dialog: they press the default button (Save)
    // or the button that has the focus.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    Frameless::handleKey(event);
}
