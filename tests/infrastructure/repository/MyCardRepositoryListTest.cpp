/*
 * Checks how the owned-card list is put together and looked up. Each fetch requests the card list
 * and the team list, joins the cards to the master data and marks team members and favorites; the
 * lookups filter that result and keep the server's order. Nothing is kept between calls, so
 * request counts grow with every lookup. Error replies come back as failure codes, while
 * unreadable data faults the awaited call. Locking a card and the picture call, which is not
 * provided, are covered as well.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "domain/system/handling/ErrorCode.h"
#include "platform/core/Exceptions.h"
#include "tests/infrastructure/repository/MyCardRepositoryTestSupport.h"

namespace VRDA::Infrastructure::Repository::Testing {
namespace {

using Domain::System::Handling::ErrorCode;
using Tests::Support::FakeReply;
using UidList = std::vector<std::int64_t>;
namespace MyCard = Domain::MyCard;

TEST_F(MyCardRepositoryTest, TheListJoinsTheMasterCardsInServerOrderAndFlagsTeamMembers) {
    OpenCards();
    server.Reply(CARD_LIST,
                 CardList({{.uid = 4, .cardId = 301, .rank = 4, .awakening = 1, .limitBreak = 1, .isLock = 1},
                           {.uid = 2, .cardId = 999},
                           {.uid = 3, .cardId = 101, .rank = 2},
                           {.uid = 1, .cardId = 201}}));
    // The first list holds team members, the second favorites. Card 4 is therefore an entry only,
    // 3 is both and 1 is a favorite only, which is what the flags below expect in the order 4, 3,
    // 1.
    server.Reply(TEAM_LIST, TeamList({4, 3}, {3, 1}));

    const auto all = Await(repository.FetchAll());
    ASSERT_TRUE(all.IsSuccess());
    const auto& cards = all.AsSuccess()->Result().Cards();
    EXPECT_EQ(Uids(cards), (UidList{4, 3, 1})) << "a card the master data lacks is in no answer";
    const struct {
        bool entry;
        bool favorite;
    } flags[] = {{true, false}, {true, true}, {false, true}};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->IsEntry(), flags[i].entry) << i;
        EXPECT_EQ(cards[i]->IsFavorite(), flags[i].favorite) << i;
    }
    const auto& first = *cards[0];
    EXPECT_EQ(first.CardId().Value(), 301);
    EXPECT_EQ(first.Level().Value(), 4);
    EXPECT_EQ(first.MaxLevel().Value(), 50);  // rarity 2 after one limit break
    EXPECT_EQ(first.LimitBreakStatus(), MyCard::LimitBreakState::First);
    EXPECT_EQ(first.AwakeningStatus(), MyCard::Awakening::First);
    EXPECT_TRUE(first.IsLocked());
    EXPECT_FALSE(first.HasSold());
    EXPECT_EQ(server.Count(CARD_LIST), 1u);
    EXPECT_EQ(server.Count(TEAM_LIST), 1u);
}

TEST_F(MyCardRepositoryTest, LookupsFollowTheServersOrderOncePerMatchAndEachReadsBothListsAgain) {
    OpenCards();
    Own({{.uid = 1, .cardId = 301},
         {.uid = 2, .cardId = 101},
         {.uid = 3, .cardId = 301},
         {.uid = 4, .cardId = 301}});
    using Id = MyCard::CardId;
    using MasterId = Domain::Card::CardId;

    // The server's order rules, not the order of the request, and an id asked for twice is
    // answered twice: 4, 1, 1, 77 gives 1, 1, 4. The unknown 77 is left out without an error.
    EXPECT_EQ(Uids(Await(repository.FindByIds({Id(4), Id(1), Id(1), Id(77)})).AsSuccess()->Result().Cards()),
              (UidList{1, 1, 4}));
    EXPECT_TRUE(Await(repository.FindByIds({})).AsSuccess()->Result().Cards().empty());
    // These lookups go by master card id, so one id can match several owned cards; 301 matches 1,
    // 3 and 4.
    EXPECT_EQ(Uids(Await(repository.FetchByCardIds({MasterId(301)})).AsSuccess()->Result().Cards()),
              (UidList{1, 3, 4}));
    EXPECT_EQ(
        Uids(Await(repository.FetchByCardIds({MasterId(101), MasterId(101)})).AsSuccess()->Result().Cards()),
        (UidList{2, 2}));
    EXPECT_EQ(Uids(Await(repository.FetchByCardId(MasterId(301))).AsSuccess()->Result().Cards()),
              (UidList{1, 3, 4}));
    EXPECT_EQ(Await(repository.FindById(Id(3))).AsSuccess()->Result()->Id().Value(), 3);
    // Six calls, six reads: even the lookup with no ids at all went to the server.
    EXPECT_EQ(server.Count(CARD_LIST), 6u);

    // A single lookup has no empty answer to give, so an unknown id is a failure here, after both
    // lists were read once more.
    const auto unknown = Await(repository.FindById(Id(77)));
    EXPECT_EQ(unknown.AsFailure()->ErrorCode(), ErrorCode::E99999999);
    EXPECT_EQ(server.Count(CARD_LIST), 7u);
    EXPECT_EQ(server.Count(TEAM_LIST), 7u);
}

// The first case settles the precedence: the card list's network error is dropped in favor of the
// team list's 21000001, taken from the reply body. The other two show that either failure alone is
// enough to fail the fetch.
TEST_F(MyCardRepositoryTest, TheTeamListsFailureWinsOverTheCardLists) {
    OpenCards();
    const struct {
        const char* name;
        FakeReply cards;
        FakeReply teams;
        Domain::System::Handling::Code code;
    } cases[] = {
        {"both fail", FakeReply::NetworkError(), FakeReply::Status(400, R"({"error_code":21000001})"),
         Domain::System::Handling::Code(21000001)},
        {"the card list fails", FakeReply::Status(401), FakeReply::Ok(TeamList({}, {})),
         ErrorCode::E11000011},
        {"the team list fails", FakeReply::Ok(CardList({{.uid = 1, .cardId = 301}})),
         FakeReply::NetworkError(), ErrorCode::E11000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Script(CARD_LIST, c.cards);
        server.Script(TEAM_LIST, c.teams);
        const auto all = Await(repository.FetchAll());
        ASSERT_TRUE(all.IsFailure());
        EXPECT_EQ(all.AsFailure()->ErrorCode(), c.code);
    }
}

TEST_F(MyCardRepositoryTest, AListThatCannotBeReadOrALevelOutOfRangeFaults) {
    OpenCards();
    server.Reply(TEAM_LIST, TeamList({}, {}));
    // The bodies break at different stages: the first does not parse, the second has no card
    // array, and the third is well formed but holds a rank of 101, beyond the highest level. None
    // of them yields a partial list.
    for (const char* body :
         {"not json", R"({"cards":null})", R"({"cards":[{"card_uid":1,"card_id":301,"rank":101}]})"}) {
        SCOPED_TRACE(body);
        server.ReplyOnce(CARD_LIST, body);
        EXPECT_NE(AwaitFault(repository.FetchAll()), nullptr);
    }
}

TEST_F(MyCardRepositoryTest, LockSendsTheWantedStateAndAnswersTheCardItWasGiven) {
    OpenCards();
    Own({{.uid = 5, .cardId = 101}});
    const auto locked = Find(5)->Lock().AsSuccess()->Result();
    server.Reply("/card/lock", "{}");

    const auto answer = Await(repository.LockUnlock(locked));
    ASSERT_TRUE(answer.IsSuccess());
    // The answer is the same object that was passed in; the server's empty reply has no card to
    // build one from.
    EXPECT_EQ(answer.AsSuccess()->Result(), locked);
    EXPECT_EQ(server.Last("/card/lock").body, R"({"card_uid":5,"is_lock":1})");

    server.ReplyStatus("/card/lock", 400, R"({"error_code":21000002})");
    // Unlocking uses the same path with is_lock set to 0. The request does go out, and the
    // refusal's code reaches the caller unchanged.
    const auto unlocked = locked->Unlock().AsSuccess()->Result();
    EXPECT_EQ(Await(repository.LockUnlock(unlocked)).AsFailure()->ErrorCode().Value(), 21000002);
    EXPECT_EQ(server.Last("/card/lock").body, R"({"card_uid":5,"is_lock":0})");
}

TEST_F(MyCardRepositoryTest, SavingACardsPictureIsNotProvidedAndSendsNothing) {
    // The exception leaves the call itself, before there is a result to await, so a caller cannot
    // handle it as a failure result.
    EXPECT_THROW(repository.SaveCardGraphic(nullptr), Platform::NotImplementedException);
    EXPECT_EQ(server.Count(), 0u);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository::Testing
