/*
 * Runs queued work on one thread per lane and calls back on the thread that calls Deliver. A job
 * stays in the shared list from the request until Deliver takes it out, while the lane queues hold
 * only pointers to it. One mutex guards the list, the queues and the `finished` flags.
 */
#include "engine/base/background.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/base/log.h"

namespace Engine::Background {
namespace {

struct Job {
  std::optional<Lane> lane;
  Owner owner;
  std::function<void()> work;
  std::function<void()> done;
  bool finished = false;
};

struct Worker {
  std::deque<Job*> queue;
  std::jthread thread;
};

std::mutex mutex;
std::condition_variable_any changed;
std::list<Job> jobs; // made and destroyed on the main thread only
std::array<Worker, 3> workers;
thread_local std::stop_token laneStop;

void Serve(const std::stop_token& stop, Worker& worker) {
  laneStop = stop;
  std::unique_lock lock(mutex);
  // The wait also returns true for a filled queue after a stop request, so the second test keeps a
  // stopping lane from beginning another job.
  while (changed.wait(lock, stop, [&] { return !worker.queue.empty(); }) && !stop.stop_requested()) {
    Job& job = *worker.queue.front();
    worker.queue.pop_front();
    lock.unlock();
    Log::Guarded(job.work);
    lock.lock();
    job.finished = true;
    changed.notify_all();
  }
}

} // namespace

void Run(Lane lane, Owner owner, std::function<void()> work, std::function<void()> done) {
  const std::scoped_lock lock(mutex);
  Worker& worker = workers[size_t(lane)];
  // A std::list never moves its nodes, so the queued pointer holds while other jobs come and go.
  worker.queue.push_back(&jobs.emplace_back(Job{lane, owner, std::move(work), std::move(done)}));
  if (!worker.thread.joinable()) worker.thread = std::jthread(Serve, std::ref(worker));
  changed.notify_all();
}

void Defer(Owner owner, std::function<void()> callback) {
  const std::scoped_lock lock(mutex);
  // Enters the list already finished and without a lane, so WaitIdle doesn't wait for it and
  // Undelivered doesn't count it.
  jobs.push_back({std::nullopt, owner, nullptr, std::move(callback), true});
}

bool WaitIdle(double seconds) {
  std::unique_lock lock(mutex);
  return changed.wait_for(lock, std::chrono::duration<double>(seconds),
                          [] { return std::ranges::all_of(jobs, &Job::finished); });
}

void Deliver() {
  std::list<Job> finished;
  {
    const std::scoped_lock lock(mutex);
    for (auto job = jobs.begin(); job != jobs.end();) {
      const auto current = job++;
      if (current->finished) finished.splice(finished.end(), jobs, current);
    }
  }
  // The lock is released by now, so a callback may call Run or Defer; what it adds waits for a
  // later Deliver.
  for (const Job& job : finished) {
    if (job.done && !job.owner.IsGone()) Log::Guarded(job.done);
  }
}

size_t Undelivered(Lane lane) {
  const std::scoped_lock lock(mutex);
  return size_t(std::ranges::count(jobs, std::optional(lane), &Job::lane));
}

bool IsStopping() { return laneStop.stop_requested(); }

void Shutdown() {
  for (Worker& worker : workers) {
    // Assigning an empty jthread asks the old one to stop and joins it. The jobs may be cleared
    // only after that, since a lane writes to its job when the work ends.
    worker.thread = {};
    worker.queue.clear();
  }
  jobs.clear();
}

} // namespace Engine::Background
