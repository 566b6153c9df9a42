#pragma once

#include <functional>

// Work on files that can take seconds (a folder of a million entries looked
// up one by one) is done on a thread of its own while the windows stay live:
// run() returns when the work is done, as a plain call would, but the event
// loop runs meanwhile and the busy sign is shown, application-modal, so the
// windows repaint and take no other click until then. Work that is done in a
// moment is simply waited for, with no sign and no event loop.
namespace BusyWork {

void run(const std::function<void()>& work);

// Called on the work's thread before each piece of work; empty in the
// program. Tests hold the work with it to see the windows answer meanwhile.
extern std::function<void()> beforeWork;

} // namespace BusyWork
