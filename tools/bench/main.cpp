#include "bench/frame_bench.hpp"
#include "bench/probe.hpp"
#include "engine/system/log.hpp"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>

namespace tumblor {
namespace {

/// The program runs itself with one of these and a data folder, for what takes a process of its own.
constexpr std::string_view kStartOnly = "--start-only";
constexpr std::string_view kTenLevels = "--ten-levels";
constexpr int kStarts = 9;

/// What the game's own main does up to its first frame.
void startOnly(const std::filesystem::path& data)
{
    App app({.data = data});
    const Window window(Window::Kind::OnScreen);
    Host host(window);
    app.start(Desktop::Present);
    host.showFrame(0);
    probe::reportFirstFrame();
    probe::reportMemory();
}

void tenLevels(const std::filesystem::path& data)
{
    FrameBench bench({.data = data, .seed = 1});
    probe::reportFirstFrame();
    bench.playLevels(10);
    probe::reportMemory();
}

probe::Report medianStart(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<probe::Report> reports(kStarts);
    for (probe::Report& report : reports)
        report = probe::run(program, arguments);
    std::sort(reports.begin(), reports.end(),
              [](const auto& a, const auto& b) { return a.secondsToFirstFrame < b.secondsToFirstFrame; });
    return reports[kStarts / 2];
}

void printRatio(std::string_view what, double seconds, std::string_view reference, double referenceSeconds,
                double budget)
{
    const double ratio = seconds / referenceSeconds;
    fmt::print("{:<44}{:>9.3f} ms = {:5.2f} x {:<14}({:7.3f} ms)  budget {:>4} x  {}\n", what, seconds * 1000,
               ratio, reference, referenceSeconds * 1000, budget, ratio <= budget ? "holds" : "MISSED");
}

void measure(const std::filesystem::path& scratch)
{
    const probe::Report bare = medianStart("tumblor-bare-window", {});
    const probe::Report game = medianStart("tumblor-bench", {std::string(kStartOnly), scratch / "start"});
    const double memory =
        probe::run("tumblor-bench", {std::string(kTenLevels), scratch / "levels"}).residentMebibytes;

    FrameBench bench({.data = scratch / "play", .seed = 1});
    const double empty = bench.emptyFrame();
    const double fire = bench.fireFrame();
    const auto opening = bench.slowestOpening();
    const double heaviest = bench.heaviestFrame();
    const auto undrawn = bench.undrawnFrames(4, 1000);

    printRatio("a drawn frame in fire mode", fire, "empty frame", empty, 10);
    printRatio("chest result with 100 flying items", heaviest, "empty frame", empty, 15);
    printRatio("a frame of play without drawing", undrawn.low, "empty frame", empty, 0.1);
    printRatio("that frame at level 1000", undrawn.high, "level 4", undrawn.low, 1.2);
    printRatio("slowest first opening: " + opening.panel, opening.seconds, "drawn frame", fire, 2);
    printRatio("process start to first frame", game.secondsToFirstFrame, "bare window",
               bare.secondsToFirstFrame, 1.5);

    constexpr double kMemoryBudget = 40;
    const double extra = memory - bare.residentMebibytes;
    fmt::print("{:<44}{:>8.1f} MiB = {:5.1f} + {:<14}({:6.1f} MiB)  budget {} MiB  {}\n",
               "resident memory after ten levels", memory, extra, "bare window", bare.residentMebibytes,
               kMemoryBudget, extra <= kMemoryBudget ? "holds" : "MISSED");
}

} // namespace
} // namespace tumblor

/// Prints the game's speed and size, each beside its reference from the same run. It needs a display.
int main(int argc, char** argv)
{
    using namespace tumblor;
    engine::log::setEcho(false);
    const auto scratch = std::filesystem::temp_directory_path() / fmt::format("tumblor-bench-{}", getpid());
    int status = EXIT_SUCCESS;
    try {
        if (argc == 3 && argv[1] == kStartOnly)
            startOnly(argv[2]);
        else if (argc == 3 && argv[1] == kTenLevels)
            tenLevels(argv[2]);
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
