/*
 * Turns rewards into changes of a player's holdings, and takes crystals as payment. Grant applies
 * a reward at once and sends items or cards beyond the player's limits to the present box, while
 * Fits answers beforehand whether a whole quantity has room; both measure with the same two room
 * functions, so their answers agree as long as the holdings don't change in between. The welcome
 * presents and starting cards write to the store directly for a given user id, without those
 * limits.
 */
#include "devtools/sampleserver/Rewards.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "devtools/sampleserver/Stories.h"
#include "domain/reward/Type.h"
#include "infrastructure/db/component/RewardType.h"
#include "infrastructure/db/master/Card.h"
#include "infrastructure/db/master/Item.h"

namespace VRDA::DevTools::SampleServer {

namespace Component = Infrastructure::DB::Component;
namespace Master = Infrastructure::DB::Master;

namespace {

constexpr const char* ITEMS_FULL = "アイテム所持数が上限に達したため、プレゼントボックスに送りました。";
constexpr const char* CARDS_FULL = "カード所持枠がいっぱいのため、プレゼントボックスに送りました。";

// How many more of the item the player may hold: an item the master data lacks has no limit.
std::int64_t ItemRoom(Call& call, std::int32_t itemId) {
    // With a limit of 100 and 98 held the room is 2; with 105 held it is 0. It must never be
    // negative, because Grant uses it as the upper bound of a clamp that starts at 0.
    for (const auto& item : Master::Item::Map().ReadAll(*call.world.Master())) {
        if (item.ItemId == itemId) {
            return std::max<std::int64_t>(
                std::int64_t{item.LimitQuantity} - call.store.ItemQuantity(call.Signed().userId, itemId), 0);
        }
    }
    return std::numeric_limits<std::int32_t>::max();
}

// Each stored card takes one place, copies of the same card included.
std::int64_t CardRoom(Call& call) {
    const Player& player = call.Signed();
    return std::max<std::int64_t>(
        std::int64_t{player.cardCapacity} - static_cast<std::int64_t>(call.store.Cards(player.userId).size()),
        0);
}

}  // namespace

// Works on the signed-in player. The returned flags tell which kinds were sent to the present box,
// wholly or in part.
Rewards::Sent Rewards::Grant(Call& call, std::int32_t rewardType, std::int32_t rewardId,
                             std::int32_t quantity) {
    const std::string& userId = call.Signed().userId;
    Sent sent;
    switch (static_cast<Domain::Reward::Type>(rewardType)) {
        case Domain::Reward::Type::Item: {
            // For a quantity of 5 and room for 2, 2 are kept and a present of 3 is made. A
            // negative quantity keeps 0 and makes no present.
            const auto kept =
                static_cast<std::int32_t>(std::clamp<std::int64_t>(quantity, 0, ItemRoom(call, rewardId)));
            call.store.AddItem(userId, rewardId, kept);
            if (kept < quantity) {
                call.store.AddPresent(
                    userId, {0, Component::REWARD_ITEM, rewardId, quantity - kept, ITEMS_FULL, call.now, {}});
                sent.items = true;
            }
            return sent;
        }
        case Domain::Reward::Type::Card:
            for (std::int32_t i = 0; i < quantity; ++i) {
                // Room is read again for every copy, since the one just added took a place: 3
                // copies with one place free give one card and two presents of one card each.
                if (CardRoom(call) > 0) {
                    call.store.AddCard(userId, rewardId, call.now);
                } else {
                    call.store.AddPresent(userId,
                                          {0, Component::REWARD_CARD, rewardId, 1, CARDS_FULL, call.now, {}});
                    sent.cards = true;
                }
            }
            // A card held may be what a card story waits for.
            Stories::OpenReached(call, userId, call.Signed().exp);
            return sent;
        // From here to Sns a reward is something opened by its id, so the quantity plays no part.
        case Domain::Reward::Type::Story:
            call.store.Open(userId, UnlockKind::Story, rewardId, call.now);
            return sent;
        case Domain::Reward::Type::Still:
            call.store.Open(userId, UnlockKind::Still, rewardId, call.now);
            return sent;
        case Domain::Reward::Type::Music:
            call.store.Open(userId, UnlockKind::Music, rewardId, call.now);
            return sent;
        case Domain::Reward::Type::Voice:
            call.store.Open(userId, UnlockKind::Voice, rewardId, call.now);
            return sent;
        case Domain::Reward::Type::Sns:
            call.store.Open(userId, UnlockKind::MessengerRoom, rewardId, call.now);
            return sent;
        default:
            return sent;  // fighters come with their cards
    }
}

// All or nothing: 3 items with room for 2 don't fit, though Grant would split them. Rewards other
// than items and cards have no limit here.
bool Rewards::Fits(Call& call, std::int32_t rewardType, std::int32_t rewardId, std::int32_t quantity) {
    switch (static_cast<Domain::Reward::Type>(rewardType)) {
        case Domain::Reward::Type::Item:
            return quantity <= ItemRoom(call, rewardId);
        case Domain::Reward::Type::Card:
            return quantity <= CardRoom(call);
        default:
            return true;
    }
}

void Rewards::PayCrystals(Player& player, std::int32_t price) {
    // Checked before either balance is touched, so a refusal leaves the player unchanged.
    if (player.freeCrystal + player.paidCrystal < price) {
        throw Refusal(400, RefusalCodes::NOT_ENOUGH_ITEMS, "not enough crystals");
    }
    // With 30 free, 100 paid and a price of 50, 30 come from the free ones and 20 from the paid,
    // leaving 0 and 80. The check above ensures the paid ones cover the rest.
    const std::int32_t fromFree = std::min(player.freeCrystal, price);
    player.freeCrystal -= fromFree;
    player.paidCrystal -= price - fromFree;
}

void Rewards::WelcomePresents(Call& call, const std::string& userId) {
    constexpr const char* WELCOME_MESSAGE = "ようこそ！はじめてのプレゼントです。";
    const auto items = Master::Item::Map().ReadAll(*call.world.Master());
    const auto cards = Master::Card::Map().ReadAll(*call.world.Master());
    // front() on an empty list is undefined, so master data without items, or without cards below,
    // just yields no such present.
    if (!items.empty()) {
        call.store.AddPresent(
            userId, {0, Component::REWARD_ITEM, items.front().ItemId, 3, WELCOME_MESSAGE, call.now, {}});
    }
    if (!cards.empty()) {
        call.store.AddPresent(
            userId, {0, Component::REWARD_CARD, cards.front().CardId, 1, WELCOME_MESSAGE, call.now, {}});
    }
}

// Gives the first card listed for each of the first three different fighters. If the cards'
// fighters run 1, 1, 2, 3, 4, the first, third and fourth cards are given; with fewer than three
// fighters there are fewer cards. The order of the master data therefore decides the choice.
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
