// The fighters through the client's fighter repository: those of the player's cards, the partner,
// the voices opened per category and the taps of the hour; another player's or an unknown fighter
// is refused and changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "domain/playablefighter/IRepository.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/WebRequestExt.h"
#include "infrastructure/repository/FighterRepository.h"
#include "tests/devtools/SampleServerTest.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using Domain::Fighter::FighterId;
using Infrastructure::Repository::FighterRepository;

class SampleServerFighterTest : public SampleServerTest {
protected:
    std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>> Fighters() {
        return Ok(Await(FighterRepository::Instance().FetchFighters())).Fighters();
    }
    std::shared_ptr<const Domain::PlayableFighter::IFighter> FighterOf(std::int32_t id) {
        for (const auto& fighter : Fighters()) {
            if (fighter->Id().Value() == id) {
                return fighter;
            }
        }
        ADD_FAILURE() << "no fighter " << id;
        throw std::runtime_error("no such fighter");
    }
    Player StoredPlayer() {
        const auto userId = *Stored().UserHash;
        return server.WithState([&](PlayerStore& store) { return *store.Find(userId); });
    }
};

TEST_F(SampleServerFighterTest, TheFightersAreThoseOfTheCardsAndOneOfThemIsThePartner) {
    CreateAndLogIn();
    auto& fighters = FighterRepository::Instance();
    std::vector<std::int32_t> ids;
    for (const auto& fighter : Fighters()) {
        ids.push_back(fighter->Id().Value());
        EXPECT_FALSE(fighter->IsPartner());
    }
    EXPECT_EQ(ids, (std::vector<std::int32_t>{101, 102, 103})) << "the starting cards' fighters";

    EXPECT_EQ(Ok(Await(fighters.RegisterPartnerFighter(FighterOf(102)))).Value(), 102);
    EXPECT_EQ(Ok(Await(fighters.GetPartnerFighterId())).Value(), 102);
    EXPECT_TRUE(FighterOf(102)->IsPartner());
    EXPECT_FALSE(FighterOf(101)->IsPartner());

    EXPECT_EQ(Ok(Await(fighters.UnRegisterPartnerFighter(FighterOf(102)))).Value(), 102);
    EXPECT_EQ(Ok(Await(fighters.GetPartnerFighterId())).Value(), 0);
    EXPECT_EQ(StoredPlayer().partnerFighterId, 0);
}

TEST_F(SampleServerFighterTest, ThreeTapsAnHourGiveFriendshipAndTheFourthNothing) {
    server.Clock().Fix(1578279600000);
    CreateAndLogIn();
    auto& fighters = FighterRepository::Instance();
    for (int tap = 1; tap <= 3; ++tap) {
        EXPECT_EQ(Ok(Await(fighters.TapFighter(FighterId(101)))).Value(), 1) << "tap " << tap;
        server.Clock().Advance(std::chrono::minutes(1));
    }
    EXPECT_EQ(FighterOf(101)->Friendship().Value(), 3);
    // The client keeps the hour's taps and does not ask; asked anyway, the server gives nothing.
    auto& client = Infrastructure::Networking::VRDAServerHttpClientWithAuth::Instance();
    EXPECT_EQ(Await(client.Post("/fighter/interaction/tap", R"({"fighter_id":101})")).statusCode, 200);
    EXPECT_EQ(FighterOf(101)->Friendship().Value(), 3);
    // An hour after the first tap one is free again.
    server.Clock().Advance(std::chrono::minutes(58));
    EXPECT_EQ(Await(client.Post("/fighter/interaction/tap", R"({"fighter_id":102})")).statusCode, 200);
    EXPECT_EQ(FighterOf(102)->Friendship().Value(), 1);
}

TEST_F(SampleServerFighterTest, TheRelationshipVoicesOfferTheOpenedOnesBesideThoseThatNeedNoOpening) {
    CreateAndLogIn();
    auto& fighters = FighterRepository::Instance();
    const auto lines = [&] {
        const auto info = Ok(Await(fighters.GetFighterRelationshipInfoData(FighterId(101))));
        return info.TapVoice()->Serif().size() + info.TapVoice()->SpecialSerif().size();
    };
    const auto before = lines();
    // 1102, the second relationship line, needs opening (a mission's reward).
    const auto userId = *Stored().UserHash;
    server.WithState([&](PlayerStore& store) { store.Open(userId, UnlockKind::Voice, 1102, 1578279600000); });
    EXPECT_EQ(lines(), before + 1);
}

// Each request names a fighter the player has no card of, an id of no fighter, or a malformed
// argument: refused with the bad-request code, the partner and friendship left as they were.
TEST_F(SampleServerFighterTest, AFighterThePlayerHasNotIsRefusedAndNothingChanges) {
    CreateAndLogIn();
    auto& client = Infrastructure::Networking::VRDAServerHttpClientWithAuth::Instance();
    ASSERT_EQ(Await(client.Post("/fighter/favorite", R"({"fighter_id":101})")).statusCode, 200);
    struct Case {
        const char* method;
        const char* path;
        const char* body;
    };
    const std::vector<Case> cases{
        {"POST", "/fighter/favorite", R"({"fighter_id":104})"},  // another player may own it
        {"POST", "/fighter/favorite", R"({"fighter_id":1})"},
        {"POST", "/fighter/favorite", R"({"fighter_id":"101"})"},
        {"POST", "/fighter/interaction/tap", R"({"fighter_id":104})"},
        {"POST", "/fighter/interaction/tap", R"({"fighter_id":-1})"},
        {"GET", "/fighter/voice/2/104", ""},
        {"GET", "/fighter/voice/x/101", ""},
        {"GET", "/fighter/voice/2/101x", ""},
    };
    for (const Case& refused : cases) {
        const auto answer = std::string(refused.method) == "GET"
                                ? Await(client.Get(refused.path))
                                : Await(client.Post(refused.path, refused.body));
        EXPECT_EQ(answer.statusCode, 400) << refused.path << " " << refused.body;
        EXPECT_EQ(Infrastructure::Networking::WebRequestExt::MapFailure(answer).code.Value(), 30000000)
            << refused.path << " " << refused.body;
    }
    EXPECT_EQ(StoredPlayer().partnerFighterId, 101);
    const auto userId = *Stored().UserHash;
    EXPECT_EQ(server.WithState([&](PlayerStore& store) { return store.Taps(userId, 0).size(); }), 0u);
    EXPECT_EQ(Await(client.Get("/fighter/voice/2")).statusCode, 404) << "the voice path takes two arguments";
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
