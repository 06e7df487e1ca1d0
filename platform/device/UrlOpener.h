#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Device {

// Starts a program with an argument vector: never through a shell, so nothing in an argument
// is ever read as a command.
class IProcessLauncher {
public:
    virtual ~IProcessLauncher() = default;
    // Answers whether the program started.
    virtual bool Launch(const std::vector<std::string>& arguments) = 0;
};

// Opens web pages in the system browser with xdg-open. Only https addresses with a host are
// opened; anything else is refused and logged.
class UrlOpener {
public:
    static bool IsOpenable(std::string_view url);
    // Answers whether the browser was started.
    static bool OpenURL(std::string_view url);

    // The launcher xdg-open goes through; tests install a recording one.
    static IProcessLauncher& Launcher();
    static IProcessLauncher* SetInstanceForTesting(IProcessLauncher* launcher);
};

// Installs a launcher for a scope and puts the previous one back.
class ScopedLauncherOverride {
public:
    explicit ScopedLauncherOverride(IProcessLauncher& launcher)
        : m_previous(UrlOpener::SetInstanceForTesting(&launcher)) {}
    ~ScopedLauncherOverride() { UrlOpener::SetInstanceForTesting(m_previous); }
    ScopedLauncherOverride(const ScopedLauncherOverride&) = delete;
    ScopedLauncherOverride& operator=(const ScopedLauncherOverride&) = delete;

private:
    IProcessLauncher* m_previous;
};

}  // namespace Platform::Device
