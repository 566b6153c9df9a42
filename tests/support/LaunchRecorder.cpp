/*
 * Routes Launcher's opens into a list for the recorder's lifetime, answering each with m_accept.
 */
#include "support/LaunchRecorder.h"

#include "platform/Launcher.h"

LaunchRecorder::LaunchRecorder()
{
    Launcher::setHandler([this](const QUrl& url) {
        m_opened << url;
        return m_accept;
    });
}

LaunchRecorder::~LaunchRecorder()
{
    Launcher::setHandler(nullptr);
}
