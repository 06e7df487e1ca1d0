/*
 * Chooses an index at random in proportion to integer weights. Both entry points total the
 * weights, answer -1 when the total is 0, and pass a draw from 1 to the total into the same walk.
 * Pick takes its draw from one shared generator under a mutex; PickBy derives it from the caller's
 * number and touches no shared state.
 */
#include "devtools/sampleserver/Lottery.h"

#include <array>

#include "platform/core/CryptoRandom.h"

namespace VRDA::DevTools::SampleServer {

namespace {

std::int64_t Sum(const std::vector<std::int32_t>& weights) {
    std::int64_t sum = 0;
    for (const std::int32_t weight : weights) {
        sum += weight > 0 ? weight : 0;
    }
    return sum;
}

// The index whose share of the weights holds draw, from 1 to the sum.
int At(const std::vector<std::int32_t>& weights, std::int64_t draw) {
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Negative weights count as 0, just as in Sum. Weights {2, 0, 3} with draw 3 leave 1, 1,
        // then -2: index 2.
        draw -= weights[i] > 0 ? weights[i] : 0;
        if (draw <= 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

int Lottery::Pick(const std::vector<std::int32_t>& weights) {
    const std::int64_t sum = Sum(weights);
    if (sum == 0) {
        return -1;
    }
    std::int64_t draw = 0;
    {
        std::lock_guard lock(Mutex());
        draw = std::uniform_int_distribution<std::int64_t>(1, sum)(Generator());
    }
    return At(weights, draw);
}

int Lottery::PickBy(const std::vector<std::int32_t>& weights, std::uint64_t draw) {
    const std::int64_t sum = Sum(weights);
    if (sum == 0) {
        return -1;
    }
    // The remainder runs from 0 to sum - 1, hence the + 1: sum 5 and draw 12 give 3.
    return At(weights, static_cast<std::int64_t>(draw % static_cast<std::uint64_t>(sum)) + 1);
}

std::mt19937_64& Lottery::Generator() {
    static std::mt19937_64 generator = [] {
        std::array<std::uint8_t, 8> seed{};
        Platform::CryptoRandom::GetBytes(seed);
        std::uint64_t value = 0;
        for (const std::uint8_t byte : seed) {
            value = value << 8 | byte;
        }
        return std::mt19937_64(value);
    }();
    return generator;
}

std::mutex& Lottery::Mutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace VRDA::DevTools::SampleServer
