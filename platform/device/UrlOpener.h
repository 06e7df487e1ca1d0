#pragma once

#include <functional>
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
    // Starts the program and tells finished, on any thread, whether it started and then ended
    // with success. A launcher that cannot wait counts a start as success.
    virtual void Run(const std::vector<std::string>& arguments,
                     std::function<void(bool succeeded)> finished) {
        finished(Launch(arguments));
    }
};

// Opens web pages in the system browser with xdg-open. Only https addresses with a host are
// opened; anything else is refused and logged. What xdg-open prints goes to the log at debug
// level, never to the terminal; a failure is logged with the address's scheme and host only, as
// its path or query may carry a token.
class UrlOpener {
public:
    // Whether the page opened: told on the synchronization context of the call (the main thread's
    // in the game), or on the waiting thread where the call had none.
    using Opened = std::function<void(bool opened)>;

    static bool IsOpenable(std::string_view url);
    // Answers false when the browser could not be started (or had already failed); opened, when
    // given, learns once xdg-open has ended whether the page really opened (no browser: it did not).
    static bool OpenURL(std::string_view url, Opened opened = {});
    // "https://host" of an address, for log lines.
    static std::string SchemeAndHost(std::string_view url);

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
