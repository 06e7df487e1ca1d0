/*
 * Abstract asynchronous calls of the messenger. Characters and stamps are listed without
 * arguments, and a fighter id then opens a conversation or, with a stamp id, sends a stamp.
 */
#pragma once

#include <cstdint>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/sns/SnsCharacterData.h"
#include "infrastructure/data/sns/SnsHistoryData.h"
#include "infrastructure/data/sns/SnsStampData.h"
#include "infrastructure/response/Response.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Api {

// The messenger: the fighters to talk with, the stamps on offer, a conversation and a stamp sent.
class ISnsApi {
public:
    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;

    virtual ~ISnsApi() = default;

    virtual Platform::Task<Response<Data::List<Data::Sns::SnsCharacterData>>> GetSnsCharacterDataList() = 0;
    virtual Platform::Task<Response<Data::List<Data::Sns::SnsStampData>>> GetSnsStampDataList() = 0;
    virtual Platform::Task<Response<Data::List<Data::Sns::SnsHistoryData>>> GetSnsHistoryDataList(
        std::int32_t fighterId) = 0;
    // Yields the same record type as the conversation read, so the entries can go through the same
    // display code. The fighter precedes the stamp, and both are plain integers.
    virtual Platform::Task<Response<Data::List<Data::Sns::SnsHistoryData>>> GetSnsResponseCharacterDataList(
        std::int32_t fighterId, std::int32_t stampId) = 0;
};

}  // namespace VRDA::Infrastructure::Api
