#pragma once

#include <cstdint>

#include "domain/training/Difficulty.h"
#include "domain/training/State.h"
#include "infrastructure/data/training/TrainingData.h"

namespace VRDA::Infrastructure::Data::Training {

// The training list's converters; none of them throws.
struct TrainingExt {
    // Easy 1 to Expart 4; anything else is None.
    static TrainingData::Difficulty Convert(Domain::Training::Difficulty::IType difficulty) noexcept {
        using Domain::Training::Difficulty;
        switch (difficulty) {
            case Difficulty::Easy:
                return TrainingData::Difficulty::Easy;
            case Difficulty::Normal:
                return TrainingData::Difficulty::Normal;
            case Difficulty::Hard:
                return TrainingData::Difficulty::Hard;
            case Difficulty::Expart:
                return TrainingData::Difficulty::Expart;
            default:
                return TrainingData::Difficulty::None;
        }
    }

    // The ordering key of the lists: Easy 0 to Expart 3, anything else -1 (before Easy).
    static std::int32_t ConvertToInt(Domain::Training::Difficulty::IType difficulty) noexcept {
        using Domain::Training::Difficulty;
        switch (difficulty) {
            case Difficulty::Easy:
                return 0;
            case Difficulty::Normal:
                return 1;
            case Difficulty::Hard:
                return 2;
            case Difficulty::Expart:
                return 3;
            default:
                return -1;
        }
    }

    // A locked training has no label (its lock flag says it); so has an unknown state.
    static TrainingData::ClearState Convert(Domain::Training::State state) noexcept {
        switch (state) {
            case Domain::Training::State::New:
                return TrainingData::ClearState::New;
            case Domain::Training::State::Incomplete:
                return TrainingData::ClearState::NoLabel;
            case Domain::Training::State::Completed:
                return TrainingData::ClearState::Cleared;
            default:
                return TrainingData::ClearState::None;
        }
    }
};

}  // namespace VRDA::Infrastructure::Data::Training
