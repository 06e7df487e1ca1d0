// The sample server as a program, for the demo: serves until it is interrupted.
//
//   vrda_sampleserver --state DIR --settings FILE [--world DIR] [--content DIR] [--port N | --keep-port]
//                     [--tutorial-read] [--fault "POST /battle/start status=500 x2"]... [--address-file FILE]
//
// The signing constant and the web credentials are read from the client's settings file, so the two
// agree. The address file receives the API base and the certificate's path, one per line.
// --keep-port keeps the first start's port in the state folder and binds it again at every later
// start, as a client stores the address it first met; when it is taken, the program says so and
// ends with status 3.
// Without --world and --content it serves the sample world and content its build tree made beside it.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "devtools/sampleserver/SampleServer.h"
#include "platform/core/AppSettings.h"
#include "platform/core/DevicePaths.h"
#include "platform/core/Settings.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) {
    g_stop = 1;
}

// A folder of the build tree, found by a file it holds: "data/master.db" for "data".
std::filesystem::path BuiltFolder(const std::filesystem::path& marker) {
    return Platform::DevicePaths::FindAboveProgram(marker).value_or(marker).parent_path();
}

// Written beside its place and renamed into it: a caller that finds the file never reads half of it.
void WriteAddress(const std::filesystem::path& file,
                  const VRDA::DevTools::SampleServer::SampleServer& server) {
    std::filesystem::path part = file;
    part += ".part";
    {
        std::ofstream out(part);
        out << server.BaseUrl() << "\n" << server.CertificateFile().string() << "\n";
        if (!out.flush()) {
            throw std::runtime_error("cannot write the address file " + part.string());
        }
    }
    std::filesystem::rename(part, file);
}

int Usage() {
    std::cerr << "usage: vrda_sampleserver --state DIR --settings FILE [--world DIR] [--content DIR] "
                 "[--port N | --keep-port]\n"
                 "                         [--tutorial-read] [--fault \"METHOD PATH KIND[=VALUE] [xN]\"]... "
                 "[--address-file FILE]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace VRDA::DevTools::SampleServer;
    SampleServerOptions options;
    options.worldFolder = BuiltFolder("data/master.db");
    options.contentFolder = BuiltFolder("content/main_assets");
    std::filesystem::path settingsFile;
    std::filesystem::path addressFile;
    std::vector<std::string> faults;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--tutorial-read") {
            options.tutorialRead = true;
        } else if (argument == "--keep-port") {
            options.keepPort = true;
        } else if (!hasValue) {
            return Usage();
        } else if (argument == "--state") {
            options.stateFolder = argv[++i];
        } else if (argument == "--settings") {
            settingsFile = argv[++i];
        } else if (argument == "--world") {
            options.worldFolder = argv[++i];
        } else if (argument == "--content") {
            options.contentFolder = argv[++i];
        } else if (argument == "--port") {
            options.port = std::atoi(argv[++i]);
        } else if (argument == "--fault") {
            faults.emplace_back(argv[++i]);
        } else if (argument == "--address-file") {
            addressFile = argv[++i];
        } else {
            return Usage();
        }
    }
    if (options.stateFolder.empty() || settingsFile.empty()) {
        return Usage();
    }
    // Before anything a caller can see, the address file above all: a caller that reads the address
    // may stop the program at once, and a stop that came before the handlers would end it by the
    // signal's default action instead of the clean stop below.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    try {
        Platform::Settings settings({settingsFile, options.stateFolder / "no-user-settings.toml"});
        options.signingSalt = settings.Get(Platform::AppSettings::SIGNING_SALT);
        options.webUser = settings.Get(Platform::AppSettings::WEB_BASIC_USER);
        options.webPassword = settings.Get(Platform::AppSettings::WEB_BASIC_PASSWORD);

        SampleServer server(options);
        for (const std::string& fault : faults) {
            server.Faults().InjectOption(fault);
        }
        try {
            server.Start();
        } catch (const KeptPortTakenException& taken) {
            std::cerr << "vrda_sampleserver: " << taken.what() << " by another program\n";
            return 3;
        }
        if (!addressFile.empty()) {
            WriteAddress(addressFile, server);
        }
        std::cout << "sample server at " << server.BaseUrl() << std::endl;
        while (!g_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        server.Stop();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "vrda_sampleserver: " << error.what() << "\n";
        return 1;
    }
}
