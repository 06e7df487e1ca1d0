// The card use cases over the real owned-card and master-card repositories, the signed client over
// the fake game server, and the sample master data; only the fighters come from a fake.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "domain/system/Result.h"
#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/repository/CardRepository.h"
#include "infrastructure/repository/MyCardRepository.h"
#include "tests/infrastructure/repository/MyCardRepositoryTestSupport.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"
#include "usecase/mycard/LimitbreakUseCase.h"
#include "usecase/mycard/SellCardUseCase.h"
#include "usecase/mycard/StrengthenUseCase.h"

namespace VRDA::Infrastructure::Repository::Testing {
namespace {

namespace MyCardUseCase = UseCase::MyCard;
using Domain::System::Result;
using Fighter = std::shared_ptr<const Domain::PlayableFighter::IFighter>;

// Sample card 101: rarity 4 (caps 60, 70, 80), strike (limit breaks pay item 3001); card 102:
// rarity 2, sold for 200 fight coins (4001) at awakening 0.
class CardUseCasesEndToEndTest : public Tests::Support::Repository::RepositoryTest {
protected:
    // Sets up what the tests share; each test then scripts the card list and the reply of its own
    // action.
    CardUseCasesEndToEndTest() {
        OpenSampleMaster();
        // Any fighter lookup gets a completed task holding a failure, so the use cases have to
        // succeed without fighter data.
        ON_CALL(fighters, FindById(::testing::_)).WillByDefault([](Domain::Fighter::FighterId) {
            return Platform::Tasks::FromResult(
                Result::Failure<Fighter>(Domain::System::Handling::ErrorCode::E99999999));
        });
        // Card uid 1 is in the team, which the IsEntry check of the strengthening test relies on.
        server.Reply(TEAM_LIST, TeamList({1}, {}));
    }

    // Both are the real repositories, so a use case passes through their requests, parsing and
    // caching just as it would in the game.
    Domain::MyCard::IRepository& myCards = MyCardRepository::Instance();
    Domain::Card::IRepository& cards = CardRepository::Instance();
    ::testing::NiceMock<Tests::Support::MockPlayableFighterRepository> fighters;
};

TEST_F(CardUseCasesEndToEndTest, StrengtheningSendsTheTargetLevelAndAnswersTheCardReadAfterIt) {
    // The two one-time list replies are used up in order: rank 10 for the read before the request,
    // rank 12 for the read after it.
    server.ReplyOnce(CARD_LIST, CardList({{.uid = 1, .cardId = 101, .rank = 10}}));
    server.Reply(
        "/card/levelUp",
        R"({"card_uid":1,"from_rank":10,"to_rank":12,"item":{"item_id":1,"use_quantity":200,"total_quantity":800}})");
    server.ReplyOnce(CARD_LIST, CardList({{.uid = 1, .cardId = 101, .rank = 12}}));

    MyCardUseCase::StrengthenUseCase useCase(myCards, cards, fighters);
    const auto result = Await(useCase.Execute(MyCardUseCase::StrengthenProtocol(1, 12)));
    ASSERT_TRUE(result.IsSuccess()) << result.AsFailure()->ErrorCode().Value();
    const auto& output = result.AsSuccess()->Result();
    // The request carries the level to reach, 12, and not the two levels gained.
    EXPECT_EQ(server.Last("/card/levelUp").body, R"({"card_uid":1,"rank":12})");
    // Level 12 is in the second list reply, so the use case must not answer with the card it read
    // at first.
    EXPECT_EQ(output.StrengthenCardInfo().ICard()->Level().Value(), 12);
    EXPECT_TRUE(output.StrengthenCardInfo().ICard()->IsEntry());
    EXPECT_EQ(output.StrengthenCardInfo().CCard()->Id().Value(), 101);
    // This is the reply's total_quantity, what is left after the 200 used.
    EXPECT_EQ(output.IFightStar()->Quantity().Value(), 800);
}

TEST_F(CardUseCasesEndToEndTest, ALimitBreakAnswersTheNewCapAndTheOpenedEpisodes) {
    // Rank 60 is the first cap of a rarity 4 card, so the card stands at its limit before the
    // break.
    server.Reply(CARD_LIST, CardList({{.uid = 1, .cardId = 101, .rank = 60}}));
    // The reply carries the whole card row with its new limit break count, as well as the items
    // paid and the stories opened.
    server.Reply(
        "/card/limitBreak",
        "{\"card\":" + RowJson({.uid = 1, .cardId = 101, .rank = 60, .limitBreak = 1}) +
            R"(,"items":[{"item_id":3001,"quantity":8,"total_quantity":12}],"activate_story":[10202]})");

    MyCardUseCase::LimitbreakUseCase useCase(myCards, cards, fighters);
    const auto result = Await(useCase.Execute(MyCardUseCase::LimitbreakProtocol(1)));
    ASSERT_TRUE(result.IsSuccess()) << result.AsFailure()->ErrorCode().Value();
    const auto& output = result.AsSuccess()->Result();
    EXPECT_EQ(output.MyCardInfo().ICard()->LimitBreakStatus(), Domain::MyCard::LimitBreakState::First);
    // One limit break moves the cap from 60 to 70.
    EXPECT_EQ(output.MyCardInfo().ICard()->MaxLevel().Value(), 70);
    // One name for the single story id in activate_story; it is looked up by id, since the reply
    // holds no title.
    ASSERT_EQ(output.EpisodeNames().size(), 1u);
    // Only the part from the ideographic space on is compared, so whatever stands before it in the
    // name is left open.
    EXPECT_NE(output.EpisodeNames()[0].Value().find("\u3000決勝戦"), std::string::npos);
}

TEST_F(CardUseCasesEndToEndTest, ASaleAnswersThePayoutAndTheCardsLeft) {
    // Each quantity in the reply is 0 while the fight star total is 800, so the checks below can
    // tell the two fields apart.
    server.Reply(
        "/card/sale",
        R"({"fight_star":{"item_id":1,"quantity":0,"total_quantity":800},"sr_trophy":{"item_id":4101,"quantity":0,)"
        R"("total_quantity":0},"ssr_trophy":{"item_id":4102,"quantity":0,"total_quantity":0},"is_item_overflow":1})");
    // The list holds only uid 1, the card that remains; uid 2, which is sold, is not in it.
    server.Reply(CARD_LIST, CardList({{.uid = 1, .cardId = 101}}));

    MyCardUseCase::SellCardUseCase useCase(myCards, cards);
    // The protocol takes a list of card uids, not master card ids; here a single one, 2.
    const auto result =
        Await(useCase.Execute(*MyCardUseCase::SellCardUseCase::SellCardProtocol::Create({2})));
    ASSERT_TRUE(result.IsSuccess()) << result.AsFailure()->ErrorCode().Value();
    const auto& output = result.AsSuccess()->Result();
    EXPECT_EQ(server.Last("/card/sale").body, R"({"card_uids":[2]})");
    // Comes from is_item_overflow being 1 in the reply; the sale still counts as a success.
    EXPECT_TRUE(output.SellCard().Overflow());
    EXPECT_EQ(output.SellCard().After()->FightStarQuanty().Value(), 800);
    // The list of remaining cards is optional, so its presence is checked before it is read.
    ASSERT_TRUE(output.CardInfo().has_value());
    ASSERT_EQ(output.CardInfo()->size(), 1u);
    // Each entry pairs the owned card, known by its uid 1, with its master card, 101.
    EXPECT_EQ((*output.CardInfo())[0].IMyCard()->Id().Value(), 1);
    EXPECT_EQ((*output.CardInfo())[0].ICard()->Id().Value(), 101);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository::Testing
