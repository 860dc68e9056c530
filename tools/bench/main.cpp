/*
 * Measures the game against simpler references and prints whether each ratio keeps its budget. Run
 * without arguments, the program starts copies of itself and the bare window for the figures that
 * need a fresh process, then times frames in its own process. Run with a probe's name and a data
 * folder, it is such a copy and prints its figures for the parent to read. The first output of a
 * probe has to be reportFirstFrame(), since the parent takes the arrival of the first byte as the
 * first figure.
 */
#include "bench/frame_bench.hpp"
#include "bench/probe.hpp"
#include "engine/system/log.hpp"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <map>

namespace tumblor {
namespace {

// Odd numbers, so that the median is a figure that was really measured.
constexpr int kStarts = 9;
constexpr int kOpeningRuns = 5;

/// What the game's own main does up to its first frame.
void startOnly(const std::filesystem::path& data)
{
    App app({.data = data});
    const Window window(Window::Kind::OnScreen);
    Host host(window);
    app.start(Desktop::Present);
    host.showFrame(0);
    probe::reportFirstFrame();
}

void tenLevels(const std::filesystem::path& data)
{
    FrameBench bench({.data = data, .seed = 1});
    probe::reportFirstFrame();
    bench.playLevels(10);
    probe::reportMemory();
}

void openPanels(const std::filesystem::path& data)
{
    FrameBench bench({.data = data, .seed = 1});
    probe::reportFirstFrame();
    for (const double seconds : bench.openings())
        probe::report(seconds);
}

/// The program runs itself with one of these names and a data folder, for what takes a fresh process.
const std::map<std::string_view, void (*)(const std::filesystem::path&)> kProbes = {
    {"start", startOnly},
    {"levels", tenLevels},
    {"panels", openPanels},
};

/// Each figure's median over several runs, which sets aside what else the machine was doing.
probe::Figures medians(int runs, const std::string& program, const std::vector<std::string>& arguments = {})
{
    // One column for each figure, filled over the runs, so every run must report equally many.
    // Runs of {1, 10}, {3, 12} and {2, 11} give {2, 11}.
    std::vector<std::vector<double>> columns;
    for (int run = 0; run < runs; ++run) {
        const probe::Figures figures = probe::run(program, arguments);
        columns.resize(figures.size());
        for (std::size_t i = 0; i < figures.size(); ++i)
            columns[i].push_back(figures[i]);
    }
    probe::Figures middle(columns.size());
    std::ranges::transform(columns, middle.begin(), median);
    return middle;
}

void printRatio(std::string_view what, double seconds, std::string_view reference, double referenceSeconds,
                double budget)
{
    // A ratio equal to the budget still holds. For example, 3 ms against an empty frame of 0.5 ms
    // is 6 x, within a budget of 10.
    const double ratio = seconds / referenceSeconds;
    fmt::print("{:<44}{:>9.3f} ms = {:5.2f} x {:<14}({:7.3f} ms)  budget {:>4} x  {}\n", what, seconds * 1000,
               ratio, reference, referenceSeconds * 1000, budget, ratio <= budget ? "holds" : "MISSED");
}

void measure(const std::filesystem::path& scratch)
{
    const auto probed = [&](int runs, const std::string& name) {
        // The runs of one probe share a data folder, but different probes do not.
        return medians(runs, "tumblor-bench", {name, scratch / name});
    };
    const probe::Figures bare = medians(kStarts, "tumblor-bare-window");
    const double start = probed(kStarts, "start").front();
    const double memory = probed(1, "levels").back();
    const probe::Figures panels = probed(kOpeningRuns, "panels");
    // The first figure is the time to the first frame and no panel, so the search starts behind
    // it. That shifts the names by one: figure 3 belongs to opening 2, the offers.
    const auto slowest = std::max_element(panels.begin() + 1, panels.end());

    FrameBench bench({.data = scratch / "play", .seed = 1});
    const double empty = bench.emptyFrame();
    const double fire = bench.fireFrame();
    const double heaviest = bench.heaviestFrame();
    // Has to be the last of the four, as it switches drawing off for good.
    const auto undrawn = bench.undrawnFrames(4, 1000);

    printRatio("a drawn frame in fire mode", fire, "empty frame", empty, 10);
    printRatio("chest result with 100 flying items", heaviest, "empty frame", empty, 15);
    printRatio("a frame of play without drawing", undrawn.low, "empty frame", empty, 0.1);
    printRatio("that frame at level 1000", undrawn.high, "level 4", undrawn.low, 1.2);
    printRatio("slowest first opening: " + FrameBench::panelName(slowest - panels.begin() - 1), *slowest,
               "drawn frame", fire, 2);
    printRatio("process start to first frame", start, "bare window", bare.front(), 1.5);

    constexpr double kMemoryBudget = 40;
    const double extra = memory - bare.back();
    fmt::print("{:<44}{:>8.1f} MiB = {:5.1f} + {:<14}({:6.1f} MiB)  budget {} MiB  {}\n",
               "resident memory after ten levels", memory, extra, "bare window", bare.back(), kMemoryBudget,
               extra <= kMemoryBudget ? "holds" : "MISSED");
}

} // namespace
} // namespace tumblor

/// Prints the game's speed and size, each beside its reference from the same run. It needs a display.
int main(int argc, char** argv)
{
    using namespace tumblor;
    engine::log::setEcho(false);
    // The process number keeps two benchmarks apart. A probe computes a path of its own here and
    // works in the folder it was given, so the removal at the end leaves the parent's data alone.
    const auto scratch = std::filesystem::temp_directory_path() / fmt::format("tumblor-bench-{}", getpid());
    int status = EXIT_SUCCESS;
    try {
        // An unknown name makes at() throw. The probe then exits with a failure, which the
        // parent's probe::run() turns into an exception.
        if (argc == 3)
            kProbes.at(argv[1])(argv[2]);
        else
            measure(scratch);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "tumblor-bench: {}\n", failure.what());
        status = EXIT_FAILURE;
    }
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return status;
}
