// Story reading through the client's story repository, and the start option that reads the first
// episode for a demo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/WebRequestExt.h"
#include "infrastructure/protocol/Story/StoryFormatters.h"
#include "infrastructure/repository/FightRepository.h"
#include "infrastructure/repository/FighterRepository.h"
#include "infrastructure/repository/GachaRepository.h"
#include "infrastructure/repository/MyCardRepository.h"
#include "infrastructure/repository/StoryRepository.h"
#include "tests/devtools/SampleServerTest.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using Domain::Story::EpisodeId;
using Domain::Story::State;
using Infrastructure::Repository::StoryRepository;

// The sample world's opening tutorial, the first main episode that needs it and the one after.
constexpr std::int32_t TUTORIAL = 1;
constexpr std::int32_t FIRST = 10101;
constexpr std::int32_t SECOND = 10102;
// Monday noon in Tokyo: the day of the sample world's fight 1001.
constexpr std::int64_t FIGHT_1001_DAY_NOON = 1578279600000;

class SampleServerStoryTest : public SampleServerTest {
protected:
    State StateOf(std::int32_t episode) {
        const auto found = Await(StoryRepository::Instance().FindEpisodeByEpisodeId(EpisodeId(episode)));
        if (!found.IsSuccess()) {
            ADD_FAILURE() << "episode " << episode << ": " << found.AsFailure()->ErrorCode().Value();
            throw std::runtime_error("no episode");
        }
        return found.AsSuccess()->Result()->State();
    }
};

TEST_F(SampleServerStoryTest, ReadingAnEpisodeOpensTheNextOne) {
    CreateAndLogIn();
    EXPECT_EQ(StateOf(TUTORIAL), State::New);
    EXPECT_EQ(StateOf(FIRST), State::Unopened);
    const auto read = [&](std::int32_t episode) {
        const auto found = Await(StoryRepository::Instance().FindEpisodeByEpisodeId(EpisodeId(episode)));
        const auto reading = found.AsSuccess()->Result()->Read().AsSuccess()->Result();
        const auto result = Await(StoryRepository::Instance().Read(reading, {}));
        ASSERT_TRUE(result.IsSuccess()) << result.AsFailure()->ErrorCode().Value();
    };
    read(TUTORIAL);
    EXPECT_EQ(StateOf(TUTORIAL), State::Read);
    EXPECT_EQ(StateOf(FIRST), State::New);
    read(FIRST);
    EXPECT_EQ(StateOf(FIRST), State::Read);
    EXPECT_EQ(StateOf(SECOND), State::New);
}

TEST_F(SampleServerStoryTest, AFirstFinishOpensTheStillsThatNeedTheEpisodeOnce) {
    CreateAndLogIn();
    namespace Story = Infrastructure::Networking::API::Protocol::Story;
    using Infrastructure::Networking::JsonSerializer;
    const auto finish = [&](std::int32_t episode) {
        Story::StoryFinishPostRequest request;
        request.StoryId = episode;
        const auto sent = Await(Infrastructure::Networking::VRDAServerHttpClientWithAuth::Instance().Post(
            "/story/finish", JsonSerializer::Serialize(request)));
        EXPECT_EQ(sent.statusCode, 200);
        return JsonSerializer::Deserialize<Story::StroyFinishPostResponse>(
            Infrastructure::Networking::WebRequestExt::GetBody(sent));
    };
    EXPECT_TRUE(finish(TUTORIAL).Activates.Stills->empty());
    EXPECT_TRUE(finish(FIRST).Activates.Stills->empty());
    // The sample world's still 1 needs the second episode.
    const auto first = finish(SECOND);
    ASSERT_EQ(first.Activates.Stills->size(), 1u);
    EXPECT_EQ(first.Activates.Stills->front().StillId, 1);
    EXPECT_TRUE(first.Activates.Musics->empty());
    EXPECT_TRUE(finish(SECOND).Activates.Stills->empty()) << "opened once";
}

