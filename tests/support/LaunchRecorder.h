#pragma once

#include <QList>
#include <QUrl>

// While it lives, everything the program opens through Launcher (links, files,
// folders, bundles) is recorded here instead of being opened for real.
class LaunchRecorder
{
public:
    LaunchRecorder();
    ~LaunchRecorder();
    LaunchRecorder(const LaunchRecorder&) = delete;
    LaunchRecorder& operator=(const LaunchRecorder&) = delete;

    const QList<QUrl>& opened() const { return m_opened; }
    void clear() { m_opened.clear(); }
    // Answers every later open as a system with no program for it would.
    void refuse(bool refusing = true) { m_accept = !refusing; }

private:
    QList<QUrl> m_opened;
    bool m_accept = true;
};
