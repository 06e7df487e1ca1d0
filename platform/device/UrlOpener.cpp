/*
 * Starts xdg-open for an address that passes IsOpenable and reports the outcome later. OpenURL
 * checks the address, remembers the caller's synchronization context and hands the command to
 * Launcher(), which is either an installed replacement or the real launcher that spawns processes.
 * In the real one a detached thread logs the program's output, collects its exit status and calls
 * back. The callback then posts the result to the remembered context, or calls straight through
 * when there was none.
 */
#include "platform/device/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <thread>

#include "platform/async/SynchronizationContext.h"
#include "platform/core/Log.h"

extern char** environ;

namespace Platform::Device {

namespace {

class SpawnLauncher final : public IProcessLauncher {
public:
    bool Launch(const std::vector<std::string>& arguments) override { return Start(arguments, {}); }
    void Run(const std::vector<std::string>& arguments, std::function<void(bool)> finished) override {
        // Start gets a copy of finished, so the original can still be called here when nothing was
        // started; after a successful start only the thread calls it.
        if (!Start(arguments, finished)) {
            finished(false);
        }
    }

private:
    // The program's output and errors come back through a pipe into the log; a thread of its own
    // reads them, reaps the program so no zombie is left and tells finished how it ended.
    static bool Start(const std::vector<std::string>& arguments, std::function<void(bool)> finished) {
        // The pointers lead into the strings of arguments, which outlive the spawn call. The list
        // needs at least the program's name, as argv[0] and front() are both read.
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        int output[2];
        // Close-on-exec keeps both pipe ends out of other programs started meanwhile; the
        // duplicates made below on the child's output and error do not carry the flag and survive.
        if (pipe2(output, O_CLOEXEC) != 0) {
            return false;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        pid_t pid = 0;
        // The result is an error number, not -1 with errno, so anything but 0 means no start.
        const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent's write end has to go, or the reading thread would never see the end of the
        // output.
        close(output[1]);
        if (spawned != 0) {
            close(output[0]);
            return false;
        }
        // Copied because the thread may outlive the caller's arguments.
        const std::string program = arguments.front();
        std::thread([pid, read = output[0], program, finished = std::move(finished)] {
            std::string pending;
            char buffer[512];
            for (ssize_t got = 0; (got = ::read(read, buffer, sizeof buffer)) != 0;) {
                if (got < 0) {
                    if (errno == EINTR)
                        continue;
                    break;
                }
                pending.append(buffer, static_cast<std::size_t>(got));
                // A read may end in the middle of a line: after "a\nb" the line "a" is logged and
                // "b" waits for more input or the end.
                for (std::size_t end = pending.find('\n'); end != std::string::npos;
                     end = pending.find('\n')) {
                    Log::Debug(program + ": " + pending.substr(0, end));
                    pending.erase(0, end + 1);
                }
            }
            if (!pending.empty())
                Log::Debug(program + ": " + pending);
            close(read);
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            // A program ended by a signal has no exit code and counts as a failure.
            if (finished)
                finished(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }).detach();
        return true;
    }
};

// Null means the real launcher. The pointer is not owned, so a replacement must outlive its
// installation.
std::atomic<IProcessLauncher*> g_override{nullptr};

}  // namespace

IProcessLauncher& UrlOpener::Launcher() {
    if (IProcessLauncher* replacement = g_override.load())
        return *replacement;
    static SpawnLauncher real;
    return real;
}

IProcessLauncher* UrlOpener::SetInstanceForTesting(IProcessLauncher* launcher) {
    return g_override.exchange(launcher);
}

bool UrlOpener::IsOpenable(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size())
        return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i])
            return false;
    }
    const std::string_view rest = url.substr(scheme.size());
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    if (host.empty() || host.find('@') != std::string_view::npos)
        return false;
    // No control characters or spaces anywhere: they have no place in an address.
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Unsigned, so that bytes from 0x80 up do not compare as negative and get refused.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

std::string UrlOpener::SchemeAndHost(std::string_view url) {
    const std::size_t colon = url.find("://");
    if (colon == std::string_view::npos)
        return "an address without a scheme";
    const std::string_view rest = url.substr(colon + 3);
    return std::string(url.substr(0, colon + 3)) + std::string(rest.substr(0, rest.find_first_of("/?#")));
}

bool UrlOpener::OpenURL(std::string_view url, Opened opened) {
    if (!IsOpenable(url)) {
        Log::Warning("Refused to open an address that is not https: " + std::string(url));
        if (opened)
            opened(false);
        return false;
    }
    const std::string where = SchemeAndHost(url);
    // Taken here because the callback may run on another thread, where Current() would not be the
    // caller's.
    std::shared_ptr<SynchronizationContext> context = SynchronizationContext::Current();
    // Set once known; a launch that fails at once is answered before Run returns.
    auto failed = std::make_shared<std::atomic<bool>>(false);
    Launcher().Run({"xdg-open", std::string(url)}, [failed, where, context, opened](bool succeeded) mutable {
        if (!succeeded) {
            failed->store(true);
            Log::Warning("The browser did not open the page at " + where + ".");
        }
        if (!opened)
            return;
        if (context) {
            context->Post([opened = std::move(opened), succeeded] { opened(succeeded); });
        } else {
            opened(succeeded);
        }
    });
    // False only if the callback has already reported a failure, as when the spawn fails inside
    // Run; a later failure reaches opened alone.
    return !failed->load();
}

}  // namespace Platform::Device