// The sample world rewards readings with crystals, as the novel's notices tell them: the first main
// episode with 50, the first chapter's last (which needs player rank 3) with 100 for the chapter.
TEST_F(SampleServerStoryTest, AFirstReadingGrantsTheCrystalsItReportsByKind) {
    CreateAndLogIn();
    using Domain::Story::RewardType;
    const auto read = [&](std::int32_t episode) {
        const auto found = Await(StoryRepository::Instance().FindEpisodeByEpisodeId(EpisodeId(episode)));
        const auto reading = found.AsSuccess()->Result()->Read().AsSuccess()->Result();
        return Ok(Await(StoryRepository::Instance().Read(reading, {})));
    };
    const auto userId = *Stored().UserHash;
    const auto crystals = [&] {
        return server.WithState([&](PlayerStore& store) { return store.Find(userId)->freeCrystal; });
    };
    const std::int32_t before = crystals();
    EXPECT_EQ(read(TUTORIAL).Rewards().Count(), 0u);
    const auto first = read(FIRST);
    ASSERT_EQ(first.Rewards().Count(), 1u);
    const auto* reward = first.Rewards().Find(RewardType::StoryReward);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Quantity().Value(), 50);
    EXPECT_EQ(crystals(), before + 50);

    // Read again: nothing more.
    EXPECT_EQ(read(FIRST).Rewards().Count(), 0u);
    EXPECT_EQ(crystals(), before + 50);

    server.WithState([&](PlayerStore& store) {
        auto player = *store.Find(userId);
        player.exp = 1000;
        store.Update(player);
    });
    read(SECOND);
    const auto third = read(10103);
    const auto* chapter = third.Rewards().Find(RewardType::ChapterReward);
    ASSERT_NE(chapter, nullptr) << "10103 ends chapter 1";
    EXPECT_EQ(chapter->Quantity().Value(), 100);
    EXPECT_EQ(crystals(), before + 150);
}

// Chapter 1's last episode asks for rank 3 and chapter 2's first, "雨の予感", for rank 5: each stays
// shut under its rank whatever was read, opens at the next list once the rank is reached, and a won
// fight that reaches the rank reports the episode it opened.
TEST_F(SampleServerStoryTest, AnEpisodeOpensOnlyOnceThePlayerHasItsRank) {
    server.Clock().Fix(FIGHT_1001_DAY_NOON);
    CreateAndLogIn();
    auto& stories = StoryRepository::Instance();
    const auto read = [&](std::int32_t episode) {
        const auto found = Await(stories.FindEpisodeByEpisodeId(EpisodeId(episode)));
        const auto reading = found.AsSuccess()->Result()->Read().AsSuccess()->Result();
        return Ok(Await(stories.Read(reading, {})));
    };
    const auto userId = *Stored().UserHash;
    const auto setExp = [&](std::int64_t exp) {
        server.WithState([&](PlayerStore& store) {
            auto player = *store.Find(userId);
            player.exp = exp;
            store.Update(player);
        });
    };
    // The main list asked for afresh, as the story screen asks for it.
    const auto listed = [&](std::int32_t episode) {
        Ok(Await(stories.FetchAllMainStoryChapters()));
        return StateOf(episode);
    };
    read(TUTORIAL);
    read(FIRST);
    EXPECT_TRUE(read(SECOND).UnlockedEpisodes().empty()) << "rank 1 opens nothing that asks for rank 3";
    EXPECT_EQ(listed(10103), State::Unopened);

    setExp(120);  // rank 3
    EXPECT_EQ(listed(10103), State::New);
    EXPECT_TRUE(read(10103).UnlockedEpisodes().empty()) << "rank 3 opens nothing that asks for rank 5";
    EXPECT_EQ(listed(10201), State::Unopened);

    // 20 short of rank 5; fight 1001 gives 20.
    setExp(380);
    auto& fights = Infrastructure::Repository::FightRepository::Instance();
    Ok(Await(fights.GetFightStartData(Domain::Fight::FightId(1001), Domain::Team::TeamNumber(1))));
    const auto won = Ok(Await(fights.Finish(true, {})));
    ASSERT_EQ(won.Episodes().size(), 1u);
    EXPECT_EQ(won.Episodes()[0]->Id().Value(), 10201);
    EXPECT_EQ(listed(10201), State::New);
}

