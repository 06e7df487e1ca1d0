#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Log {

enum class Level { Debug, Info, Warning, Error };

// Silent until switched on: the client turns its log off at start-up, so only developer
// builds and tests ever see it.
void SetEnabled(bool enabled);
bool IsEnabled();

void Write(Level level, std::string_view message);
inline void Debug(std::string_view message) {
    Write(Level::Debug, message);
}
inline void Info(std::string_view message) {
    Write(Level::Info, message);
}
inline void Warning(std::string_view message) {
    Write(Level::Warning, message);
}
inline void Error(std::string_view message) {
    Write(Level::Error, message);
}

struct Entry {
    Level level;
    std::string message;
};

// Collects every line written while it lives, whether or not the log is switched on, and
// hides them from the normal output. Tests use it to check what was logged.
class ScopedCapture {
public:
    ScopedCapture();
    ~ScopedCapture();
    ScopedCapture(const ScopedCapture&) = delete;
    ScopedCapture& operator=(const ScopedCapture&) = delete;

    std::vector<Entry> Entries() const;
    bool Contains(std::string_view fragment) const;
};

}  // namespace Platform::Log
