/*
 * Supplies the clocks, memory readings and separate processes that the benchmarks share. The three
 * timers differ only in the clock they read, and the two memory figures only in the line they take
 * from Linux's process status. A separate process sends its figure back through a pipe.
 */
#include "bench/measure.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace Bench {
namespace {

double Timed(clockid_t clock, const std::function<void()>& work) {
  timespec start{};
  timespec end{};
  clock_gettime(clock, &start);
  work();
  clock_gettime(clock, &end);
  // The nanoseconds may come out negative: from 1.9 to 2.1 seconds is 1 - 0.8 = 0.2.
  return double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) * 1e-9;
}

double StatusMegabytes(const std::string& key) {
  const std::string status = Engine::Files::Read("/proc/self/status").value();
  // stod skips the blanks after the key and stops at the unit; 204800 kB become 200.
  return std::stod(status.substr(status.find(key) + key.size())) / 1024;
}

} // namespace

void Report(std::string_view name, double figure) {
  fmt::print("{}: {:.4g}\n", name, figure);
  std::fflush(stdout);
}

double WallSeconds(const std::function<void()>& work) { return Timed(CLOCK_MONOTONIC, work); }
double ThreadSeconds(const std::function<void()>& work) { return Timed(CLOCK_THREAD_CPUTIME_ID, work); }
double ProcessSeconds(const std::function<void()>& work) { return Timed(CLOCK_PROCESS_CPUTIME_ID, work); }

double Percentile(std::vector<double> samples, double fraction) {
  std::ranges::sort(samples);
  // Rounds down to a real sample: of 200, the fraction 0.99 takes index 197. With no samples, `at`
  // throws.
  return samples.at(size_t(fraction * double(samples.size() - 1)));
}

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

double InOwnProcess(const std::function<double()>& work) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("no pipe to a measuring process");
  double result = 0;
  if (fork() == 0) {
    const bool done = Engine::Log::Guarded([&] { result = work(); });
    // _Exit leaves without running the exit handlers and static destructors copied from the
    // parent.
    std::_Exit(done && write(ends[1], &result, sizeof result) > 0 ? 0 : 1);
  }
  // While the parent held this end open, a child that died without writing would leave the read
  // below waiting forever.
  close(ends[1]);
  const bool answered = read(ends[0], &result, sizeof result) == sizeof result;
  close(ends[0]);
  // Collects the ended child before a failure is thrown, so none is left behind.
  wait(nullptr);
  if (!answered) throw std::runtime_error("a measurement failed");
  return result;
}

} // namespace Bench
