#pragma once

#include "infrastructure/api/ISnsApi.h"

namespace VRDA::Infrastructure::Api {

// The messenger shown while game data downloads: the same operations as SnsApi, answered from the
// master data and a conversation kept in memory, without the game server.
class LoadingSnsApi final : public ISnsApi {
public:
    Platform::Task<Response<Data::List<Data::Sns::SnsCharacterData>>> GetSnsCharacterDataList() override;
    Platform::Task<Response<Data::List<Data::Sns::SnsStampData>>> GetSnsStampDataList() override;
    Platform::Task<Response<Data::List<Data::Sns::SnsHistoryData>>> GetSnsHistoryDataList(
        std::int32_t fighterId) override;
    Platform::Task<Response<Data::List<Data::Sns::SnsHistoryData>>> GetSnsResponseCharacterDataList(
        std::int32_t fighterId, std::int32_t stampId) override;
};

}  // namespace VRDA::Infrastructure::Api
