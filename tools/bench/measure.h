#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace Bench {

/// Prints "name: number".
void Report(std::string_view name, double figure);

/// Seconds that `work` takes on the wall clock, or on this thread's or this process's CPU clock.
double WallSeconds(const std::function<void()>& work);
double ThreadSeconds(const std::function<void()>& work);
double ProcessSeconds(const std::function<void()>& work);

/// `fraction` is 0.5 for the median.
double Percentile(std::vector<double> samples, double fraction);

double ResidentMegabytes();
double PeakResidentMegabytes();

/// Runs `work` in a process of its own, since the game starts only once in each. Throws if it fails.
double InOwnProcess(const std::function<double()>& work);

} // namespace Bench
