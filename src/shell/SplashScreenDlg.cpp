#include "shell/SplashScreenDlg.h"
#include "theme/Images.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"
#include "widgets/PageFormat.h"
#include "platform/PlistFormat.h"
#include "platform/SideThreads.h"
#include "records/RecordsSetUp.h"
#include "shell/VantorMain.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QPixmap>
#include <QSettings>

namespace {

SplashThread* s_early = nullptr;
// The home screen's widgets made by makeHomeAhead(), for the next splash.
VantorMain* s_homeAhead = nullptr;
// How long a start waits for the start-up thread before it shows the splash.
constexpr unsigned long kShortWaitMs = 150;

} // namespace

SplashThread::SplashThread(QObject* parent) : QThread(parent), m_starterCore(SideThreads::currentCore())
{
    // Connected before the thread can start: its end is never missed, even
    // when it comes before anyone listens for it.
    connect(this, &SplashThread::EndSplashScreen, this, [this] {
        m_ended = true;
        emit ended();
    });
}

SplashThread* SplashThread::startEarly()
{
    if (!s_early) {
        s_early = new SplashThread(nullptr);
        s_early->start(QThread::InheritPriority);
    }
    return s_early;
}

SplashThread* SplashThread::takeEarly()
{
    SplashThread* thread = s_early;
    s_early = nullptr;
    return thread;
}

void SplashThread::run()
{
    SideThreads::leaveCore(m_starterCore);
    // Nothing reads a list of installed application locations on this system
    // (the catalog finds applications at their known places), so the
    // inventory starts with the settings.
    VantorApp* app = VantorApp::GetInstance();
    app->InitSettings(false);
    app->GetVXFInfo();
    // Ends long before the home screen is ready to be made: the records'
    // set-up that follows the home screen then finds SQLite loaded.
    RecordsSetUp::loadDriver();
    emit EndSplashScreen();
}

namespace {

// The picture is shown whole, fitted to the window, sharp on a scaled screen too.
QPixmap splashPicture(const QString& image)
{
    return Images::fitted(image, QSize(500, 300));
}

} // namespace

SplashScreenDlg::SplashScreenDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SplashScreenDlg"));
    resize(500, 300);
    setFixedSize(500, 300);
    setWindowModality(Qt::ApplicationModal);
    setFont(PageFormat::pageFont(12));
    setWindowTitle(QStringLiteral("Vantor File Eraser"));

    setWindowFlags(Qt::SplashScreen);
    setWindowOpacity(0.85);
    setAttribute(Qt::WA_TranslucentBackground);

    // The start-up thread needs nothing of the splash: begun early by the
    // start, or here, it is under way while the splash makes its look and its
    // window (on X a translucent one, which takes a while).
    m_thread = SplashThread::takeEarly();
    m_prepared = takeHomeAhead();
    const bool early = m_thread != nullptr;
    if (early)
        m_thread->setParent(this);
    else
        m_thread = new SplashThread(this);
    connect(m_thread, &SplashThread::ended, this, &SplashScreenDlg::SplashThreadComplete);
    if (!early)
        m_thread->start(QThread::InheritPriority);
    else if (m_thread->hasEnded())
        // Its end came while a message was on screen, before there was a splash.
        QMetaObject::invokeMethod(this, &SplashScreenDlg::SplashThreadComplete, Qt::QueuedConnection);
}

void SplashScreenDlg::makeLook()
{
    if (m_movie)
        return;

    // The look, its labels, sheets and picture, are made only for a splash
    // that is shown. Created bottom first, so the movie is on top of the text
    // and both over the picture.
    auto centred = [this](const char* name, const QRect& geometry) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(geometry);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    logo = centred("logo", QRect(0, 0, 500, 300));
    InIt_Label = centred("InIt_Label", QRect(100, 250, 300, 20));
    InIt_Label->setFont(PageFormat::pageFont(12));
    movie_lbl = centred("movie_lbl", QRect(100, 230, 300, 20));
    movie_lbl->setFont(PageFormat::pageFont(12));

    // The settings may not be loaded yet while it shows: the stored index
    // counts as well as the flag.
    const VantorApp* app = VantorApp::GetInstance();
    const QSettings settings(app->m_settingsPath, PlistFormat::format());
    const int themeIndex = PlistFormat::toInt(settings.value(QStringLiteral("ThemeIndex"), 0));
    const bool dark = Theme::isDark() || themeIndex == 1;
    setStyleSheet(Theme::sheet(QStringLiteral("SplashScreenDlg/window"), dark));
    logo->setStyleSheet(Theme::sheet(QStringLiteral("SplashScreenDlg/logo"), false));
    InIt_Label->setStyleSheet(Theme::sheet(QStringLiteral("SplashScreenDlg/text"), dark));
    movie_lbl->setStyleSheet(Theme::sheet(QStringLiteral("SplashScreenDlg/movie"), dark));
    // The picture of the look shown is the only one decoded.
    logo->setPixmap(splashPicture(dark ? QStringLiteral(":/images/images/ProcessImage/img_Splash DT.png")
                                       : QStringLiteral(":/images/images/ProcessImage/img_Splash.png")));
    InIt_Label->setText(tr("Initializing Vantor File Eraser..."));

    m_movie = new QMovie(QStringLiteral(":/images/images/ProcessImage/progress.gif"));
    // Drawn larger than the strip it runs in; shown whole at the strip's height.
    m_movie->setScaledSize(QSize(movie_lbl->height(), movie_lbl->height()));
    movie_lbl->setMovie(m_movie);
}

