// What a player does with its cards: strengthening with fight stars (the master's price of each
// level left behind, up to the cap of the card's limit break), limit breaks and awakenings with the master's
// items (or a copy of the card), the picture, the lock, and the sale (locked cards and team members refused).
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "devtools/sampleserver/CardRows.h"
#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/Rewards.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "devtools/sampleserver/Stories.h"
#include "devtools/sampleserver/Tallies.h"
#include "devtools/sampleserver/Teams.h"
#include "infrastructure/db/master/Card.h"
#include "infrastructure/db/master/CardAwakening.h"
#include "infrastructure/db/master/CardLimitBreak.h"
#include "infrastructure/db/master/CardRank.h"
#include "infrastructure/db/master/CardRankLimit.h"
#include "infrastructure/db/master/CardSale.h"
#include "infrastructure/net/endpoint/Card.h"
#include "infrastructure/protocol/Card/CardFormatters.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol::Card;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;
namespace Master = Infrastructure::DB::Master;

// Stages count from 0, so a card can be awakened three times and limit-broken twice.
constexpr std::int32_t MAX_AWAKENING = 3;
constexpr std::int32_t MAX_LIMIT_BREAK = 2;

// Looks the serial up under the signed player. The result is a copy: a change to it lasts only
// after UpdateCard.
OwnedCard Owned(Call& call, std::int64_t serial) {
    const auto card = call.store.FindCard(call.Signed().userId, serial);
    if (!card) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "no owned card " + std::to_string(serial));
    }
    return *card;
}

// Searches the whole card table and throws when nothing matches, so callers use the result without
// a check.
Master::Card MasterOf(const SampleWorld& world, const OwnedCard& card) {
    for (auto& master : Master::Card::Map().ReadAll(*world.Master())) {
        if (master.CardId == card.cardId) {
            return master;
        }
    }
    throw Refusal(400, RefusalCodes::BAD_REQUEST, "no master card " + std::to_string(card.cardId));
}

// Rarity and limit break together pick the row, so a limit break raises the cap without touching
// the level.
std::int32_t MaxLevel(const SampleWorld& world, const Master::Card& master, const OwnedCard& card) {
    for (const auto& limit : Master::CardRankLimit::Map().ReadAll(*world.Master())) {
        if (limit.Rarity == master.Rarity && limit.LimitBreak == card.limitBreak) {
            return limit.MaxRank;
        }
    }
    // With no row for the pair, the present level is the cap and the card cannot rise.
    return card.level;
}

// Takes quantity of item; refused when the player holds fewer.
void Spend(Call& call, std::int32_t itemId, std::int32_t quantity) {
    const std::string& userId = call.Signed().userId;
    // Checked before anything is taken: a player holding 5 who should pay 6 keeps all 5. A
    // quantity of 0 passes even with none held.
    if (call.store.ItemQuantity(userId, itemId) < quantity) {
        throw Refusal(400, RefusalCodes::NOT_ENOUGH_ITEMS, "not enough of item " + std::to_string(itemId));
    }
    call.store.AddItem(userId, itemId, -quantity);
}

// Fills any item record that has these three fields. Call it after the stock has changed, because
// the total is read from the store at this moment.
template <class Item>
Item Spent(Call& call, std::int32_t itemId, std::int32_t quantity) {
    Item item;
    item.ItemId = itemId;
    item.Quantity = quantity;
    item.TotalQuantity = call.store.ItemQuantity(call.Signed().userId, itemId);
    return item;
}

// The price the client shows: what the rank table of the card's rarity asks for leaving each
// level from the card's own up to the one below the target.
std::int32_t LevelUpCost(const SampleWorld& world, const Master::Card& master, std::int32_t from,
                         std::int32_t to) {
    // Summed in 64 bits, so that a long climb cannot overflow before the result is capped at the
    // 32-bit maximum.
    std::int64_t cost = 0;
    for (const auto& rank : Master::CardRank::Map().ReadAll(*world.Master())) {
        // The target level itself is not paid for: going from 3 to 5 adds the rows of ranks 3 and
        // 4. Equal levels cost 0.
        if (rank.Rarity == master.Rarity && rank.Rank >= from && rank.Rank < to) {
            cost += rank.NextRankRequirePoint;
        }
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(cost, INT32_MAX));
}

