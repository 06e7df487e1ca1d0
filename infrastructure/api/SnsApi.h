#pragma once

#include "infrastructure/api/ISnsApi.h"

namespace VRDA::Infrastructure::Api {

// The messenger over the game server. Every answer keeps the use case's order; a fighter without
// its icon row, a stamp without its picture row or an entry of no known kind faults the task.
class SnsApi final : public ISnsApi {
public:
    Platform::Task<Response<Data::List<Data::Sns::SnsCharacterData>>> GetSnsCharacterDataList() override;
    // The stamps strictly inside their window at the game clock's time.
    Platform::Task<Response<Data::List<Data::Sns::SnsStampData>>> GetSnsStampDataList() override;
    Platform::Task<Response<Data::List<Data::Sns::SnsHistoryData>>> GetSnsHistoryDataList(
        std::int32_t fighterId) override;
    // Sends the stamp and answers the new entries: the player's stamp, then the fighter's replies.
    Platform::Task<Response<Data::List<Data::Sns::SnsHistoryData>>> GetSnsResponseCharacterDataList(
        std::int32_t fighterId, std::int32_t stampId) override;
};

}  // namespace VRDA::Infrastructure::Api
