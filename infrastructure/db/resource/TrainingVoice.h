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

inline const ::Platform::Sqlite::RowMap<TrainingVoice>& TrainingVoice::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<TrainingVoice> map{
        "m_training_voice",
        {KeyColumn("character_id", &TrainingVoice::CharacterId),
         Column("training_result_voice", &TrainingVoice::TrainingResultVoice),
         Column("training_result_voice_message", &TrainingVoice::TrainingResultVoiceMessage)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