// Checks the target level, takes the price and only then changes the card, so a refusal on the way
// leaves the card at its old level.
Reply LevelUp(Call& call) {
    const auto request = call.Read<Protocol::CardLevelUpPostRequest>();
    OwnedCard card = Owned(call, request.CardUid);
    const Master::Card master = MasterOf(call.world, card);
    // For a card at level 12 with a cap of 40, targets from 12 to 40 pass. Its own level is
    // allowed and costs nothing.
    if (request.Rank < card.level || request.Rank > MaxLevel(call.world, master, card)) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST,
                      "the card cannot take level " + std::to_string(request.Rank));
    }
    const std::int32_t cost = LevelUpCost(call.world, master, card.level, request.Rank);
    Spend(call, Rewards::FIGHT_STAR_ITEM, cost);
    Protocol::CardLevelUpPostResponse reply;
    reply.CardUid = card.serial;
    // Has to be read before card.level is overwritten below.
    reply.FromRank = card.level;
    reply.ToRank = request.Rank;
    // A request for the level the card already has is answered but not counted as a level-up.
    if (request.Rank > card.level) {
        Tallies::Count(call, Tallies::CARD_LEVEL_UPS);
    }
    card.level = request.Rank;
    call.store.UpdateCard(call.Signed().userId, card);
    reply.Item.ItemId = Rewards::FIGHT_STAR_ITEM;
    reply.Item.UseQuantity = cost;
    reply.Item.TotalQuantity = call.store.ItemQuantity(call.Signed().userId, Rewards::FIGHT_STAR_ITEM);
    return Reply::Json(reply);
}

Reply LimitBreak(Call& call) {
    const auto request = call.Read<Protocol::CardLimitBreakPostRequest>();
    OwnedCard card = Owned(call, request.CardUid);
    const Master::Card master = MasterOf(call.world, card);
    // Tested before the loop, so a card at its last step does not lose items.
    if (card.limitBreak >= MAX_LIMIT_BREAK) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "the card is at its last limit break");
    }
    Protocol::CardLimitBreakPostResponse reply;
    reply.Items.emplace();
    for (const auto& cost : Master::CardLimitBreak::Map().ReadAll(*call.world.Master())) {
        // Rows are matched by the step being left: those with LimitBreak 0 pay for going from 0 to
        // 1. Several rows may match, and each is charged and listed.
        if (cost.Rarity == master.Rarity && cost.Attribute == master.Attribute &&
            cost.LimitBreak == card.limitBreak) {
            Spend(call, cost.ItemId, cost.Quantity);
            reply.Items->push_back(Spent<Protocol::CardLimitBreakPostResponse::ItemPostResponse>(
                call, cost.ItemId, cost.Quantity));
        }
    }
    // Must stay after the loop, which compares the rows with the old step.
    ++card.limitBreak;
    // Stored before the stories are checked: OpenReached is not handed the card, so it can learn
    // of the new step only from the store.
    call.store.UpdateCard(call.Signed().userId, card);
    reply.Card = CardRows::Of<Protocol::CardLimitBreakPostResponse::CardPostResponse>(card);
    // The card stories that waited for this limit break.
    reply.ActivateStory = Stories::OpenReached(call, call.Signed().userId, call.Signed().exp);
    return Reply::Json(reply);
}

// One stage up; the album shows the card awakened from now on.
void Awaken(Call& call, OwnedCard& card) {
    // Takes the card by reference, so the caller's reply shows the new stage.
    if (card.awakening >= MAX_AWAKENING) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "the card is fully awakened");
    }
    ++card.awakening;
    call.store.UpdateCard(call.Signed().userId, card);
}

Reply AwakeByItem(Call& call) {
    const auto request = call.Read<Protocol::CardAwakeByItemPostRequest>();
    OwnedCard card = Owned(call, request.CardUid);
    const Master::Card master = MasterOf(call.world, card);
    Protocol::CardAwakeByItemPostResponse reply;
    reply.Items.emplace();
    for (const auto& cost : Master::CardAwakening::Map().ReadAll(*call.world.Master())) {
        // Priced by the stage being left, as with limit breaks. Rows with a quantity of 0 are
        // skipped and do not show up in the reply.
        if (cost.Rarity == master.Rarity && cost.Awakening == card.awakening && cost.Quantity > 0) {
            Spend(call, cost.ItemId, cost.Quantity);
            reply.Items->push_back(Spent<Protocol::CardAwakeByItemPostResponse::ItemPostResponse>(
                call, cost.ItemId, cost.Quantity));
        }
    }
    // Comes after the loop, since raising the stage first would change which rows match.
    Awaken(call, card);
    reply.Card = CardRows::Of<Protocol::CardAwakeByItemPostResponse::CardPostResponse>(card);
    return Reply::Json(reply);
}

// The serials of every card a team holds: they cannot be sold or used up.
std::set<std::int64_t> InTeams(Call& call) {
    // A set, so a card placed in several teams appears once and lookups stay quick.
    std::set<std::int64_t> serials;
    for (const char* category : {Teams::BATTLE, Teams::FAVORITE}) {
        // Team numbers start at 1 and include COUNT.
        for (std::int32_t number = 1; number <= Teams::COUNT; ++number) {
            for (const TeamSlot& slot : Teams::Slots(call, category, number)) {
                // A slot can be empty and then has no serial.
                if (slot.cardSerial) {
                    serials.insert(*slot.cardSerial);
                }
            }
        }
    }
    return serials;
}

// A card that is about to leave the collection: neither locked nor in a team.
OwnedCard Expendable(Call& call, std::int64_t serial, const std::set<std::int64_t>& inTeams) {
    // The team serials are passed in, so a sale of many cards gathers them once instead of once
    // per card.
    const OwnedCard card = Owned(call, serial);
    if (card.locked || inTeams.count(serial) != 0) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "a locked card or a team member cannot be used up");
    }
    return card;
}

