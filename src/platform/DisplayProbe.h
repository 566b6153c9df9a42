#pragma once

#include <QByteArray>

// Whether a window can reach a desktop at all. A scheduled run starts from
// cron, possibly while its user is logged out: the X server named in DISPLAY
// is then gone, and the windowing plug-in would end the process before the
// erasure begins.
namespace DisplayProbe {

// True when QT_QPA_PLATFORM chooses a platform, a Wayland socket is there, or
// the X display answers on its socket (a display on another host is taken as
// reachable).
bool displayReachable();

// Before the application object exists: chooses the offscreen platform when
// no display can be reached, so the run still happens and writes its records.
// True when it did.
bool useOffscreenWithoutDisplay();

// The temporary folder to use for TMPDIR given as `given`: the folder
// itself when it is a full path to a real folder the user may write in and
// that is the user's own (or root's with the sticky bit, as /tmp is), else
// /tmp. Never the file system's root.
QByteArray usableTempFolder(const QByteArray& given, unsigned uid);

// Before anything makes a temporary file: a TMPDIR that names a missing
// folder, or one that is not the user's own, is replaced by /tmp, so Qt's
// temporary folder (which is empty for a missing one, putting what it makes
// at the root) and the program's own files there are in a folder of the user's.
void useOwnTempFolder();

// Before the application object exists: when no XDG_RUNTIME_DIR is set (cron
// sets none), names the session's folder when it is there, else a private
// folder in the temporary folder, which is what Qt would fall back to, only
// without the warning it writes into every scheduled run's log.
void useRuntimeFolder();

// Before the application object exists: every window is drawn by Qt's raster
// engine, so the X plug-in is told not to set up OpenGL, which would load the
// system's GL driver (with Mesa, its whole compiler: some 50 MB resident) for
// nothing. A value the user set is kept.
void drawWithoutOpenGL();

} // namespace DisplayProbe
