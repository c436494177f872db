// Stopping and ending another thread from outside, through signals that the thread
// handles itself. Only threads that CreateThread made receive them.
#pragma once

namespace posix_kernel {

class ThreadObject;

// Installs the signal handlers; idempotent.
void install_control_signals();

// Asks the thread to act on a request; harmless once the thread has ended.
void send(ThreadObject &thread, int request);
// Wakes a thread stopped by a suspension whose count has come back to 0.
void send_resume(ThreadObject &thread);

// Acts on requests on the calling thread: stops it while its suspend count is not 0, or
// ends it.
void perform(int requests);

// From here on the calling thread no longer reacts to requests.
void ignore_control_signals();

// Tells every waiting suspender that the thread no longer runs.
void acknowledge(ThreadObject &thread);

}  // namespace posix_kernel
