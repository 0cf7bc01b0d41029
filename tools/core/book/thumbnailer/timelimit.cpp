#include "timelimit.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

timespec Now()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t;
}

// What is left of `seconds` since `start`; zero once it is over.
timespec Left(const timespec &start, int seconds)
{
    const timespec now = Now();
    long long ns = (start.tv_sec + seconds - now.tv_sec) * 1000000000LL +
                   (start.tv_nsec - now.tv_nsec);
    if (ns < 0)
        ns = 0;
    return {time_t(ns / 1000000000LL), long(ns % 1000000000LL)};
}

int StatusOf(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace

int RunWithTimeLimit(int seconds, const std::function<int()> &work)
{
    // The signals are taken by sigtimedwait below, never by a handler.
    sigset_t watched, before;
    sigemptyset(&watched);
    for (int s : {SIGCHLD, SIGTERM, SIGINT, SIGHUP})
        sigaddset(&watched, s);
    sigprocmask(SIG_BLOCK, &watched, &before);

    const pid_t child = fork();
    if (child < 0)
        return 1;
    if (child == 0) {
        // Its own group, so that one kill reaches the workers it starts;
        // and it dies with us should we be killed outright.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        sigprocmask(SIG_SETMASK, &before, nullptr);
        _exit(work());
    }
    setpgid(child, child);   // also here: no kill may come before the child's own call

    const timespec start = Now();
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child)
            return StatusOf(status);
        const timespec left = Left(start, seconds);
        if (left.tv_sec == 0 && left.tv_nsec == 0)
            break;
        siginfo_t info {};
        const int sig = sigtimedwait(&watched, &info, &left);
        if (sig == SIGCHLD || (sig < 0 && errno == EINTR))
            continue;
        if (sig < 0 && errno != EAGAIN)
            continue;
        break;   // out of time, or told to end
    }
    kill(-child, SIGKILL);
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return 1;
}
