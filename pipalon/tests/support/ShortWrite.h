// A real short write for tests of safe saving: the save runs in a child process whose files may
// not grow beyond a few bytes, with the signal for an exceeded limit ignored, so that write() fails
// with EFBIG part-way exactly as on a full disk. The parent then checks what is left on disk.
#pragma once

#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs `body` in the child under the limit and returns its result (0..255), or -1 when the child
// did not end normally.
inline int runUnderFileSizeLimit(rlim_t limitBytes, const std::function<int()> &body)
{
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        const rlimit limit{limitBytes, limitBytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);
        // _exit: the child must not run the parent's exit handlers or flush its streams twice.
        _exit(body() & 0xff);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
