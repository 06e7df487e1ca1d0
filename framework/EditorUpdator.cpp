#include "framework/EditorUpdator.h"

#include "framework/Routines.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace KestroFramework {

using Platform::Engine::Routine;
using Platform::Engine::YieldInstruction;

void EditorUpdator::Commit(Routine routine) {
    std::lock_guard lock(m_mutex);
    m_ready.push_back(std::move(routine));
}

void EditorUpdator::Commit(std::vector<Routine> routines) {
    Commit(CombineCoroutines(std::move(routines)));
}

std::size_t EditorUpdator::ReadyCount() const {
    std::lock_guard lock(m_mutex);
    return m_ready.size();
}

bool EditorUpdator::Step(Routine& routine) {
    try {
        return routine.MoveNext();
    } catch (...) {
        Platform::Log::Error("framework routine failed: " +
                             Platform::DescribeException(std::current_exception()));
        return false;
    }
}

bool EditorUpdator::IsHeld(const Routine& routine) {
    const YieldInstruction& wait = routine.Current();
    try {
        switch (wait.kind) {
            case YieldInstruction::Kind::Until:
                return wait.predicate && !wait.predicate();
            case YieldInstruction::Kind::While:
                return wait.predicate && wait.predicate();
            case YieldInstruction::Kind::Task:
                return wait.task && !wait.task->IsCompleted();
            default:
                return false;
        }
    } catch (...) {
        return false;
    }
}

void EditorUpdator::Update() {
    std::vector<Routine> started;
    {
        std::lock_guard lock(m_mutex);
        started.swap(m_ready);
    }
    // Routines already running take their step first; the new ones then take their first step.
    std::vector<Routine> running;
    running.swap(m_running);
    for (auto& routine : running) {
        if (IsHeld(routine) || Step(routine)) {
            m_running.push_back(std::move(routine));
        } else {
            ++m_finished;
        }
    }
    for (auto& routine : started) {
        if (Step(routine)) {
            m_running.push_back(std::move(routine));
        } else {
            ++m_finished;
        }
    }
}

}  // namespace KestroFramework
