/*
 * Sends log lines to stderr, or into a shared list while at least one ScopedCapture lives. Write
 * decides between the two under a single process-wide mutex, so lines from several threads don't
 * mix.
 */
#include "platform/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Platform::Log {
namespace {

// The mutex guards captures and captured; enabled is atomic, so switching or reading it takes no
// lock.
struct State {
    std::mutex mutex;
    std::atomic<bool> enabled{false};
    int captures = 0;
    std::vector<Entry> captured;
};

State& GetState() {
    // Never destroyed: threads may still log while the process exits.
    static State* state = new State();
    return *state;
}

const char* LevelName(Level level) {
    switch (level) {
        case Level::Debug:
            return "debug";
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void SetEnabled(bool enabled) {
    GetState().enabled.store(enabled);
}
bool IsEnabled() {
    return GetState().enabled.load();
}

void Write(Level level, std::string_view message) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    if (state.captures > 0) {
        state.captured.push_back({level, std::string(message)});
        return;
    }
    if (state.enabled.load()) {
        // The explicit length is needed because a string_view need not end in a null.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                     message.data());
    }
}

ScopedCapture::ScopedCapture() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    // Nested captures share one list: only the outermost clears it, so an inner one also sees
    // earlier lines.
    if (state.captures++ == 0) {
        state.captured.clear();
    }
}

ScopedCapture::~ScopedCapture() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    if (--state.captures == 0) {
        state.captured.clear();
    }
}

// Returns a copy, so callers, Contains included, can search it without holding the lock.
std::vector<Entry> ScopedCapture::Entries() const {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.captured;
}

bool ScopedCapture::Contains(std::string_view fragment) const {
    for (const auto& entry : Entries()) {
        if (entry.message.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace Platform::Log