SplashScreenDlg::~SplashScreenDlg()
{
    // The thread is never cut short: a program that quits during the start
    // waits for the inventory to end.
    m_thread->wait();
    delete m_home;
    delete m_prepared;
    delete m_movie;
}

void SplashScreenDlg::setVisible(bool visible)
{
    // The splash is there while the start-up thread runs. One that has ended
    // already leaves nothing to wait for: making the splash's window would
    // only hold up the home screen, which opens next. The home screen's
    // widgets need nothing the thread reads: made (and styled) first, they
    // are ready when it ends, and a thread that ends meanwhile leaves no
    // splash to show either.
    if (visible && !m_thread->isFinished() && !m_home && !m_waitedShortly) {
        if (!m_prepared)
            m_prepared = makeHomeWidgets();
        // A thread about to end makes the splash not worth its picture and
        // its window, which take longer to make than a short wait: no window
        // is on the screen yet, and the home screen comes right after.
        m_waitedShortly = true;
        m_thread->wait(kShortWaitMs);
    }
    if (visible && m_thread->isFinished())
        return;
    // Its picture, text and animation are made only for a splash that is
    // really shown.
    if (visible)
        makeLook();
    QDialog::setVisible(visible);
}

VantorMain* SplashScreenDlg::makeHomeWidgets()
{
    VantorMain* home = VantorMain::makeWidgets();
    home->ensurePolished();
    return home;
}

void SplashScreenDlg::makeHomeAhead()
{
    if (!s_homeAhead)
        s_homeAhead = makeHomeWidgets();
}

VantorMain* SplashScreenDlg::takeHomeAhead()
{
    VantorMain* home = s_homeAhead;
    s_homeAhead = nullptr;
    return home;
}

void SplashScreenDlg::SplashInit()
{
    // Showing the splash (on X above all) can take long enough for the start
    // to end meanwhile: then there is nothing left to animate or prepare.
    if (m_home)
        return;
    if (m_movie)
        m_movie->start();
}

void SplashScreenDlg::SplashThreadComplete()
{
    if (m_movie)
        m_movie->stop();
    m_thread->quit();
    m_thread->wait();
    hide();
    // Kept by the splash and freed with it when the program ends: it is the
    // window the program returns to, never deleted while it may be in use.
    if (m_prepared) {
        m_home = m_prepared;
        m_prepared = nullptr;
        m_home->finishSetup();
    } else {
        m_home = new VantorMain(nullptr);
    }
    m_home->raise();
    m_home->show();
}

void SplashScreenDlg::retranslateForm()
{
    setWindowTitle(QStringLiteral("Vantor File Eraser"));
    if (InIt_Label)
        InIt_Label->setText(tr("<html><head/><body><p><span style=\" font-weight:600;\">Initializing Vantor File "
                               "Eraser...</span></p></body></html>"));
}

void SplashScreenDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        const VantorApp* app = VantorApp::GetInstance();
        if (app->m_bStartupComplete)
            retranslateForm();
        setFont(PageFormat::languageChangeFont(true));
    }
    QDialog::changeEvent(event);
}

void SplashScreenDlg::keyPressEvent(QKeyEvent* event)
{
    Frameless::handleKey(this, event);
}

void SplashScreenDlg::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event);
    QDialog::mousePressEvent(event);
}

void SplashScreenDlg::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
    QDialog::mouseReleaseEvent(event);
}

void SplashScreenDlg::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
    QDialog::mouseMoveEvent(event);
}
