// Start-up of both programs against a bare Qt program: from the start of the process to its first
// visible window (offscreen). Each iteration starts the program's own start-up (the function its
// main() runs, in a small program that ends at the first visible window) and then the bare Qt
// program with as many hidden and shown windows as the program had at that moment, side by side so
// that both meet the same load of the machine. The time is the program's; the counters give the
// bare program's time and the ratio of the two.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QList>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct FirstWindow
{
    double seconds = 0; // from before the process was started to its first visible window
    int hidden = 0;
    int shown = 0;
};

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Runs `program` with `arguments` in an empty folder (Pipalon keeps its media database in the
// folder it was started in) and reads what it reports at its first window; nullopt when it ends
// without one or takes longer than a minute.
std::optional<FirstWindow> startProgram(const std::string &program, const std::vector<std::string> &arguments)
{
    static QTemporaryDir folder;
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const std::string &a : arguments)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    const QByteArray directory = folder.path().toLocal8Bit();

    const long long start = monotonicNanoseconds();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        if (chdir(directory.constData()) != 0)
            _exit(126);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    if (child < 0) {
        close(out[0]);
        return std::nullopt;
    }
    std::string report;
    pollfd wait{out[0], POLLIN, 0};
    const long long deadline = start + 60'000'000'000LL;
    for (;;) {
        const long long left = (deadline - monotonicNanoseconds()) / 1'000'000;
        const int ready = left > 0 ? poll(&wait, 1, int(left)) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            kill(child, SIGKILL);
            break;
        }
        char buffer[128];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        report.append(buffer, std::size_t(n));
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    long long shownAt = 0;
    FirstWindow first;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0
        || std::sscanf(report.c_str(), "%lld %d %d", &shownAt, &first.hidden, &first.shown) != 3)
        return std::nullopt;
    first.seconds = double(shownAt - start) / 1e9;
    return first;
}

void startUp(benchmark::State &state, const char *program)
{
    // Offscreen unless another platform is asked for (xcb under Xvfb, for example).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    double programSeconds = 0;
    double bareSeconds = 0;
    FirstWindow first;
    for (auto _ : state) {
        const std::optional<FirstWindow> real = startProgram(program, {});
        if (!real) {
            state.SkipWithError("the program showed no window");
            return;
        }
        first = *real;
        const std::optional<FirstWindow> bare = startProgram(
            BENCH_START_BARE, {std::to_string(real->hidden), std::to_string(real->shown)});
        if (!bare || bare->hidden != real->hidden || bare->shown != real->shown) {
            state.SkipWithError("the bare program showed no window or other windows");
            return;
        }
        state.SetIterationTime(real->seconds);
        programSeconds += real->seconds;
        bareSeconds += bare->seconds;
    }
    state.counters["bare_ms"] = benchmark::Counter(bareSeconds * 1000 / double(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(bareSeconds > 0 ? programSeconds / bareSeconds : 0);
    state.counters["hidden"] = first.hidden;
    state.counters["shown"] = first.shown;
}

void BM_StartPipalon(benchmark::State &state)
{
    startUp(state, BENCH_START_PIPALON);
}

void BM_StartFragolo(benchmark::State &state)
{
    startUp(state, BENCH_START_FRAGOLO);
}

BENCHMARK(BM_StartPipalon)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartFragolo)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
