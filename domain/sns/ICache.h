#pragma once

#include "domain/sns/FighterId.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

// The wire messages of the messenger, which the messages layer defines.
namespace VRDA::Infrastructure::Networking::API::Protocol::Sns {
struct SnsSpeakPostRequest;
struct SnsSpeakPostResponse;
struct SnsListGetResponse;
}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Sns

namespace VRDA::Domain::Sns {

// The conversations of the offline messenger, kept in memory in the form of the server's messages.
class ICache {
public:
    using SnsSpeakPostRequest = ::VRDA::Infrastructure::Networking::API::Protocol::Sns::SnsSpeakPostRequest;
    using SnsSpeakPostResponse = ::VRDA::Infrastructure::Networking::API::Protocol::Sns::SnsSpeakPostResponse;
    using SnsListGetResponse = ::VRDA::Infrastructure::Networking::API::Protocol::Sns::SnsListGetResponse;

    virtual ~ICache() = default;

    // Keeps the posted entries; answers them with their posting times.
    virtual Platform::Task<System::IResult<SnsSpeakPostResponse>> Speak(SnsSpeakPostRequest request) = 0;
    // The entries kept for that fighter.
    virtual Platform::Task<System::IResult<SnsListGetResponse>> List(FighterId fighterId) = 0;
};

}  // namespace VRDA::Domain::Sns
