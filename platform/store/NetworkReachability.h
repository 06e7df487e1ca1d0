#pragma once

#include <functional>

namespace Platform::Store {

// Whether the device could reach a network at all: some interface other than loopback is up and
// running. It says nothing of whether a given server answers.
class NetworkReachability {
public:
    static bool IsReachable();
    // Tests answer for the device; an empty function puts the real look back.
    static void SetForTesting(std::function<bool()> reachable);
};

}  // namespace Platform::Store
