// The messenger through the client's messenger repository. The sample world's fighters are numbered
// below the messenger's range, so it offers no room; a speech to a fighter outside it is refused.
#include <gtest/gtest.h>

#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/repository/SnsRepository.h"
#include "tests/devtools/SampleServerTest.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using Infrastructure::Repository::SnsRepository;

class SampleServerMessengerTest : public SampleServerTest {};

TEST_F(SampleServerMessengerTest, TheMessengerOffersOnlyRoomsTheClientTakesAndRefusesOthers) {
    CreateAndLogIn();
    EXPECT_TRUE(Ok(Await(SnsRepository::Instance().FetchSnsCharacterData())).Fighters().empty());

    auto& client = Infrastructure::Networking::VRDAServerHttpClientWithAuth::Instance();
    const auto speech = Await(client.Post(
        "/sns/speak",
        R"({"fighter_id":1,"sns_histories":[{"sns_speaker_type":1,"sns_stamp_id":1,"sns_fighter_response_id":0,)"
        R"("response_seconds":0}]})"));
    EXPECT_EQ(speech.statusCode, 400);
    EXPECT_EQ(Await(client.Get("/sns/list/1")).statusCode, 400);
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
