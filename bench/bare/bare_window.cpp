// The yardstick of bench_startup: the least a Qt Widgets program does to put
// a window on the screen. One window of the home screen's size with one line
// of text; it reports its first drawn picture and its peak memory exactly as
// the program does with VANTOR_QUIT_AT_HOME set, then quits. It links Qt
// Widgets only.
#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

class QuitAtFirstPaint : public QObject
{
public:
    explicit QuitAtFirstPaint(QWidget* window) : m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] {
                QFile status(QStringLiteral("/proc/self/status"));
                QByteArray peak;
                if (status.open(QIODevice::ReadOnly)) {
                    for (const QByteArray& line : status.readAll().split('\n')) {
                        if (line.startsWith("VmHWM:"))
                            peak = line.mid(6).simplified();
                    }
                }
                std::fprintf(stderr, "home screen shown (peak %s)\n", peak.constData());
                std::fflush(stderr);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    QWidget* m_window;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(928, 654);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Hello"), &window), 0, Qt::AlignCenter);
    QuitAtFirstPaint quit(&window);
    app.installEventFilter(&quit);
    window.show();
    return app.exec();
}
