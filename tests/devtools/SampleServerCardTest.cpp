// What the player does with its cards, through the client's card repository: each operation costs
// what the master data says and shows in the next card list; without the means it is refused and
// nothing changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "infrastructure/repository/FightStarRepository.h"
#include "infrastructure/repository/MyCardRepository.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "tests/devtools/SampleServerTest.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using Infrastructure::Repository::FightStarRepository;
using Infrastructure::Repository::MyCardRepository;
using CardPtr = std::shared_ptr<const Domain::MyCard::ICard>;

constexpr std::int32_t FIGHT_STAR = 4001;
constexpr std::int32_t AWAKENING_CRYSTAL = 2001;

class SampleServerCardTest : public SampleServerTest {
protected:
    void SetUp() override {
        SampleServerTest::SetUp();
        CreateAndLogIn();
    }
    std::vector<CardPtr> Cards() { return Ok(Await(MyCardRepository::Instance().FetchAll())).Cards(); }
    CardPtr Card(Domain::MyCard::CardId id) {
        for (const auto& card : Cards()) {
            if (card->Id() == id) {
                return card;
            }
        }
        return nullptr;
    }
    void Give(std::int32_t itemId, std::int32_t quantity) {
        const auto userId = *Stored().UserHash;
        server.WithState([&](PlayerStore& store) { store.AddItem(userId, itemId, quantity); });
    }
    std::int32_t Held(std::int32_t itemId) {
        const auto userId = *Stored().UserHash;
        return server.WithState([&](PlayerStore& store) { return store.ItemQuantity(userId, itemId); });
    }

    // The price the strengthen dialog shows for the level.
    std::int32_t ShownPrice(const CardPtr& card, std::int32_t level) {
        const auto prices = Ok(Await(FightStarRepository::Instance().FetchRequiresByCardLevel(card)));
        for (const auto& info : prices.FightStarInfos()) {
            if (info.CardLevel().Value() == level) {
                return info.FightStar()->Quantity().Value();
            }
        }
        ADD_FAILURE() << "no price for level " << level;
        return 0;
    }
};

TEST_F(SampleServerCardTest, StrengtheningPaysThePriceTheClientShowsAndTooFewAreRefused) {
    const CardPtr card = Cards().front();
    const std::int32_t cost = ShownPrice(card, 5);
    Give(FIGHT_STAR, cost + 7);
    auto& cards = MyCardRepository::Instance();
    const auto strengthened =
        Ok(Await(cards.UpdateCardLevel(Ok(card->Strengthen(Domain::MyCard::Level(5)))))).UpdatedInfo();
    EXPECT_EQ(strengthened.FightStar()->Quantity().Value(), 7);
    EXPECT_EQ(Card(card->Id())->Level().Value(), 5);
    const auto header =
        Ok(Await(Infrastructure::Repository::PlayerRepository::Instance().GetHeaderInfoRefresh()));
    EXPECT_EQ(header->FightStar()->Quantity().Value(), 7);

    const auto refused =
        Await(cards.UpdateCardLevel(Ok(Card(card->Id())->Strengthen(Domain::MyCard::Level(9)))));
    ASSERT_TRUE(refused.IsFailure());
    EXPECT_EQ(refused.AsFailure()->ErrorCode().Value(), 31000002);
    EXPECT_EQ(Card(card->Id())->Level().Value(), 5);
    EXPECT_EQ(Held(FIGHT_STAR), 7);
}

TEST_F(SampleServerCardTest, ALockedCardOrATeamMemberIsNotSoldAndASoldOnePaysOut) {
    auto& cards = MyCardRepository::Instance();
    // The three starting cards are the starting teams; a drawn copy is free to go.
    const auto userId = *Stored().UserHash;
    const auto extra = server.WithState([&](PlayerStore& store) {
        return store.AddCard(userId, store.Cards(userId).front().cardId, 0).serial;
    });
    const CardPtr spare = Card(Domain::MyCard::CardId(extra));
    ASSERT_TRUE(spare);
    EXPECT_TRUE(Await(cards.SellCards({Cards().front()->Id()})).IsFailure());

    const auto locked = Ok(Await(cards.LockUnlock(Ok(spare->Lock()))));
    EXPECT_TRUE(Card(spare->Id())->IsLocked());
    EXPECT_TRUE(Await(cards.SellCards({spare->Id()})).IsFailure());
    ASSERT_TRUE(Await(cards.LockUnlock(Ok(locked->Unlock()))).IsSuccess());

    ASSERT_TRUE(Await(cards.SellCards({spare->Id()})).IsSuccess());
    EXPECT_FALSE(Card(spare->Id()));
    EXPECT_GT(Held(FIGHT_STAR), 0);
}

TEST_F(SampleServerCardTest, AwakeningTakesTheMastersItemsOrACopyOfTheCard) {
    auto& cards = MyCardRepository::Instance();
    const CardPtr card = Cards().front();
    EXPECT_TRUE(Await(cards.UpdateAwakeningStatusWithItem(card->Id())).IsFailure());  // no crystals yet
    Give(AWAKENING_CRYSTAL, 50);
    ASSERT_TRUE(Await(cards.UpdateAwakeningStatusWithItem(card->Id())).IsSuccess());
    EXPECT_LT(Held(AWAKENING_CRYSTAL), 50);

    const auto userId = *Stored().UserHash;
    const auto copy = server.WithState([&](PlayerStore& store) {
        return store.AddCard(userId, store.Cards(userId).front().cardId, 0).serial;
    });
    ASSERT_TRUE(
        Await(cards.UpdateAwakeningStatusWithCard(card->Id(), Domain::MyCard::CardId(copy))).IsSuccess());
    EXPECT_FALSE(Card(Domain::MyCard::CardId(copy)));
    EXPECT_EQ(static_cast<int>(Card(card->Id())->AwakeningStatus()), 2);
}

// The price preview starts from the fight stars held; selling a rarity-4 card before awakening
// pays 400 of them (the sample world has no trophies, so those stay 0).
TEST_F(SampleServerCardTest, TheSalePreviewAddsTheCardsPriceToTheFightStarsHeld) {
    Give(FIGHT_STAR, 250);
    const auto card = Cards().front();  // 101, rarity 4
    const auto preview =
        Ok(Await(MyCardRepository::Instance().GetSellCardsPrice({card->Id()}))).CalculateInfo();
    EXPECT_EQ(preview.Before()->FightStarQuanty().Value(), 250);
    EXPECT_EQ(preview.After()->FightStarQuanty().Value(), 650);
    EXPECT_EQ(preview.After()->SrItemQuantity().Value(), 0);
    EXPECT_EQ(Cards().size(), 3u) << "a preview sells nothing";
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
