#pragma once

#include <iosfwd>

#include "app/client/ClientOptions.h"

namespace VRDA::App {

// Runs the client: in the SDL2 window until it is closed, or headless in real time; SIGINT and
// SIGTERM end either through the loop's quit hooks. Prints each scene it reaches. Answers the
// exit status.
class ClientRunner {
public:
    ClientRunner() = delete;

    static int Run(const ClientOptions& options, std::ostream& out);
};

}  // namespace VRDA::App
