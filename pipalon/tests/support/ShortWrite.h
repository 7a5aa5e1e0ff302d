// Child processes for tests of the file handling. A real short write: the save runs in a child
// whose files may not grow beyond a few bytes, with the signal for an exceeded limit ignored, so
// that write() fails with EFBIG part-way exactly as on a full disk; the parent then checks what is
// left on disk. A child also guards steps that must not hang (opening a FIFO): it is stopped by
// an alarm, and the parent sees a failure instead of a test that never ends.
#pragma once

#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs `body` in a child, under the file-size limit when one is given, for at most `seconds`;
// returns its result (0..255), or -1 when the child did not end normally (killed by the alarm).
inline int runInChild(const std::function<int()> &body, rlim_t fileSizeLimit = RLIM_INFINITY,
                      unsigned seconds = 20)
{
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        if (fileSizeLimit != RLIM_INFINITY) {
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_IGN);
        }
        alarm(seconds);
        // _exit: the child must not run the parent's exit handlers or flush its streams twice.
        _exit(body() & 0xff);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

inline int runUnderFileSizeLimit(rlim_t limitBytes, const std::function<int()> &body)
{
    return runInChild(body, limitBytes);
}
