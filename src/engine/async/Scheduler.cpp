#include "engine/async/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

Scheduler::~Scheduler() {
    while (!jobs.empty()) {
        const Task<> cancelled = std::move(jobs.back().task);
        jobs.pop_back();
    }
    for (Routine* routine : watched) {
        if (routine) routine->listIndex = -1;
    }
}

void Scheduler::ResumeDue() {
    // An owner that is no component can die at any time: since the last frame, or by the hand of an earlier task.
    SweepJobs();
    for (size_t i = 0, count = watched.size(); i < count; ++i) {
        if (watched[i] && !watched[i]->IsDisowned()) watched[i]->Poll();
    }
    SweepJobs();
    std::erase(watched, nullptr);
    for (size_t i = 0; i < watched.size(); ++i) watched[i]->listIndex = static_cast<int>(i);
}

void Scheduler::SweepJobs() {
    // A task's destruction runs destructors that may start or cancel jobs, so it leaves the list first.
    for (size_t i = 0; i < jobs.size(); ++i) {
        if (!jobs[i].task.IsDone() && jobs[i].owner.IsAlive()) continue;
        jobs[i].owner = {};
        Task<> task = std::move(jobs[i].task);
        if (task.IsDone()) Guarded([&] { task.Result(); });
    }
    std::erase_if(jobs, [](const Entry& entry) { return entry.owner == ObjectId{}; });
}

Job Scheduler::Start(const Object& owner, Task<> task) {
    if (task.IsDone()) {
        Guarded([&] { task.Result(); });
        return {};
    }
    // Counts on through a second launch, so that an old handle never names a new job.
    static uint64_t lastNumber = 0;
    task.promise->owner = owner.GetObjectId();
    jobs.push_back({++lastNumber, owner.GetObjectId(), std::move(task)});
    return Job(lastNumber);
}

bool Scheduler::IsRunning(Job job) {
    const Entry* entry = Find(job);
    return entry && !entry->task.IsDone();
}

void Scheduler::Cancel(Job job) {
    // A finished one is left for the sweep, which reports its failure.
    if (IsRunning(job)) const Task<> cancelled = std::move(Find(job)->task);
}

void Scheduler::Watch(Routine& routine) {
    routine.listIndex = static_cast<int>(watched.size());
    watched.push_back(&routine);
}

Scheduler::Entry* Scheduler::Find(Job job) {
    const auto entry = std::ranges::lower_bound(jobs, job.number, {}, &Entry::number);
    return entry != jobs.end() && entry->number == job.number ? &*entry : nullptr;
}

}  // namespace Engine
