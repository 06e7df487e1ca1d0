#pragma once

#include <sys/types.h>

#include <string>

namespace Platform::RenderSdl::Testing {

// An X server of the test's own (Xvfb, a software one) for window tests, on a display number
// it picks itself; where Xvfb is missing, the display the environment names, if SDL can reach it.
// Stopped and the environment restored when it goes.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool Available() const noexcept { return m_available; }
    // Why there is none.
    const std::string& Problem() const noexcept { return m_problem; }

private:
    bool StartServer();

    pid_t m_server = -1;
    bool m_available = false;
    bool m_hadDisplay = false;
    std::string m_previousDisplay;
    std::string m_problem;
};

}  // namespace Platform::RenderSdl::Testing
