#pragma once

#include <cstdint>
#include <iterator>
#include <limits>
#include <type_traits>

#include "domain/algorithm/ramdom/RandomProvider.h"
#include "domain/algorithm/ramdom/Weighted.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Algorithm::Ramdom::WeightListExt {

namespace detail {
template <class T>
struct WeightedValue;
template <class T>
struct WeightedValue<Weighted<T>> {
    using Type = T;
};
}  // namespace detail

// One pair drawn with probability weight / sum of weights (a pair of weight 0 is never drawn), or
// the empty pair (weight 0, the value's default) when nothing is: no pairs, or all of weight 0.
// Draws once in every case. The sequence is walked twice, to sum and to choose. A total that
// does not fit 32 bits throws OverflowException; a negative one throws ArgumentOutOfRangeException.
template <class Range>
auto GetRandom(const Range& weighteds) {
    using Pair = std::remove_cvref_t<decltype(*std::begin(weighteds))>;
    using T = typename detail::WeightedValue<Pair>::Type;

    std::int64_t sum = 0;
    for (const Pair& weighted : weighteds) {
        sum += weighted.Weight();
        if (sum > std::numeric_limits<std::int32_t>::max() ||
            sum < std::numeric_limits<std::int32_t>::min()) {
            throw ::Platform::OverflowException("Arithmetic operation resulted in an overflow.");
        }
    }
    if (sum + 1 > std::numeric_limits<std::int32_t>::max()) {
        throw ::Platform::OverflowException("Arithmetic operation resulted in an overflow.");
    }
    std::int64_t r = RandomProvider::Random(1, static_cast<std::int32_t>(sum + 1));
    for (const Pair& weighted : weighteds) {
        if (weighted.Weight() >= r) {
            return weighted;
        }
        r -= weighted.Weight();
    }
    return Pair(0, T{});
}

}  // namespace VRDA::Domain::Algorithm::Ramdom::WeightListExt
