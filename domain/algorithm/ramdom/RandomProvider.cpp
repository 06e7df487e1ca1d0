/*
 * Checks the bounds, then takes one number from whichever source RandomSource::Instance() answers
 * at that moment.
 */
#include "domain/algorithm/ramdom/RandomProvider.h"

#include "domain/algorithm/ramdom/RandomSource.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Algorithm::Ramdom {

std::int32_t RandomProvider::Random(std::int32_t min, std::int32_t max) {
    if (min > max) {
        throw ::Platform::ArgumentOutOfRangeException("min is greater than max");
    }
    const std::int32_t draw = RandomSource::Instance().Next(min, max);
    // With equal bounds a scripted source may answer any number, so min is returned instead.
    return min == max ? min : draw;
}

}  // namespace VRDA::Domain::Algorithm::Ramdom
