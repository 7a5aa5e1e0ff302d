// A real short write for the save tests: the save runs in a forked child whose files may not grow
// beyond a few bytes, with the signal for an exceeded limit ignored, so that write() fails with
// EFBIG part-way exactly as on a full disk; the parent then checks what is left on disk.
#pragma once

#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs `body` in a child for at most `seconds`; returns its result (0..255), or -1 when the child
// did not end normally.
inline int runInChild(const std::function<int()> &body, unsigned seconds = 20)
{
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        alarm(seconds);
        // _exit: the child must not run the parent's exit handlers or flush its streams twice.
        _exit(body() & 0xff);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Inside the child: from here on no file may grow beyond `bytes`. False when the limit cannot be set.
inline bool limitFileSize(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}
