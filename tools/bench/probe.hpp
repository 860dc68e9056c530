#pragma once

#include <string>
#include <vector>

/// What is measured on a whole process.
namespace tumblor::probe {

/// In a probed process: says that the first frame is on the screen.
void reportFirstFrame();

/// In a probed process, once it has drawn for a while: says how much memory it holds.
void reportMemory();

struct Report {
    double secondsToFirstFrame = 0;
    double residentMebibytes = 0;
};

/// Runs a program of this folder to its end and collects what it reports.
Report run(const std::string& program, std::vector<std::string> arguments);

} // namespace tumblor::probe
