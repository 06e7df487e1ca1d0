#pragma once

#include <cstdint>
#include <mutex>
#include <random>
#include <vector>

namespace VRDA::DevTools::SampleServer {

// The server's own random draws. It never touches the client's random source, which belongs to the
// client's main thread.
class Lottery {
public:
    // An index into weights, drawn with probability weight / sum (weight 0 is never drawn); -1 when
    // the weights are empty or all 0.
    static int Pick(const std::vector<std::int32_t>& weights);
    // The same choice by a number the caller drew (any 64-bit value), for draws that must come out
    // alike each time they are made again.
    static int PickBy(const std::vector<std::int32_t>& weights, std::uint64_t draw);

private:
    static std::mt19937_64& Generator();
    static std::mutex& Mutex();
};

}  // namespace VRDA::DevTools::SampleServer
