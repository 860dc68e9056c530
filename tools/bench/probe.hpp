#pragma once

#include <string>
#include <vector>

/// What is measured on a whole process.
namespace tumblor::probe {

/// In a probed process: says that the first frame is on the screen.
void reportFirstFrame();

/// In a probed process, after its first frame: passes a figure on, or how many MiB of memory it holds.
void report(double figure);
void reportMemory();

/// The seconds to a process's first frame, then what it reported.
using Figures = std::vector<double>;

/// Runs a program of this folder to its end.
Figures run(const std::string& program, std::vector<std::string> arguments);

} // namespace tumblor::probe
