// The render demo: the demo scene in a window, or off-screen with a screenshot.
//   vrda_demo [--offscreen] [--seconds <n>] [--screenshot <png>]
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "app/demo/DemoRunner.h"

// Copies the command line into DemoRunner options and makes the runner's answer the exit status.
// Arguments it cannot use end with 2 before the demo starts; a standard exception thrown by the
// run is printed and ends with 1. An option that needs a value but stands last matches no branch
// above the final one, so it prints the usage.
int main(int argc, char** argv) {
    Vrda::App::DemoRunner::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--offscreen") {
            options.offscreen = true;
        } else if (arg == "--seconds" && i + 1 < argc) {
            try {
                options.seconds = std::stod(argv[++i]);
            } catch (const std::exception&) {
                options.seconds = -1;
            }
            // Written as a negated range so that NaN, which std::stod reads without throwing, is
            // refused along with 0, the -1 of a failed read and 3601.
            if (!(options.seconds > 0 && options.seconds <= 3600)) {
                std::fputs("vrda_demo: --seconds takes a number of seconds up to 3600\n", stderr);
                return 2;
            }
        } else if (arg == "--screenshot" && i + 1 < argc) {
            options.screenshot = argv[++i];
        } else {
            std::fputs("usage: vrda_demo [--offscreen] [--seconds <n>] [--screenshot <png>]\n", stderr);
            return 2;
        }
    }
    try {
        return Vrda::App::DemoRunner::Run(options, std::cout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vrda_demo: %s\n", e.what());
        return 1;
    }
}
