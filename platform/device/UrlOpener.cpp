#include "platform/device/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <thread>

#include "platform/core/Log.h"

extern char** environ;

namespace Platform::Device {

namespace {

class SpawnLauncher final : public IProcessLauncher {
public:
    bool Launch(const std::vector<std::string>& arguments) override {
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            return false;
        }
        // Reap it in the background so no zombie is left; xdg-open returns quickly.
        std::thread([pid] {
            int status = 0;
            waitpid(pid, &status, 0);
        }).detach();
        return true;
    }
};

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
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

bool UrlOpener::OpenURL(std::string_view url) {
    if (!IsOpenable(url)) {
        Log::Warning("Refused to open an address that is not https: " + std::string(url));
        return false;
    }
    if (!Launcher().Launch({"xdg-open", std::string(url)})) {
        Log::Warning("Could not start the browser for " + std::string(url));
        return false;
    }
    return true;
}

}  // namespace Platform::Device
