// The messenger over the sample world: the download screen's list and conversation answered from
// the sample master and resource data alone, and a conversation through the client's messenger
// repository, stored by the server as sent; a speech the master cannot have made is refused and
// nothing is kept.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "domain/sns/IHistory.h"
#include "infrastructure/api/LoadingSnsApi.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/repository/FighterRepository.h"
#include "infrastructure/repository/SnsRepository.h"
#include "tests/devtools/SampleServerTest.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using Infrastructure::Repository::SnsRepository;

class SampleServerMessengerTest : public SampleServerTest {
protected:
    std::vector<MessengerEntry> StoredEntries() {
        const auto userId = *Stored().UserHash;
        return server.WithState([&](PlayerStore& store) { return store.Conversation(userId, 0); });
    }
};

TEST_F(SampleServerMessengerTest, TheDownloadScreensListHasEverySampleFighterWithItsBuiltInIcon) {
    const auto list = Await(Infrastructure::Api::LoadingSnsApi().GetSnsCharacterDataList());
    ASSERT_TRUE(list.IsSuccess()) << list.ErrorCode();
    std::vector<std::int32_t> ids;
    std::vector<std::string> icons;
    for (const auto& fighter : list.Data()) {
        ids.push_back(fighter->ID());
        icons.push_back(fighter->FaceIconResourceID());
    }
    EXPECT_EQ(ids, (std::vector<std::int32_t>{101, 102, 103, 104}));
    // The names the built-in resources hold for the messenger shown before any package is there.
    EXPECT_EQ(icons, (std::vector<std::string>{"chara_sns_icon_0101", "chara_sns_icon_0102",
                                               "chara_sns_icon_0103", "chara_sns_icon_0104"}));

    // The conversation held while the game data downloads, drawn from the sample master's lots.
    Infrastructure::Api::LoadingSnsApi offline;
    const auto answered = Await(offline.GetSnsResponseCharacterDataList(103, 2));
    ASSERT_TRUE(answered.IsSuccess()) << answered.ErrorCode();
    EXPECT_GE(answered.Data().size(), 2u) << "the stamp and at least one reply";
    const auto held = Await(offline.GetSnsHistoryDataList(103));
    ASSERT_TRUE(held.IsSuccess()) << held.ErrorCode();
    EXPECT_EQ(held.Data().size(), answered.Data().size());
}

TEST_F(SampleServerMessengerTest, AStampAndTheFightersRepliesAreStoredAndReadBack) {
    CreateAndLogIn();
    auto& messenger = SnsRepository::Instance();
    std::vector<std::int32_t> rooms;
    const auto offered = Ok(Await(messenger.FetchSnsCharacterData()));
    for (const auto& fighter : offered.Fighters()) {
        rooms.push_back(fighter->Id().Value());
    }
    EXPECT_EQ(rooms, (std::vector<std::int32_t>{101, 102, 103, 104}));

    const auto spoken =
        Ok(Await(messenger.GetFighterMessagePattern(Domain::Sns::FighterId(102), Domain::Sns::StampId(1))));
    ASSERT_GE(spoken.Histories().size(), 2u) << "the stamp and at least one reply";
    const auto read = Ok(Await(messenger.FindSnsHistoryByFighterId(Domain::Sns::FighterId(102))));
    EXPECT_EQ(read.Histories().size(), spoken.Histories().size());
    const auto stored = StoredEntries();
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.front().fighterId, 102);
    EXPECT_EQ(stored.front().stampId, 1);
    EXPECT_TRUE(
        Ok(Await(messenger.FindSnsHistoryByFighterId(Domain::Sns::FighterId(101)))).Histories().empty());
}

// The messenger tags the partner chosen on the fighter screen, and nobody while there is none.
TEST_F(SampleServerMessengerTest, TheMessengersPartnerIsTheFighterChosenAsPartner) {
    CreateAndLogIn();
    const auto tagged = [this] {
        std::vector<std::int32_t> partners;
        const auto offered = Ok(Await(SnsRepository::Instance().FetchSnsCharacterData()));
        for (const auto& fighter : offered.Fighters()) {
            if (fighter->IsPartner()) {
                partners.push_back(fighter->Id().Value());
            }
        }
        return partners;
    };
    EXPECT_EQ(tagged(), std::vector<std::int32_t>{}) << "no partner chosen yet";

    auto& fighters = Infrastructure::Repository::FighterRepository::Instance();
    const auto chosen = [&](std::int32_t id) {
        const auto owned = Ok(Await(fighters.FetchFighters()));
        for (const auto& fighter : owned.Fighters()) {
            if (fighter->Id().Value() == id) {
                return fighter;
            }
        }
        throw std::runtime_error("no such fighter");
    };
    ASSERT_EQ(Ok(Await(fighters.RegisterPartnerFighter(chosen(102)))).Value(), 102);
    EXPECT_EQ(tagged(), std::vector<std::int32_t>{102});

    ASSERT_EQ(Ok(Await(fighters.UnRegisterPartnerFighter(chosen(102)))).Value(), 102);
    EXPECT_EQ(tagged(), std::vector<std::int32_t>{});
}

TEST_F(SampleServerMessengerTest, ASpeechTheMasterCannotHaveMadeIsRefusedAndNothingIsStored) {
    CreateAndLogIn();
    auto& client = Infrastructure::Networking::VRDAServerHttpClientWithAuth::Instance();
    const auto speech = [](int fighter, int stamp, int response) {
        return R"({"fighter_id":)" + std::to_string(fighter) +
               R"(,"sns_histories":[{"sns_speaker_type":1,"sns_stamp_id":)" + std::to_string(stamp) +
               R"(,"sns_fighter_response_id":0,"response_seconds":0},{"sns_speaker_type":2,"sns_stamp_id":0,)"
               R"("sns_fighter_response_id":)" +
               std::to_string(response) + R"(,"response_seconds":5}]})";
    };
    struct Case {
        const char* what;
        std::string body;
    };
    // A lot id is the fighter's number above 100, the stamp and the answer group (111: 101's first
    // group for stamp 1); a response id is its lot's id and one digit more (1111).
    const std::vector<Case> cases{
        {"a fighter outside the messenger's range", speech(1, 1, 1111)},
        {"another fighter's reply", speech(101, 1, 2111)},
        {"a reply to another stamp", speech(101, 1, 1211)},
        {"a stamp that is not running", speech(101, 4, 1111)},
    };
    for (const Case& refused : cases) {
        EXPECT_EQ(Await(client.Post("/sns/speak", refused.body)).statusCode, 400) << refused.what;
    }
    EXPECT_TRUE(StoredEntries().empty());
    EXPECT_EQ(Await(client.Get("/sns/list/1")).statusCode, 400);
    // The same body with the fighter's own reply is taken.
    EXPECT_EQ(Await(client.Post("/sns/speak", speech(101, 1, 1111))).statusCode, 200);
    EXPECT_EQ(StoredEntries().size(), 2u);
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
