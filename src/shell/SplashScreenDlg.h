#pragma once

#include "widgets/FramelessWindow.h"

#include <QDialog>
#include <QThread>

class QLabel;
class QMovie;
class VantorMain;

// The start-up inventory, off the GUI thread: the settings (with the records
// database) and then the volume lists and the trace catalog, all into the
// application singleton. Its last act is EndSplashScreen().
class SplashThread : public QThread
{
    Q_OBJECT

public:
    explicit SplashThread(QObject* parent = nullptr);

    // Starts the inventory before the splash is made, so it runs while the
    // start prepares the interface; the splash made next takes it over.
    static SplashThread* startEarly();
    // The thread startEarly() began, now the caller's; null when none was begun.
    static SplashThread* takeEarly();
    // Its end has reached the GUI thread (ended() has been sent).
    bool hasEnded() const { return m_ended; }

signals:
    void EndSplashScreen();
    // EndSplashScreen() as seen on the GUI thread: sent there once, in order
    // with its other events, whoever listens by then.
    void ended();

protected:
    void run() override;

private:
    bool m_ended = false;
    // The core of the thread that made it, which it leaves (it is started right after).
    int m_starterCore = -1;
};

// The splash shown while the start-up thread runs; when the thread is done it
// hides itself and opens the home screen. It stays, hidden, until the program
// ends and frees the home screen it opened.
class SplashScreenDlg : public QDialog
{
    Q_OBJECT

public:
    explicit SplashScreenDlg(QWidget* parent = nullptr);
    ~SplashScreenDlg() override;

    // Starts the animation of a splash that is shown.
    void SplashInit();
    // Not shown once the start-up thread has ended; before it is shown, the
    // home screen's widgets are made while the thread runs.
    void setVisible(bool visible) override;
    // The picture of the look in use, the text and the animation; made when
    // the splash is shown, once.
    void makeLook();
    // Makes and styles the home screen's widgets now, for the splash made next.
    static void makeHomeAhead();
    // The widgets makeHomeAhead() made, now the caller's; null when none were made.
    static VantorMain* takeHomeAhead();
    // The home screen opened at the end of the start, null until then.
    VantorMain* homeScreen() const { return m_home; }

public slots:
    void SplashThreadComplete();
    void changeEvent(QEvent* event) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static VantorMain* makeHomeWidgets();
    void retranslateForm();

    QLabel* logo = nullptr;
    QLabel* movie_lbl = nullptr;
    QLabel* InIt_Label = nullptr;
    SplashThread* m_thread = nullptr;
    QMovie* m_movie = nullptr;
    VantorMain* m_home = nullptr;
    VantorMain* m_prepared = nullptr; // the home screen's widgets, made while the thread runs
    bool m_waitedShortly = false;
    WindowDrag m_drag;
};
