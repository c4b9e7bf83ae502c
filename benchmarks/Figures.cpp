/*
 * Supplies the benchmarks with clocks, memory readings and statistics, and prints each result as a
 * line of name and value. The memory figures are parsed from the process's own status under /proc,
 * so they need Linux. Processor use sets the process's processor time against the steady clock.
 */
#include "Figures.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <numeric>
#include <string>

namespace benchmarks {
namespace {

double readMemoryStatus(std::string_view field) {
    constexpr double KibPerMib = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The number parser skips the blanks after the field and stops at the unit: "VmRSS:
        // 20480 kB" gives 20480 / 1024 = 20.
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / KibPerMib;
    }
    throw std::runtime_error("the system does not tell a process's memory");
}

double processorMilliseconds() {
    return 1000 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace

void printFigure(std::string_view name, double value) {
    std::cout << name << ' ' << std::fixed << std::setprecision(5) << value << std::endl;
}

double nowInMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double currentMemory() {
    return readMemoryStatus("VmRSS:");
}

double peakMemory() {
    return readMemoryStatus("VmHWM:");
}

double processorUseDuring(const std::function<void()>& work) {
    const double start = nowInMilliseconds();
    const double usedBefore = processorMilliseconds();
    work();
    return 100 * (processorMilliseconds() - usedBefore) / (nowInMilliseconds() - start);
}

double percentile(std::vector<double> values, int percent) {
    if (values.empty())
        return 0;
    // Rounds down to an existing value instead of interpolating: for 120 values and 50 percent,
    // 119 * 50 / 100 is place 59, the lower of the middle two.
    const auto place = values.begin() + (std::ssize(values) - 1) * percent / 100;
    std::ranges::nth_element(values, place);
    return *place;
}

double median(const std::vector<double>& values) {
    return percentile(values, 50);
}

double mean(const std::vector<double>& values) {
    return values.empty() ? 0 : std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

} // namespace benchmarks
