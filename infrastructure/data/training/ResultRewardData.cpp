/*
 * Turns a domain reward type into the category shown on a result.
 */
#include "infrastructure/data/training/ResultRewardData.h"

#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Data::Training {

ResultRewardData::Category RewardTypeEX::Convert(Domain::Reward::Type type) {
    switch (type) {
        case Domain::Reward::Type::Item:
            return ResultRewardData::Category::Item;
        case Domain::Reward::Type::Card:
            return ResultRewardData::Category::Card;
        default:
            // Throwing keeps an unsupported type from passing as a category; None is never
            // returned.
            throw Platform::InvalidOperationException();
    }
}

}  // namespace VRDA::Infrastructure::Data::Training
