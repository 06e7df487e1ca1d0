#include "devtools/sampleserver/Rewards.h"

#include <algorithm>
#include <vector>

#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "domain/reward/Type.h"
#include "infrastructure/db/component/RewardType.h"
#include "infrastructure/db/master/Card.h"
#include "infrastructure/db/master/Item.h"

namespace VRDA::DevTools::SampleServer {

namespace Component = Infrastructure::DB::Component;
namespace Master = Infrastructure::DB::Master;

void Rewards::Grant(Call& call, std::int32_t rewardType, std::int32_t rewardId, std::int32_t quantity) {
    const std::string& userId = call.Signed().userId;
    switch (static_cast<Domain::Reward::Type>(rewardType)) {
        case Domain::Reward::Type::Item:
            call.store.AddItem(userId, rewardId, quantity);
            return;
        case Domain::Reward::Type::Card:
            for (std::int32_t i = 0; i < quantity; ++i) {
                call.store.AddCard(userId, rewardId, call.now);
            }
            return;
        case Domain::Reward::Type::Story:
            call.store.Open(userId, UnlockKind::Story, rewardId, call.now);
            return;
        case Domain::Reward::Type::Still:
            call.store.Open(userId, UnlockKind::Still, rewardId, call.now);
            return;
        case Domain::Reward::Type::Music:
            call.store.Open(userId, UnlockKind::Music, rewardId, call.now);
            return;
        case Domain::Reward::Type::Voice:
            call.store.Open(userId, UnlockKind::Voice, rewardId, call.now);
            return;
        case Domain::Reward::Type::Sns:
            call.store.Open(userId, UnlockKind::MessengerRoom, rewardId, call.now);
            return;
        default:
            return;  // fighters come with their cards
    }
}

void Rewards::PayCrystals(Player& player, std::int32_t price) {
    if (player.freeCrystal + player.paidCrystal < price) {
        throw Refusal(400, RefusalCodes::NOT_ENOUGH_ITEMS, "not enough crystals");
    }
    const std::int32_t fromFree = std::min(player.freeCrystal, price);
    player.freeCrystal -= fromFree;
    player.paidCrystal -= price - fromFree;
}

void Rewards::WelcomePresents(Call& call, const std::string& userId) {
    constexpr const char* WELCOME_MESSAGE = "ようこそ！はじめてのプレゼントです。";
    const auto items = Master::Item::Map().ReadAll(*call.world.Master());
    const auto cards = Master::Card::Map().ReadAll(*call.world.Master());
    if (!items.empty()) {
        call.store.AddPresent(
            userId, {0, Component::REWARD_ITEM, items.front().ItemId, 3, WELCOME_MESSAGE, call.now, {}});
    }
    if (!cards.empty()) {
        call.store.AddPresent(
            userId, {0, Component::REWARD_CARD, cards.front().CardId, 1, WELCOME_MESSAGE, call.now, {}});
    }
}

void Rewards::StartingCards(Call& call, const std::string& userId) {
    std::vector<std::int32_t> fighters;
    for (const auto& card : Master::Card::Map().ReadAll(*call.world.Master())) {
        if (fighters.size() < 3 &&
            std::find(fighters.begin(), fighters.end(), card.FighterId) == fighters.end()) {
            fighters.push_back(card.FighterId);
            call.store.AddCard(userId, card.CardId, call.now);
        }
    }
}

}  // namespace VRDA::DevTools::SampleServer
