#pragma once

#include <filesystem>

namespace VRDA::Tests::Support {

// A fresh key and a self-signed certificate for 127.0.0.1 (and "localhost"), written as PEM files into
// directory, for TLS loopback servers.
struct SelfSignedCertificate {
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;

    static SelfSignedCertificate Create(const std::filesystem::path& directory);
};

}  // namespace VRDA::Tests::Support
