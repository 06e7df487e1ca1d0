#pragma once

#include <cstdint>
#include <string>

#include "infrastructure/db/master/DisplayText.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_training_voice. The voice on a training result, by the first fighter of the team.
struct TrainingVoice {
    std::int32_t CharacterId = 0;
    std::string TrainingResultVoice;
    std::string TrainingResultVoiceMessage;

    std::string DisplayTrainingResultVoiceMessage() const {
        return Master::DisplayText(TrainingResultVoiceMessage);
    }

    static const ::Platform::Sqlite::RowMap<TrainingVoice>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::TrainingVoice);
