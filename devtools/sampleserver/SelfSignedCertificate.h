#pragma once

#include <filesystem>

namespace VRDA::DevTools::SampleServer {

// A fresh key and a self-signed certificate for 127.0.0.1 (and "localhost"), written as PEM files into
// directory, for TLS loopback servers. The key file is readable by its owner alone.
struct SelfSignedCertificate {
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;

    static SelfSignedCertificate Create(const std::filesystem::path& directory);
};

}  // namespace VRDA::DevTools::SampleServer
