/*
 * Carries figures from a measured program to its parent over standard output. The child writes an
 * empty line at its first frame and then one number per line; run() starts it, times that first
 * byte and collects the numbers until the output ends.
 */
#include "bench/probe.hpp"

#include "desktop/paths.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace tumblor::probe {

void reportFirstFrame()
{
    std::putchar('\n');
    // Output to a pipe is buffered, so without the flush the parent would see this line too late.
    std::fflush(stdout);
}

void report(double figure)
{
    std::printf("%.9f\n", figure);
}

void reportMemory()
{
    double pages = 0;
    // The second number is the resident size; it overwrites the first. With pages of 4096 bytes,
    // 25600 of them make 100 MiB.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    report(pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20));
}

Figures run(const std::string& program, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), paths::programFolder() / program);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failure = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, the reading below would never come to an end.
    close(ends[1]);

    std::FILE* output = fdopen(ends[0], "r");
    std::fgetc(output);
    Figures figures{std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
    for (double figure = 0; std::fscanf(output, "%lf", &figure) == 1;)
        figures.push_back(figure);
    std::fclose(output);
    int status = 0;
    if (failure != 0 || waitpid(child, &status, 0) < 0 || status != 0)
        throw std::runtime_error(program + " did not run");
    return figures;
}

} // namespace tumblor::probe
