#include "tests/platform/render_sdl/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/render_sdl/WindowHost.h"

extern char** environ;

namespace {
// SDL loads the X11 and D-Bus libraries when its video starts and unloads them when it stops; what
// they never free then shows as leaks in unknown modules. A process that opened a display skips the
// leak check (its other sanitizer checks stay); every other test runs in a process of its own.
bool displayOpened = false;
}  // namespace

extern "C" int __lsan_is_turned_off() {
    return displayOpened ? 1 : 0;
}

namespace Platform::RenderSdl::Testing {

VirtualDisplay::VirtualDisplay() {
    if (const char* display = std::getenv("DISPLAY")) {
        m_hadDisplay = true;
        m_previousDisplay = display;
    }
    if (StartServer()) {
        displayOpened = true;
        // The server answered on its display number, so it takes connections. Probing it through SDL
        // would start and stop SDL's video once more before the window does, and a second start in
        // one process now and then falls back to the off-screen driver on a loaded machine.
        m_available = true;
        return;
    }
    if (!m_hadDisplay) {
        return;
    }
    setenv("DISPLAY", m_previousDisplay.c_str(), 1);
    displayOpened = true;
    std::string error;
    m_available = WindowHost::VideoAvailable(&error);
    if (!m_available) {
        m_problem += (m_problem.empty() ? "" : "; ") + std::string("SDL cannot open the display: ") + error;
    }
}

bool VirtualDisplay::StartServer() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        m_problem = "no pipe for the X server";
        return false;
    }
    // The server writes its display number to the pipe once it takes connections.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {"Xvfb", "-displayfd",  "3",         "-screen",
                                     "0",    "1280x800x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const int spawned = posix_spawnp(&m_server, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        m_server = -1;
        m_problem = "Xvfb cannot be started (not installed?)";
        return false;
    }
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    while (poll(&wait, 1, 10000) > 0) {
        char c = 0;
        if (read(fds[0], &c, 1) != 1 || c == '\n') {
            break;
        }
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        m_problem = "Xvfb did not start";
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
        m_server = -1;
        return false;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
}

VirtualDisplay::~VirtualDisplay() {
    if (m_server > 0) {
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
    }
    if (m_hadDisplay) {
        setenv("DISPLAY", m_previousDisplay.c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}

}  // namespace Platform::RenderSdl::Testing
