// celovine-sky making one horizon chart, as a user runs it: the whole
// process (start, the catalogue, the chart, the file), in the screen style
// (the baseline) and in the chart style at 640x480 and on A4 (PNG at 300
// dpi), as PNG, SVG and PDF. The counter maxRssKiB is the run's peak
// memory. The program beside the benchmark's, or CELOVINE_BENCH_SKY_PROGRAM.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string skyProgram() {
    if (const char* given = std::getenv("CELOVINE_BENCH_SKY_PROGRAM")) return given;
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path(self, length > 0 ? size_t(length) : 0);
    return path.substr(0, path.rfind('/') + 1) + "celovine-sky";
}

struct ChartCase {
    const char* label;
    std::vector<const char*> arguments;  // after "horizon", before the moment and -o
    const char* output;
};

const ChartCase kCases[] = {
    {"screen_png_640x480", {"--style", "screen"}, "png"},
    {"screen_svg_640x480", {"--style", "screen"}, "svg"},
    {"screen_pdf_640x480", {"--style", "screen"}, "pdf"},
    {"chart_png_640x480", {"--size", "640x480"}, "png"},
    {"chart_svg_640x480", {"--size", "640x480"}, "svg"},
    {"chart_pdf_640x480", {"--size", "640x480"}, "pdf"},
    {"chart_png_a4_300dpi", {"--paper", "A4", "--dpi", "300"}, "png"},
    {"chart_svg_a4", {"--paper", "A4"}, "svg"},
    {"chart_pdf_a4", {"--paper", "A4"}, "pdf"},
};

// One run; the peak memory in KiB, or -1 when it failed.
long runChart(const std::string& program, const ChartCase& c, const std::string& output) {
    std::vector<const char*> argv = {program.c_str(), "horizon"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    for (const char* a : {"--at", "2026-08-12 22:00", "--lat", "51.48N", "--lon", "0", "--tz",
                          "Europe/London", "-o", output.c_str()})
        argv.push_back(a);
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int nowhere = ::open("/dev/null", O_RDWR);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        execv(program.c_str(), const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

void BM_HorizonChart(benchmark::State& state) {
    const ChartCase& c = kCases[state.range(0)];
    state.SetLabel(c.label);
    const std::string program = skyProgram();
    const std::string output = "/tmp/celovine_chart_bench." + std::string(c.output);
    long peak = 0;
    for (auto _ : state) {
        const long kib = runChart(program, c, output);
        if (kib < 0) {
            state.SkipWithError("celovine-sky did not write the chart");
            return;
        }
        peak = std::max(peak, kib);
    }
    state.counters["maxRssKiB"] = double(peak);
    std::remove(output.c_str());
}

}  // namespace

BENCHMARK(BM_HorizonChart)
    ->DenseRange(0, int(std::size(kCases)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