Reply AwakeByCard(Call& call) {
    const auto request = call.Read<Protocol::CardAwakeByCardPostRequest>();
    OwnedCard card = Owned(call, request.CardUid);
    // Only the material has to be expendable; the card being awakened may be locked or in a team.
    const OwnedCard material = Expendable(call, request.MaterialCardUid, InTeams(call));
    // Serials 7 and 9 of the same card id pass. Serial 7 as its own material is refused, as the
    // card would otherwise be removed right after its awakening.
    if (material.serial == card.serial || material.cardId != card.cardId) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "the material must be another copy of the card");
    }
    // Done before the removal because it throws at the last stage, and the material is then kept.
    Awaken(call, card);
    call.store.RemoveCard(call.Signed().userId, material.serial);
    Protocol::CardAwakeByCardPostResponse reply;
    reply.Card = CardRows::Of<Protocol::CardAwakeByCardPostResponse::CardPostResponse>(card);
    // Built from the copy taken earlier, so it still works after the card has left the store.
    reply.MaterialCard = CardRows::Of<Protocol::CardAwakeByCardPostResponse::CardPostResponse>(material);
    return Reply::Json(reply);
}

Reply Graphic(Call& call) {
    const auto request = call.Read<Protocol::CardGraphicPostRequest>();
    OwnedCard card = Owned(call, request.CardUid);
    // Picture 0 is accepted for any card, 1 only from the first awakening on, and other values are
    // refused.
    if (request.CardGraphic != 0 && (request.CardGraphic != 1 || card.awakening == 0)) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "the awakened picture needs an awakened card");
    }
    card.graphic = request.CardGraphic;
    call.store.UpdateCard(call.Signed().userId, card);
    Protocol::CardGraphicPostResponse reply;
    reply.CardUid = card.serial;
    reply.CardGraphic = card.graphic;
    return Reply::Json(reply);
}

Reply Lock(Call& call) {
    const auto request = call.Read<Protocol::CardLockPostRequest>();
    OwnedCard card = Owned(call, request.CardUid);
    // Any value other than 0 locks; the reply brings it down to 1 or 0.
    card.locked = request.IsLock != 0;
    call.store.UpdateCard(call.Signed().userId, card);
    Protocol::CardLockPostResponse reply;
    reply.CardUid = card.serial;
    reply.IsLock = card.locked ? 1 : 0;
    return Reply::Json(reply);
}

Reply Sale(Call& call) {
    const auto request = call.Read<Protocol::CardSalePostRequest>();
    const auto serials = request.CardUids.value_or(std::vector<std::int64_t>{});
    // The set drops repeats, so sizes differ when a serial comes twice: 5, 5 gives 1 against 2 and
    // is refused. An empty list is refused as well.
    if (serials.empty() || std::set<std::int64_t>(serials.begin(), serials.end()).size() != serials.size()) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "a sale names each card once");
    }
    // Teams and prices are read once, before the loop, and serve all the cards of the sale.
    const auto inTeams = InTeams(call);
    const auto prices = Master::CardSale::Map().ReadAll(*call.world.Master());
    const std::string& userId = call.Signed().userId;
    std::int32_t gained = 0;
    for (const std::int64_t serial : serials) {
        const OwnedCard card = Expendable(call, serial, inTeams);
        const Master::Card master = MasterOf(call.world, card);
        for (const auto& price : prices) {
            // The price depends on rarity and awakening stage, not on level or limit break. Only
            // rows that pay in fight stars count.
            if (price.Rarity == master.Rarity && price.Awakening == card.awakening &&
                price.ItemId == Rewards::FIGHT_STAR_ITEM) {
                gained += price.Quantity;
            }
        }
        call.store.RemoveCard(userId, serial);
    }
    // Credited once with the sum: cards worth 10 and 25 add 35 in a single step.
    call.store.AddItem(userId, Rewards::FIGHT_STAR_ITEM, gained);
    Protocol::CardSalePostResponse reply;
    // Built after the credit, so the total includes it. Despite the helper's name, the quantity
    // here is what the player gained.
    reply.FightStar =
        Spent<Protocol::CardSalePostResponse::ItemPostResponse>(call, Rewards::FIGHT_STAR_ITEM, gained);
    return Reply::Json(reply);
}

}  // namespace

// These handlers all rely on call.Signed(), so none of the routes can be opened to callers without
// a player.
void AddCardGrowthReplies(GameApi& api) {
    api.Post(EndPoint::Card::LevelUp, LevelUp);
    api.Post(EndPoint::Card::LimitBreak, LimitBreak);
    api.Post(EndPoint::Card::AwakeByItem, AwakeByItem);
    api.Post(EndPoint::Card::AwakeByCard, AwakeByCard);
    api.Post(EndPoint::Card::Graphic, Graphic);
    api.Post(EndPoint::Card::Lock, Lock);
    api.Post(EndPoint::Card::Sale, Sale);
}

}  // namespace VRDA::DevTools::SampleServer
