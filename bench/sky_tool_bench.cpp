// celovine-sky as whole processes: one screen-style PNG chart, one table, and
// a year of daily charts in one command beside the same year as 365 commands
// (the baseline, as the year had to be made before), each into an empty
// folder; the counter cpu_ms is the processes' CPU time beside the elapsed
// time. CELOVINE_BENCH_SKY_PROGRAM names another build's program to compare
// with.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string kDataFolder = CELOVINE_SOURCE_DIR "/data";

std::string skyProgram() {
    if (const char* given = std::getenv("CELOVINE_BENCH_SKY_PROGRAM")) return given;
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string path(self, length > 0 ? size_t(length) : 0);
    return path.substr(0, path.rfind('/') + 1) + "celovine-sky";
}

// Runs the program with the arguments; true when it ended with status 0.
bool runSky(const std::vector<std::string>& arguments) {
    const std::string program = skyProgram();
    const pid_t child = fork();
    if (child == 0) {
        const int nowhere = ::open("/dev/null", O_RDWR);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        ::setenv("CELOVINE", kDataFolder.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A fresh folder for the outputs.
std::string outputFolder() {
    const std::string folder = "/tmp/celovine_sky_bench_" + std::to_string(::getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

const std::vector<std::string> kPlace = {"--lat", "45N", "--lon", "93W", "--ephemeris", "classic"};

std::vector<std::string> withPlace(std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), kPlace.begin(), kPlace.end());
    return arguments;
}

// The CPU time (user and system) of the ended children so far, in ms.
double childrenCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The counter cpu_ms: the children's CPU time an iteration, beside the
// elapsed time the benchmark measures (which holds the waits for the disk).
void countCpu(benchmark::State& state, double startCpuMs) {
    if (state.iterations() > 0)
        state.counters["cpu_ms"] = (childrenCpuMs() - startCpuMs) / double(state.iterations());
}

// Empties the run's output folder outside the timing.
void emptyUntimed(benchmark::State& state, const std::string& folder) {
    state.PauseTiming();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    state.ResumeTiming();
}

// Each run writes into an empty folder (emptied outside the timing).
void runEach(benchmark::State& state, const std::string& folder, const std::vector<std::string>& arguments) {
    const double startCpuMs = childrenCpuMs();
    for (auto _ : state) {
        emptyUntimed(state, folder);
        if (!runSky(arguments)) return state.SkipWithError("celovine-sky did not end with status 0");
    }
    countCpu(state, startCpuMs);
}

void BM_SkyToolPng(benchmark::State& state) {
    const std::string folder = outputFolder();
    runEach(
        state, folder,
        withPlace({"horizon", "--style", "screen", "--at", "2026-06-15 21:00", "-o", folder + "/chart.png"}));
    std::filesystem::remove_all(folder);
}

void BM_SkyToolTable(benchmark::State& state) {
    const std::string folder = outputFolder();
    runEach(state, folder, withPlace({"positions", "--at", "2026-06-15 21:00", "-o", folder + "/table.txt"}));
    std::filesystem::remove_all(folder);
}

void BM_SkyToolYearOneCommand(benchmark::State& state) {
    const std::string folder = outputFolder();
    runEach(state, folder,
            withPlace({"horizon", "--style", "screen", "--at", "2026-01-01 21:00", "--every", "1d", "--until",
                       "2026-12-31", "-o", folder + "/chart-%Y%m%d.png"}));
    std::filesystem::remove_all(folder);
}

// The baseline: the same 365 charts as 365 commands.
void BM_SkyToolYearOneCommandEachDay(benchmark::State& state) {
    const std::string folder = outputFolder();
    const double startCpuMs = childrenCpuMs();
    for (auto _ : state) {
        emptyUntimed(state, folder);
        for (int day = 0; day < 365; ++day) {
            char moment[32], file[64];
            const int month = 1 + day / 31 % 12, dayOfMonth = 1 + day % 28;  // 365 distinct days
            std::snprintf(moment, sizeof moment, "2026-%02d-%02d 21:%02d", month, dayOfMonth, day % 60);
            std::snprintf(file, sizeof file, "/chart-%03d.png", day);
            if (!runSky(withPlace({"horizon", "--style", "screen", "--at", moment, "-o", folder + file})))
                return state.SkipWithError("celovine-sky did not end with status 0");
        }
    }
    countCpu(state, startCpuMs);
    std::filesystem::remove_all(folder);
}

BENCHMARK(BM_SkyToolPng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkyToolTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkyToolYearOneCommand)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkyToolYearOneCommandEachDay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
