/*
 * Checks the card lookups of CardRepository and the star costs that FightStarRepository works out
 * for an owned card, both from master data. SetUp opens the shared fixture, and the last test
 * opens a changed one in its place. Ids reduces card lists to comparable numbers, and Owned
 * supplies a mock card with the two values the cost calculation reads. A card missing from the
 * master gives a Failure or is left out in the card lookups, but faults the cost calculation.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/repository/CardRepository.h"
#include "infrastructure/repository/FightStarRepository.h"
#include "tests/support/fakes/mycard/MockMyCard.h"
#include "tests/support/repository/RepositoryTest.h"
#include "tests/support/repository/sets/CardSets.h"
#include "tests/support/repository/sets/FighterSets.h"
#include "tests/support/repository/sets/ItemSets.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using namespace Tests::Support::Repository;
using Domain::System::Handling::ErrorCode;
using ::testing::NiceMock;
using ::testing::Return;

class MasterCardRepositoriesTest : public RepositoryTest {
protected:
    void SetUp() override { OpenMaster({Sets::Fighters(), Sets::Items(), Sets::Cards()}); }

    // An owned card of the master card at the level; nothing else is read.
    static std::shared_ptr<const Domain::MyCard::ICard> Owned(std::int32_t cardId, std::int32_t level) {
        // NiceMock keeps gMock from warning about calls that have a default action but no
        // expectation.
        auto card = std::make_shared<NiceMock<Tests::Support::MockMyCard>>();
        ON_CALL(*card, CardId()).WillByDefault(Return(Domain::Card::CardId(cardId)));
        ON_CALL(*card, Level()).WillByDefault(Return(Domain::MyCard::Level(level)));
        return card;
    }

    // Keeps order and repeats, since both are part of what the lookups are checked for.
    static std::vector<std::int32_t> Ids(
        const std::vector<std::shared_ptr<const Domain::Card::ICard>>& cards) {
        std::vector<std::int32_t> ids;
        for (const auto& card : cards) {
            ids.push_back(card->Id().Value());
        }
        return ids;
    }
};

TEST_F(MasterCardRepositoriesTest, MasterCardsComeInMasterOrderOncePerIdAskedFor) {
    auto& cards = CardRepository::Instance();
    const auto all = Await(cards.FetchAll());
    EXPECT_EQ(Ids(all.AsSuccess()->Result().Cards()), (std::vector<std::int32_t>{101, 201, 301, 302}));
    EXPECT_EQ(all.AsSuccess()->Result().Cards()[1]->FirstPassiveSkill()->EffectValue().Value(), 30);

    using Id = Domain::Card::CardId;
    // The master order decides, not the order of the request: 302, 101, 302, 999 gives 101, 302,
    // 302. An id asked for twice comes twice, and the unknown 999 is dropped.
    const auto some = Await(cards.FindByIds({Id(302), Id(101), Id(302), Id(999)}));
    EXPECT_EQ(Ids(some.AsSuccess()->Result().Cards()), (std::vector<std::int32_t>{101, 302, 302}));
    EXPECT_TRUE(Await(cards.FindByIds({Id(999)})).AsSuccess()->Result().Cards().empty());

    EXPECT_EQ(Await(cards.FindById(Id(201))).AsSuccess()->Result()->Id().Value(), 201);
    // A lookup of a single id has no empty answer to give, so an unknown card is a Failure here,
    // while FindByIds succeeds with an empty list.
    EXPECT_EQ(Await(cards.FindById(Id(999))).AsFailure()->ErrorCode(), ErrorCode::E99999999);
    EXPECT_EQ(server.Count(), 0u);
}

// Card 301 has rarity 2, whose rank rows are 1 to 5, leaving rank r costing 20 + r * 5.
TEST_F(MasterCardRepositoriesTest, FightStarsPerLevelAreTheRunningSumOfTheRanksLeftBehind) {
    using Entries = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // From level 3 the list starts at the card's own level with cost 0. Leaving rank 3 costs 20 +
    // 3 * 5 = 35, which is the entry for level 4; leaving rank 4 costs 40 more, so level 5 needs
    // 75.
    const struct {
        std::int32_t level;
        Entries entries;
    } cases[] = {
        {3, {{3, 0}, {4, 35}, {5, 75}}},
        {5, {{5, 0}}},  // the highest rank row: its own cost is never used
        {6, {}},        // above every row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const auto result =
            Await(FightStarRepository::Instance().FetchRequiresByCardLevel(Owned(301, c.level)));
        Entries entries;
        for (const auto& info : result.AsSuccess()->Result().FightStarInfos()) {
            EXPECT_EQ(info.CardId().Value(), 301);
            entries.emplace_back(info.CardLevel().Value(), info.FightStar()->Quantity().Value());
        }
        EXPECT_EQ(entries, c.entries);
    }
}

TEST_F(MasterCardRepositoriesTest, FightStarsOfAnUnknownCardOrANegativeCostFault) {
    // An unknown master card faults the task and does not come back as a Failure result.
    EXPECT_NE(AwaitFault(FightStarRepository::Instance().FetchRequiresByCardLevel(Owned(999, 1))), nullptr);

    // Replaces the data opened in SetUp. From level 1 the sum would be 25 after rank 1 and 25 -
    // 100 = -75 after rank 2, which cannot be a quantity of stars.
    OpenMaster(
        MasterFixture()
            .With(Sets::Fighters())
            .With(Sets::Items())
            .With(Sets::Cards())
            .Sql("UPDATE m_card_rank SET next_rank_require_point = -100 WHERE rarity = 2 AND rank = 2;"));
    EXPECT_NE(AwaitFault(FightStarRepository::Instance().FetchRequiresByCardLevel(Owned(301, 1))), nullptr);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
