#pragma once
// Steps TaskRoutines for the behaviour that owns it: the owner calls RunFramePass() from Update
// and RunEndOfFramePass() from LateUpdate, so routines stop with their owner. A routine that
// throws is ended with an error line; the others run on.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/tasks/TaskRoutine.h"

namespace Kesh {

class RoutineRunner final {
public:
    using Id = uint64_t;

    // Commands
    Id Start(TaskRoutine routine, std::string label = "routine");  // runs to its first yield at once
    void Stop(Id id);
    void StopAll();
    void RunFramePass();       // next-frame, seconds, condition and task waits
    void RunEndOfFramePass();  // end-of-frame waits
    // Queries
    bool IsRunning(Id id) const;
    size_t Count() const;

private:
    struct Entry {
        Id id = 0;
        std::string label;
        std::vector<std::shared_ptr<TaskRoutine>> stack;  // innermost nested routine last
        Wait wait;
        long frame = 0;  // frame in which the wait began
        bool waitedInEndPass = false;
        double target = 0;  // for seconds waits, on the wait's clock
        bool finished = false;
    };
    void Step(Entry& entry);
    bool IsDue(const Entry& entry) const;
    void Prune();

    std::vector<std::shared_ptr<Entry>> entries;
    Id nextId = 1;
    bool inEndPass = false;
};

}  // namespace Kesh