// Card 101's story opens when the player holds the card (episode 30101) and, once 30101 is read,
// when the card has its first limit break (30102); a player holds it from the start. A player who
// has not held it sees the episode shut until a draw brings the card, and the limit break reports
// the episode it opened.
TEST_F(SampleServerStoryTest, ACardStoryOpensWithItsCardAndItsLimitBreak) {
    CreateAndLogIn();
    auto& stories = StoryRepository::Instance();
    const auto listed = [&](std::int32_t episode) {
        Ok(Await(stories.FindCardStoryChaptersByCardId(Domain::Card::CardId(101))));
        return StateOf(episode);
    };
    EXPECT_EQ(listed(30101), State::New) << "a new player holds card 101";
    EXPECT_EQ(listed(30102), State::Unopened);

    // As a player who never held the card: it and its opened episode gone.
    const auto userId = *Stored().UserHash;
    server.WithState([&](PlayerStore& store) {
        for (const OwnedCard& card : store.Cards(userId)) {
            if (card.cardId == 101) {
                store.RemoveCard(userId, card.serial);
            }
        }
        store.Database()
            .Prepare("DELETE FROM unlocks WHERE user_id = ? AND kind = ? AND id = 30101")
            .Bind(1, std::string_view(userId))
            .Bind(2, static_cast<std::int32_t>(UnlockKind::Story))
            .Run();
        store.AddItem(userId, 1102, 1);  // a select ticket that offers card 101
        store.AddItem(userId, 3001, 8);  // card 101's first limit break
    });
    EXPECT_EQ(listed(30101), State::Unopened);
    Ok(Await(Infrastructure::Repository::GachaRepository::Instance().PlaySelectTicket(
        Domain::Item::ItemId(1102), Domain::Card::CardId(101))));
    EXPECT_EQ(listed(30101), State::New) << "the draw brought card 101";
    const auto found = Await(stories.FindEpisodeByEpisodeId(EpisodeId(30101)));
    Ok(Await(stories.Read(found.AsSuccess()->Result()->Read().AsSuccess()->Result(), {})));
    EXPECT_EQ(listed(30102), State::Unopened) << "30101 read, but at no limit break";

    auto& cards = Infrastructure::Repository::MyCardRepository::Instance();
    const auto owned = Ok(Await(cards.FetchAll())).Cards();
    const auto card = std::find_if(owned.begin(), owned.end(),
                                   [](const auto& each) { return each->CardId().Value() == 101; });
    ASSERT_NE(card, owned.end());
    const auto broken = Ok(Await(cards.UpdateLimitBreakStatus(*card)));
    const auto& opened = broken.UpdatedInfo().Episodes();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].Value(), "［疾風の構え］天城 ハヤト\u3000その先へ");
    EXPECT_EQ(listed(30102), State::New);
}

