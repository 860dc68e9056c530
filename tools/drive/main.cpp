/*
 * Reads commands from standard input until it ends and answers each non-empty line, flushing at
 * once so that a program at the other end can wait for the answer before it sends more.
 */
#include "drive/commands.hpp"

#include <iostream>

int main(int argc, char** argv)
{
    using namespace tumblor;
    try {
        Driver driver(
            Options::parse(argc, argv,
                           "Tumblor without a window, on simulated time: reads one command a line and "
                           "answers each with one line of JSON. The README lists the commands.",
                           true));
        for (std::string line; std::getline(std::cin, line);)
            if (!line.empty())
                std::cout << runCommand(driver, line) << std::endl;
    } catch (const std::exception& failure) {
        std::cerr << "tumblor-drive: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
