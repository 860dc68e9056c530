/*
 * Turns the command line into Options, or ends the process: asking for help prints the usage and
 * exits with success, while a mistake goes to the error stream and exits with status 2.
 */
#include "desktop/options.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

namespace tumblor {

Options Options::parse(int argc, char** argv, const std::string& purpose, bool takesSeed)
{
    constexpr int kMisuse = 2;
    Options options;
    CLI::App parser(purpose, std::filesystem::path(argv[0]).filename());
    parser.add_option("--data", options.data, "Where saves go (default: $XDG_DATA_HOME/tumblor)")
        ->type_name("DIR");
    parser.add_option("--config", options.config, "JSON to merge over the packaged config")
        ->type_name("FILE");
    // Where seeds are not taken the option stays unknown, so giving --seed counts as a mistake.
    if (takesSeed)
        parser.add_option("--seed", options.seed, "Makes the game's random draws repeatable")->type_name("N");

    try {
        // CallForHelp derives from ParseError, so its handler has to stand first.
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << parser.help();
        std::exit(EXIT_SUCCESS);
    } catch (const CLI::ParseError& mistake) {
        std::cerr << parser.get_name() << ": " << mistake.what() << '\n';
        std::exit(kMisuse);
    }
    return options;
}

} // namespace tumblor
