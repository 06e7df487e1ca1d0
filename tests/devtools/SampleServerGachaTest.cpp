// A gacha draw through the client's repositories: what it costs and where its card goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/repository/GachaRepository.h"
#include "infrastructure/repository/MyCardRepository.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "tests/devtools/SampleServerTest.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using Infrastructure::Repository::GachaRepository;
using Infrastructure::Repository::MyCardRepository;
using Infrastructure::Repository::PlayerRepository;

// The sample world's one-card draw for 30 crystals and ten-card draw for 300; its step-up (open 2024 to 2034)
// in three steps; its once-a-day draw for paid crystals.
constexpr std::int32_t SINGLE_DRAW = 111;
constexpr std::int32_t TEN_DRAW = 112;
constexpr std::int32_t STEP_ONE = 211;
constexpr std::int32_t STEP_TWO = 221;
constexpr std::int32_t STEP_THREE = 231;
constexpr std::int32_t DAILY = 114;
// Monday 2025-06-02, noon in Tokyo.
constexpr std::int64_t NOON_2025 = 1748833200000;

class SampleServerGachaTest : public SampleServerTest {
protected:
    void SetCrystals(std::int32_t free, std::int32_t paid) {
        const auto userId = *Stored().UserHash;
        server.WithState([&](PlayerStore& store) {
            auto player = *store.Find(userId);
            player.freeCrystal = free;
            player.paidCrystal = paid;
            store.Update(player);
        });
    }
    std::pair<std::int32_t, std::int32_t> Crystals() {
        const auto header = Await(PlayerRepository::Instance().GetHeaderInfoRefresh());
        const auto& crystal = header.AsSuccess()->Result()->Crystal();
        return {crystal->FreeQuantity().Value(), crystal->PaidQuantity().Value()};
    }
};

TEST_F(SampleServerGachaTest, ADrawSpendsFreeCrystalsBeforePaidOnesAndItsCardIsInTheCardList) {
    CreateAndLogIn();
    auto& gacha = GachaRepository::Instance();
    struct Case {
        std::int32_t free, paid, freeAfter, paidAfter;
    };
    for (const Case c : {Case{100, 50, 70, 50}, Case{10, 50, 0, 30}}) {
        SetCrystals(c.free, c.paid);
        const auto drawn = Await(gacha.Draw(Domain::Gacha::GachaId(SINGLE_DRAW)));
        ASSERT_TRUE(drawn.IsSuccess()) << drawn.AsFailure()->ErrorCode().Value();
        ASSERT_EQ(drawn.AsSuccess()->Result().Cards().size(), 1u);
        EXPECT_EQ(Crystals(), std::pair(c.freeAfter, c.paidAfter));

        const auto cardId = drawn.AsSuccess()->Result().Cards()[0].Card()->Id();
        const auto all = Await(MyCardRepository::Instance().FetchAll());
        ASSERT_TRUE(all.IsSuccess()) << all.AsFailure()->ErrorCode().Value();
        const auto& cards = all.AsSuccess()->Result().Cards();
        EXPECT_TRUE(std::any_of(cards.begin(), cards.end(),
                                [&](const auto& card) { return card->CardId() == cardId; }));
    }

    // Too few crystals: refused, and nothing is spent.
    SetCrystals(10, 10);
    const auto refused = Await(gacha.Draw(Domain::Gacha::GachaId(SINGLE_DRAW)));
    ASSERT_TRUE(refused.IsFailure());
    EXPECT_EQ(refused.AsFailure()->ErrorCode().Value(), 31000002);
    EXPECT_EQ(Crystals(), std::pair(10, 10));
}

TEST_F(SampleServerGachaTest, AStepUpIsDrawnStepByStepAndADailyGachaOnceADay) {
    server.Clock().Fix(NOON_2025);
    CreateAndLogIn();
    SetCrystals(3000, 100);
    auto& gacha = GachaRepository::Instance();
    const auto draw = [&](std::int32_t id) {
        return Await(gacha.Draw(Domain::Gacha::GachaId(id))).IsSuccess();
    };
    // The step-up gachas the list offers: the client lists every one whose history leaves draws.
    const auto offered = [&] {
        const auto enables = Await(gacha.FetchEnables());
        EXPECT_TRUE(enables.IsSuccess());
        std::vector<std::int32_t> ids;
        for (const auto& group : enables.AsSuccess()->Result().GachaGroups()) {
            for (const auto& each : group.Gachas()) {
                const std::int32_t id = each->Id().Value();
                if (id == STEP_ONE || id == STEP_TWO || id == STEP_THREE) {
                    ids.push_back(id);
                }
            }
        }
        return ids;
    };

    // Each step is offered alone while the category is at it, and what is offered is drawn.
    const std::int32_t steps[] = {STEP_ONE, STEP_TWO, STEP_THREE};
    for (const std::int32_t step : steps) {
        EXPECT_EQ(offered(), std::vector<std::int32_t>{step});
        for (const std::int32_t other : steps) {
            if (other != step) {
                EXPECT_FALSE(draw(other)) << other << " drawn at step " << step;
            }
        }
        EXPECT_TRUE(draw(step));
    }
    // Each step's one draw is spent, so the second round of the category's loop has nothing to offer.
    EXPECT_EQ(offered(), std::vector<std::int32_t>{});
    EXPECT_FALSE(draw(STEP_ONE));

    EXPECT_TRUE(draw(DAILY));
    EXPECT_FALSE(draw(DAILY));
    server.Clock().Advance(std::chrono::hours(24));
    EXPECT_TRUE(draw(DAILY));
}

