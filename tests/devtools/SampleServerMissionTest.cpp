// A mission's reward received through the client's mission repository: the player holds it as any
// other reward, and only what the holding limit or the card box cannot take waits in the present
// box, which the receive's badge then tells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/Tallies.h"
#include "domain/mission/Attribute.h"
#include "infrastructure/repository/MissionRepository.h"
#include "tests/devtools/SampleServerTest.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using Infrastructure::Repository::MissionRepository;

class SampleServerMissionTest : public SampleServerTest {};

TEST_F(SampleServerMissionTest, ARewardIsHeldAndWhatDoesNotFitWaitsInThePresentBox) {
    // The sample world's main mission "rank 5" gives 3 gacha tickets (holding limit 999), the
    // beginner mission "draw once" 10 small dumbbells, "strengthen once" card 102.
    struct Case {
        const char* what;
        std::int32_t missionId;
        std::int32_t rewardType;
        std::int32_t rewardId;
        std::int32_t heldBefore;  // of the item
        std::int32_t gained;
        std::int32_t boxed;
    };
    const std::vector<Case> cases = {
        {"all of it fits", 7, 1, 5001, 0, 10, 0},
        {"one past the holding limit", 1, 1, 1101, 997, 2, 1},
        {"the card box full", 6, 2, 102, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CreateAnotherAndLogIn();
        const auto userId = *Stored().UserHash;
        const auto held = [&] {
            return server.WithState([&](PlayerStore& store) {
                return c.rewardType == 2 ? static_cast<std::int32_t>(store.Cards(userId).size())
                                         : store.ItemQuantity(userId, c.rewardId);
            });
        };
        // What waits of the reward; each present tells why in the sample world's language.
        const auto boxed = [&] {
            std::int32_t quantity = 0;
            for (const Present& present :
                 server.WithState([&](PlayerStore& store) { return store.Presents(userId, false); })) {
                if (present.rewardType == c.rewardType && present.rewardId == c.rewardId) {
                    quantity += present.quantity;
                    EXPECT_FALSE(present.message.empty());
                    EXPECT_TRUE(std::none_of(present.message.begin(), present.message.end(),
                                             [](unsigned char each) { return std::isalpha(each) != 0; }))
                        << present.message;
                }
            }
            return quantity;
        };
        server.WithState([&](PlayerStore& store) {
            // The welcome presents taken, so that the badge tells only what the receive sent.
            for (const Present& present : store.Presents(userId, false)) {
                store.MarkReceived(userId, present.presentId, 0);
            }
            auto player = *store.Find(userId);
            player.exp = 400;  // rank 5
            if (c.rewardType == 2) {
                player.cardCapacity = static_cast<std::int32_t>(store.Cards(userId).size());
            }
            store.Update(player);
            if (c.heldBefore > 0) {
                store.AddItem(userId, c.rewardId, c.heldBefore);
            }
            store.AddTally(userId, Tallies::GACHA_DRAWS, 1);
            store.AddTally(userId, Tallies::CARD_LEVEL_UPS, 1);
        });
        const std::int32_t before = held();
        const auto received = Ok(Await(
            MissionRepository::Instance().ReceiveMissionReward(Domain::Mission::MissionId(c.missionId))));
        EXPECT_EQ(received.IsPresentBox(), c.boxed > 0);
        EXPECT_EQ(boxed(), c.boxed);
        EXPECT_EQ(held(), before + c.gained);

        // Received once: a second receive gives nothing more.
        Ok(Await(
            MissionRepository::Instance().ReceiveMissionReward(Domain::Mission::MissionId(c.missionId))));
        EXPECT_EQ(boxed(), c.boxed);
        EXPECT_EQ(held(), before + c.gained);
    }
}

// Each tab of the mission dialog lists the missions of the kind the client reads from the
// category's number: the beginner's first steps, the main goals, the daily ones and the event's.
TEST_F(SampleServerMissionTest, EachKindHoldsTheMissionsOfItsOwnTab) {
    using Domain::Mission::Attribute;
    // By the kind's number, which a failure prints readably.
    const std::map<std::int32_t, std::set<std::string>> expected = {
        {Attribute::Value(Attribute::Begginer), {"カードを1回強化する", "ガチャを1回引く"}},
        {Attribute::Value(Attribute::Daily), {"トレーニングを1回行う", "バトルに3回勝利する"}},
        {Attribute::Value(Attribute::Main),
         {"プレイヤーランクを5にする", "ハヤトの親密度を100にする", "レイの親密度を100にする",
          "ツバサの親密度を100にする", "アオイの親密度を100にする"}},
        {Attribute::Value(Attribute::Event), {"イベントポイントを1000集める"}},
    };
    CreateAnotherAndLogIn();
    std::map<std::int32_t, std::set<std::string>> listed;
    const auto fetched = Ok(Await(MissionRepository::Instance().FetchMissionData()));
    for (const auto& mission : fetched.Missions()) {
        listed[Attribute::Value(mission->Attribute())].insert(mission->MissionTitle().Value());
    }
    EXPECT_EQ(listed, expected);
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
