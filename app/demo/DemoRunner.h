#pragma once

#include <filesystem>
#include <iosfwd>

namespace Vrda::App {

// Runs the demo scene: in a window when a display can be had, until the window is closed; else
// (or when asked) off-screen for a few seconds in real time, tapping the button once, and then
// writes a screenshot. Answers the exit status.
class DemoRunner {
public:
    struct Options {
        bool offscreen = false;
        double seconds = 3;
        std::filesystem::path
            screenshot;  // off-screen only; the build folder's demo-screenshot.png unless set
    };

    static int Run(const Options& options, std::ostream& out);
    static std::filesystem::path DefaultScreenshot();
};

}  // namespace Vrda::App
