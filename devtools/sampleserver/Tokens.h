#pragma once

#include <cstddef>
#include <string>

namespace VRDA::DevTools::SampleServer {

// Random texts the server hands out, from the system's cryptographic source.
class Tokens {
public:
    // bytes random bytes as lowercase hex.
    static std::string Hex(std::size_t bytes);
    static std::string UserId() { return Hex(16); }
    static std::string AuthKey() { return Hex(32); }
    // A run's key, sent back by the run's later requests.
    static std::string HashKey() { return Hex(16); }
    // A purchase ticket in the 8-4-4-4-12 form.
    static std::string Ticket();
};

}  // namespace VRDA::DevTools::SampleServer
