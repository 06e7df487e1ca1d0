// A draw, a store purchase with its grant, and receiving every completed mission: each use case over
// the real repositories, the signed client over the fake game server and the sample master data. The
// store purchase runs on a frame loop against the fake framework.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "domain/gacha/IGachaQuantityOfStock.h"
#include "domain/system/Protocol.h"
#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/repository/GachaRepository.h"
#include "infrastructure/repository/MissionRepository.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "infrastructure/repository/ShopRepository.h"
#include "platform/engine/HeadlessHost.h"
#include "tests/support/repository/FakeStorePurchase.h"
#include "tests/support/repository/RepositoryTest.h"
#include "usecase/gacha/GachaUseCases.h"
#include "usecase/mission/MissionUseCases.h"
#include "usecase/shop/ShopUseCases.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using namespace Tests::Support::Repository;

constexpr const char* HEADER =
    R"({"total_exp":10,"ap":{"recovery_time":1572506400000,"overflow":0,"max_point":100},)"
    R"("bp":{"recovery_time":1572506400000,"overflow":0,"max_point":5},)"
    R"("crystal":{"free":5,"paid":20},"fight_star":0})";

std::string MissionProgress(int id, int progress, int target, bool received = false) {
    return R"({"mission_id":)" + std::to_string(id) + R"(,"progress":)" + std::to_string(progress) +
           R"(,"target_value":)" + std::to_string(target) +
           R"(,"reset_at":"2019-11-01 04:00:00","create_at":"2019-10-01 00:00:00","receive_at":)" +
           (received ? R"("2019-10-31 15:00:00")" : "null") + "}";
}

std::string MissionList(const std::vector<std::string>& rows) {
    std::string joined;
    for (const auto& row : rows) {
        joined += (joined.empty() ? "" : ",") + row;
    }
    return R"({"mission_progresses":[)" + joined + "]}";
}

class GachaShopMissionEndToEndTest : public RepositoryTest {
protected:
    GachaShopMissionEndToEndTest() {
        OpenSampleMaster();
        SetGameTime(Platform::DateTime(2019, 10, 31, 15, 0, 0));
    }
};

// Sample gacha 111 (category 1 with 112, 113 and 114, a paid-only gacha of one draw a day, which
// the server reports drawn out yesterday).
TEST_F(GachaShopMissionEndToEndTest, ADrawAnswersTheCardsTheStockOfItsCategoryAndTheBalance) {
    server.Reply("/gacha/draw",
                 R"({"cards":[{"card_id":301,"is_new":1},{"card_id":202,"is_new":0}],)"
                 R"("rewards":[{"reward_type":1,"reward_id":1101,"reward_quantity":1}],"is_overflow":0})");
    server.Reply("/gacha/list",
                 R"({"gacha_step_ups":[],"gacha_histories":[)"
                 R"({"gacha_id":114,"drawn_count":1,"last_drawn_at":"2019-10-30 22:00:00"}]})");
    server.Reply("/item/list/7", R"({"items":[]})");
    server.Reply("/info/header", HEADER);

    UseCase::Gacha::DrawUseCase useCase(GachaRepository::Instance(), PlayerRepository::Instance());
    const auto drawn = Await(useCase.Execute(*UseCase::Gacha::DrawProtocol::Create(111)));
    ASSERT_TRUE(drawn.IsSuccess()) << drawn.AsFailure()->ErrorCode().Value();
    const auto& output = drawn.AsSuccess()->Result();
    EXPECT_EQ(server.Last("/gacha/draw").body, R"({"gacha_id":111})");

    std::vector<std::pair<int, bool>> cards;
    for (const auto& [card, isNew] : output.CardInfos()) {
        cards.emplace_back(card->Id().Value(), isNew);
    }
    EXPECT_EQ(cards, (std::vector<std::pair<int, bool>>{{301, true}, {202, false}}));
    ASSERT_EQ(output.Items().size(), 1u);
    EXPECT_EQ(output.Items()[0]->Id().Value(), 1101);
    ASSERT_NE(output.Crystal(), nullptr);
    EXPECT_EQ(output.Crystal()->PaidQuantity().Value(), 20);
    EXPECT_EQ(output.Crystal()->FreeQuantity().Value(), 5);

    ASSERT_TRUE(output.Gachas().has_value());
    std::vector<int> ids;
    for (const auto& gacha : *output.Gachas()) {
        ids.push_back(gacha->Id().Value());
        if (gacha->Id().Value() == 114) {
            const auto* limited = dynamic_cast<const Domain::Gacha::GachaQuantityOfStockFactory::Limited*>(
                gacha->Stock().get());
            ASSERT_NE(limited, nullptr);
            EXPECT_EQ(limited->Value(), 1) << "drawn out yesterday, full again today";
        }
    }
    EXPECT_EQ(ids, (std::vector<int>{111, 112, 113, 114}));
}