// Hayato's first side episode asks for player rank 3 and Hayato at rank 2 (100 experience): at
// player rank 3 it stays shut until a won fight raises him to rank 2, and the fight reports it.
TEST_F(SampleServerStoryTest, ASideStoryOpensWhenItsFighterReachesItsRank) {
    server.Clock().Fix(FIGHT_1001_DAY_NOON);
    CreateAndLogIn();
    auto& stories = StoryRepository::Instance();
    const auto listed = [&](std::int32_t episode) {
        Ok(Await(stories.FindSideStoryChaptersByFighterId(Domain::Fighter::FighterId(101))));
        return StateOf(episode);
    };
    const auto userId = *Stored().UserHash;
    server.WithState([&](PlayerStore& store) {
        auto player = *store.Find(userId);
        player.exp = 120;  // rank 3
        store.Update(player);
    });
    GiveFightersExp(80);  // fight 1001 gives 30 more
    EXPECT_EQ(listed(20101), State::Unopened) << "Hayato at rank 1";

    auto& fights = Infrastructure::Repository::FightRepository::Instance();
    Ok(Await(fights.GetFightStartData(Domain::Fight::FightId(1001), Domain::Team::TeamNumber(1))));
    const auto won = Ok(Await(fights.Finish(true, {})));
    ASSERT_EQ(won.Episodes().size(), 1u);
    EXPECT_EQ(won.Episodes()[0]->Id().Value(), 20101);
    EXPECT_EQ(listed(20101), State::New);
    EXPECT_EQ(listed(20102), State::Unopened) << "asks for 20101 read and rank 5";
}

// The master data ties episode 10102's first choice to 10 points of fighter 101's friendship and its
// second to 5: the first reading gives them, a reading again gives nothing more.
TEST_F(SampleServerStoryTest, AChoiceGivesTheFriendshipTheMasterDataTiesToItAtTheFirstReading) {
    using Domain::Story::ChoiceIndex;
    using Domain::Story::GroupIndex;
    struct Case {
        std::int32_t choice;
        std::int32_t friendship;
    };
    for (const Case c : {Case{1, 10}, Case{2, 5}, Case{3, 0}}) {
        SCOPED_TRACE(c.choice);
        CreateAnotherAndLogIn();
        auto& stories = StoryRepository::Instance();
        const auto read = [&](std::int32_t episode, std::vector<Domain::Story::IRepository::Choice> choices) {
            const auto found = Await(stories.FindEpisodeByEpisodeId(EpisodeId(episode)));
            const auto reading = found.AsSuccess()->Result()->Read().AsSuccess()->Result();
            Ok(Await(stories.Read(reading, std::move(choices))));
        };
        const auto friendship = [&]() -> std::int64_t {
            const auto fetched =
                Ok(Await(Infrastructure::Repository::FighterRepository::Instance().FetchFighters()));
            for (const auto& fighter : fetched.Fighters()) {
                if (fighter->Id().Value() == 101) {
                    return fighter->Friendship().Value();
                }
            }
            ADD_FAILURE() << "no fighter 101";
            return -1;
        };
        read(TUTORIAL, {});
        read(FIRST, {});
        const auto before = friendship();
        read(SECOND, {{GroupIndex(1), ChoiceIndex(c.choice)}});
        EXPECT_EQ(friendship(), before + c.friendship);
        read(SECOND, {{GroupIndex(1), ChoiceIndex(c.choice)}});
        EXPECT_EQ(friendship(), before + c.friendship) << "read again";
    }
}

class SampleServerTutorialReadTest : public Infrastructure::Repository::SaveFileRepositoryTest {
protected:
    void SetUp() override { OpenSampleMaster(); }
    Tests::Support::SampleServerFixture sample{
        {.tutorialRead = true, .requestTimeout = {}, .clientSigningSalt = {}}};
};

TEST_F(SampleServerTutorialReadTest, ANewPlayerStartsWithTheTutorialRead) {
    auto& login = Infrastructure::Repository::LoginRepository::Instance();
    ASSERT_TRUE(Await(login.Create()).IsSuccess());
    for (const auto& [episode, state] : {std::pair{TUTORIAL, State::Read}, std::pair{FIRST, State::New}}) {
        const auto found = Await(StoryRepository::Instance().FindEpisodeByEpisodeId(EpisodeId(episode)));
        ASSERT_TRUE(found.IsSuccess()) << episode;
        EXPECT_EQ(found.AsSuccess()->Result()->State(), state) << episode;
    }
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
