#include "platform/Logging.h"

#include <QDateTime>

#include <cstdio>
#include <cstdlib>

Q_LOGGING_CATEGORY(lcVantor, "vantor", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSchedule, "vantor.schedule", QtInfoMsg)

namespace Logging {

namespace {

void writeLine(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (isHarmlessToolkitNote(context.category, message))
        return;
    const QByteArray line = formatLine(type, message).toLocal8Bit() + '\n';
    // One write per line: the launcher and the run it hands off to append to
    // the same log, and their lines must not mix.
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

bool isHarmlessToolkitNote(const char* category, const QString& message)
{
    // A dialog closes; the window manager takes down the frame it had put
    // round it while the X11 plug-in still measures that frame (major code
    // 40, TranslateCoords, on the frame's id). The plug-in learns the frame
    // is gone and says so; the dialog is closed either way.
    return category && qstrcmp(category, "qt.qpa.xcb") == 0 &&
           message.contains(QLatin1String("XCB error: 3 (BadWindow)")) &&
           message.contains(QLatin1String("major code: 40 (TranslateCoords)"));
}

QString timestamp()
{
    // The zone goes with the time: the session that reads the log, the cron
    // daemon that started the run and the run itself may each keep another one.
    const QDateTime now = QDateTime::currentDateTime();
    const int offset = now.offsetFromUtc();
    const int minutes = qAbs(offset) / 60;
    return now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) +
           QStringLiteral(" UTC%1%2:%3")
               .arg(QLatin1Char(offset < 0 ? '-' : '+'))
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString formatLine(QtMsgType type, const QString& message)
{
    QString text = message.trimmed();
    // A message of several lines stays one line of the log.
    text.replace(QLatin1Char('\n'), QStringLiteral(" | "));
    const char* severity = nullptr;
    switch (type) {
    case QtWarningMsg:
        severity = "warning: ";
        break;
    case QtCriticalMsg:
        severity = "error: ";
        break;
    case QtFatalMsg:
        severity = "fatal: ";
        break;
    default:
        break;
    }
    return timestamp() + QLatin1Char(' ') + (severity ? QLatin1String(severity) : QLatin1String()) + text;
}

void useTimestamps()
{
    qInstallMessageHandler(writeLine);
}

void event(const QString& text)
{
    qCInfo(lcSchedule).noquote() << text;
}

} // namespace Logging