// Sample missions 1 (player rank, item 1101 x3), 2 (a voice) and 4 (daily training, item 1001).
TEST_F(GachaShopMissionEndToEndTest, ReceivingEveryMissionPostsTheCompletedOnesAndAnswersTheirRewards) {
    server.ReplyOnce("/mission/list", MissionList({MissionProgress(4, 1, 1), MissionProgress(2, 50, 100),
                                                   MissionProgress(1, 5, 5)}));
    server.Reply("/mission/receive", R"({"received_mission_ids":[4,1],"badges":[{"menu":5,"count":1}]})");
    server.ReplyOnce("/mission/list",
                     MissionList({MissionProgress(4, 1, 1, true), MissionProgress(2, 50, 100),
                                  MissionProgress(1, 5, 5, true)}));

    UseCase::Mission::ReceiveMissionRewardsAllUseCase useCase(MissionRepository::Instance());
    const auto received = Await(useCase.Execute(Domain::System::Protocol::Void()));
    ASSERT_TRUE(received.IsSuccess()) << received.AsFailure()->ErrorCode().Value();
    const auto& output = received.AsSuccess()->Result();
    EXPECT_EQ(server.Last("/mission/receive").body, R"({"mission_ids":[4,1]})");
    std::vector<std::string> rewards;
    for (const auto& reward : output.Rewards()) {
        rewards.push_back(reward->Name().Value());
    }
    EXPECT_EQ(rewards, (std::vector<std::string>{"TP回復ドリンク", "ガチャチケット"}));
    ASSERT_EQ(output.Missions().size(), 3u);
    EXPECT_EQ(output.Missions()[0]->Status(), Domain::Mission::State::Received);
    EXPECT_EQ(output.Missions()[1]->Status(), Domain::Mission::State::Incomplete);
    EXPECT_TRUE(output.IsPresentBox());
}

// On a frame loop: the HeadlessHost's context runs the continuations.
class ShopPurchaseEndToEndTest : public GachaShopMissionEndToEndTest {
protected:
    template <class T>
    T Run(const Platform::Task<T>& task) {
        host.RunUntilCompleted(task, 60);
        return task.Result();
    }

    Platform::Engine::HeadlessHost host;
    FakeStorePurchase store;
};

TEST_F(ShopPurchaseEndToEndTest, APurchaseAnswersTheGrantTextThatTheGrantReadsIntoCrystalsAndRewards) {
    store.readyAfterChecks = 3;
    const std::string grant =
        R"({"crystal":{"free_total":5,"free_change":0,"paid_total":270,"paid_change":250},)"
        R"("rewards":[{"reward_type":1,"reward_id":1101,"reward_quantity":3}]})";
    store.answerAtOnce = [&](FakeStorePurchase::Started& started) { started.done(grant); };

    UseCase::Shop::PurchaseUseCase purchase(ShopRepository::Instance());
    const auto bought = Run(purchase.Execute(*UseCase::Shop::PurchaseUseCase::PurchaseProtocol::Create(2)));
    ASSERT_TRUE(bought.IsSuccess()) << bought.AsFailure()->ErrorCode().Value();
    ASSERT_EQ(store.started.size(), 1u);
    EXPECT_EQ(store.started[0].productId, "2");
    EXPECT_EQ(server.Count(), 0u) << "the framework alone talks to the shop";

    UseCase::Shop::PurchaseGrantUseCase granting(ShopRepository::Instance());
    const auto granted = Run(granting.Execute(
        *UseCase::Shop::PurchaseGrantUseCase::PurchaseGrantProtocol::Create(bought.AsSuccess()->Result())));
    ASSERT_TRUE(granted.IsSuccess());
    const auto& result = granted.AsSuccess()->Result();
    EXPECT_EQ(result.Crystal().PaidTotal, 270);
    EXPECT_EQ(result.Crystal().PaidChange, 250);
    ASSERT_EQ(result.Rewards().size(), 1u);
    EXPECT_EQ(result.Rewards()[0].RewardId().Value(), 1101);
    EXPECT_EQ(result.Rewards()[0].Quantity().Value(), 3);

    store.answerAtOnce = [](FakeStorePurchase::Started& started) {
        started.failed(started.purchaseId, 9, 0);
    };
    const auto cancelled =
        Run(purchase.Execute(*UseCase::Shop::PurchaseUseCase::PurchaseProtocol::Create(2)));
    ASSERT_FALSE(cancelled.IsSuccess());
    EXPECT_EQ(cancelled.AsFailure()->ErrorCode(), Domain::System::Handling::ErrorCode::E11000004);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