// A ten-card draw into a card box with one place left keeps one card and sends the other nine to the
// present box, and its reply says so: the draw stored all ten past the capacity, saying nothing.
TEST_F(SampleServerGachaTest, ADrawPastTheCardBoxsCapacitySendsTheRestToThePresentBox) {
    CreateAndLogIn();
    SetCrystals(600, 0);
    const auto userId = *Stored().UserHash;
    const auto cards = [&] {
        return server.WithState([&](PlayerStore& store) { return store.Cards(userId); });
    };
    const auto presents = [&] {
        return server.WithState([&](PlayerStore& store) { return store.Presents(userId, false); });
    };
    const std::size_t held = cards().size();
    const std::size_t waiting = presents().size();
    auto& gacha = GachaRepository::Instance();
    const auto roomy = Ok(Await(gacha.Draw(Domain::Gacha::GachaId(TEN_DRAW))));
    EXPECT_FALSE(roomy.IsOverflow());
    EXPECT_EQ(cards().size(), held + 10);

    server.WithState([&](PlayerStore& store) {
        auto player = *store.Find(userId);
        player.cardCapacity = static_cast<std::int32_t>(held + 11);
        store.Update(player);
    });
    const auto full = Ok(Await(gacha.Draw(Domain::Gacha::GachaId(TEN_DRAW))));
    EXPECT_TRUE(full.IsOverflow());
    EXPECT_EQ(full.Cards().size(), 10u) << "the reply names every card drawn";
    EXPECT_EQ(cards().size(), held + 11);
    const auto sent = presents();
    ASSERT_EQ(sent.size(), waiting + 9);
    for (std::size_t i = waiting; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].rewardType, 2);
        EXPECT_EQ(sent[i].quantity, 1);
        EXPECT_EQ(sent[i].message, "カード所持枠がいっぱいのため、プレゼントボックスに送りました。");
    }
}

// The sample world's select ticket (1102) offers the cards of rarity 3 and up.
TEST_F(SampleServerGachaTest, ASelectTicketBuysACardItOffersAndGoesToTheBoxWhenTheCardBoxIsFull) {
    CreateAndLogIn();
    const auto userId = *Stored().UserHash;
    const auto cards = [&] {
        return server.WithState([&](PlayerStore& store) { return store.Cards(userId); });
    };
    const auto tickets = [&] {
        return server.WithState([&](PlayerStore& store) { return store.ItemQuantity(userId, 1102); });
    };
    server.WithState([&](PlayerStore& store) { store.AddItem(userId, 1102, 2); });
    auto& gacha = GachaRepository::Instance();
    const auto drawn =
        Ok(Await(gacha.PlaySelectTicket(Domain::Item::ItemId(1102), Domain::Card::CardId(401))));
    EXPECT_EQ(drawn.Card()->Id().Value(), 401);
    EXPECT_TRUE(drawn.IsNew());
    EXPECT_FALSE(drawn.IsOverFlow());
    EXPECT_EQ(cards().back().cardId, 401);
    EXPECT_EQ(tickets(), 1);

    // Not offered (rarity 1), not a select ticket, no such card, not numbers: refused, nothing spent.
    auto& client = Infrastructure::Networking::VRDAServerHttpClientWithAuth::Instance();
    for (const char* body : {R"({"item_id":1102,"card_id":202})", R"({"item_id":1101,"card_id":401})",
                             R"({"item_id":1102,"card_id":999})", R"({"item_id":"1102","card_id":401})"}) {
        EXPECT_EQ(Await(client.Post("/gacha/drawSelect", body)).statusCode, 400) << body;
    }
    EXPECT_EQ(tickets(), 1);

    // With the card box full the card waits in the present box.
    const auto held = cards().size();
    server.WithState([&](PlayerStore& store) {
        auto player = *store.Find(userId);
        player.cardCapacity = static_cast<std::int32_t>(held);
        store.Update(player);
    });
    const auto full =
        Ok(Await(gacha.PlaySelectTicket(Domain::Item::ItemId(1102), Domain::Card::CardId(401))));
    EXPECT_FALSE(full.IsNew());
    EXPECT_TRUE(full.IsOverFlow());
    EXPECT_EQ(cards().size(), held);
    const auto presents = server.WithState([&](PlayerStore& store) { return store.Presents(userId, false); });
    EXPECT_TRUE(std::any_of(presents.begin(), presents.end(),
                            [](const Present& present) { return present.rewardId == 401; }));
    // None left.
    const auto none = Await(gacha.PlaySelectTicket(Domain::Item::ItemId(1102), Domain::Card::CardId(401)));
    ASSERT_TRUE(none.IsFailure());
    EXPECT_EQ(none.AsFailure()->ErrorCode().Value(), 31000002);
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
