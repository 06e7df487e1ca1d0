// The client.
//   vrda_client [--headless] [--until-title] [--settings <file>] [--seconds <n>]
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/client/ClientOptions.h"
#include "app/client/ClientRunner.h"

int main(int argc, char** argv) {
    // Leaves out argv[0], so Parse sees the options alone.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    const auto options = VRDA::App::ClientOptions::Parse(arguments, error);
    // Status 2 marks a command line that did not parse, apart from the 1 used below for an
    // exception.
    if (!options) {
        std::fprintf(stderr, "vrda_client: %s\n%s\n", error.c_str(), VRDA::App::ClientOptions::USAGE);
        return 2;
    }
    try {
        // Run's own result becomes the exit status.
        return VRDA::App::ClientRunner::Run(*options, std::cout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vrda_client: %s\n", e.what());
        return 1;
    }
}
