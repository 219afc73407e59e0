#pragma once

#include <vector>

#include "engine/async/Job.h"

namespace Engine {

/// Resumes waiting tasks, in the order in which they first waited, and owns those that nobody awaits.
class Scheduler {
public:
    ~Scheduler();

    void ResumeDue();
    /// Ends the jobs that are done or whose owners are gone.
    void SweepJobs();

    Job Start(const Object& owner, Task<> task);
    bool IsRunning(Job job);
    void Cancel(Job job);

    void Watch(Routine& routine);
    void Forget(Routine& routine) { watched[routine.listIndex] = nullptr; }

private:
    struct Entry {
        uint64_t number;
        ObjectId owner;
        Task<> task;
    };

    Entry* Find(Job job);

    std::vector<Routine*> watched;
    /// By rising number.
    std::vector<Entry> jobs;
};

}  // namespace Engine
