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
    std::fflush(stdout);
}

void reportMemory()
{
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    std::printf("%f\n", pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20));
}

Report run(const std::string& program, std::vector<std::string> arguments)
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
    close(ends[1]);

    Report report;
    std::FILE* output = fdopen(ends[0], "r");
    std::fgetc(output);
    report.secondsToFirstFrame =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const bool reported = std::fscanf(output, "%lf", &report.residentMebibytes) == 1;
    std::fclose(output);
    if (failure != 0 || waitpid(child, nullptr, 0) < 0 || !reported)
        throw std::runtime_error(program + " did not run");
    return report;
}

} // namespace tumblor::probe
