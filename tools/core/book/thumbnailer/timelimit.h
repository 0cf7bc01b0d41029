#pragma once

#include <functional>

// Runs `work` in a child process of its own process group and waits for it
// at most `seconds`. The child's exit status is returned when it ends in
// time; when the time runs out, or this process is told to end (SIGTERM,
// SIGINT, SIGHUP), the child and everything it started (the extraction
// worker, 7zz) are killed and 1 is returned. Also 1 when no child can be
// made or it dies of a signal. Must be called before any thread is started:
// the child runs `work` after fork().
int RunWithTimeLimit(int seconds, const std::function<int()> &work);
