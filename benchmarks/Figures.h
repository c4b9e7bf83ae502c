#pragma once

#include <functional>
#include <string_view>
#include <vector>

/// What the benchmark programs share. It knows nothing of the engine, so that the bare window stays bare.
namespace benchmarks {

inline constexpr int WindowWidth = 1024;
inline constexpr int WindowHeight = 768;

/// Writes a line for report.py.
void printFigure(std::string_view name, double value);

/// On the monotonic clock, which all processes share.
double nowInMilliseconds();

/// Resident, in MiB.
double currentMemory();
double peakMemory();

/// The percentage of one core that all the threads together use while `work` runs.
double processorUseDuring(const std::function<void()>& work);

/// These answer 0 when there are no values.
double percentile(std::vector<double> values, int percent);
double median(const std::vector<double>& values);
double mean(const std::vector<double>& values);

} // namespace benchmarks
