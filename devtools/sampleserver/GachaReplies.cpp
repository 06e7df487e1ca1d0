// Gacha draws: the price in crystals (free ones before paid ones, unless the gacha takes paid ones
// only) or in tickets, then each card drawn by the master data's rarity and card weights.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/Lottery.h"
#include "devtools/sampleserver/Rewards.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "devtools/sampleserver/Tallies.h"
#include "infrastructure/db/master/Card.h"
#include "infrastructure/db/master/Gacha.h"
#include "infrastructure/db/master/GachaCardLot.h"
#include "infrastructure/db/master/GachaGroup.h"
#include "infrastructure/db/master/GachaRarityLot.h"
#include "infrastructure/db/master/GachaRarityLotGroup.h"
#include "infrastructure/net/endpoint/Gacha.h"
#include "infrastructure/protocol/Gacha/GachaFormatters.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol::Gacha;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;
namespace Master = Infrastructure::DB::Master;

constexpr std::int32_t CURRENCY_CRYSTAL = 1;
constexpr std::int32_t CURRENCY_PAID_CRYSTAL = 2;
constexpr std::int32_t CURRENCY_TICKET = 3;

template <class Row, class Predicate>
std::vector<Row> Where(Platform::Sqlite::Database& db, Predicate predicate) {
    std::vector<Row> rows;
    for (auto& row : Row::Map().ReadAll(db)) {
        if (predicate(row)) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

void Pay(Call& call, const Master::Gacha& gacha) {
    Player& player = call.Signed();
    switch (gacha.CurrencyType) {
        case CURRENCY_CRYSTAL:
            Rewards::PayCrystals(player, gacha.Price);
            return;
        case CURRENCY_PAID_CRYSTAL:
            if (player.paidCrystal < gacha.Price) {
                throw Refusal(400, RefusalCodes::NOT_ENOUGH_ITEMS, "not enough paid crystals");
            }
            player.paidCrystal -= gacha.Price;
            return;
        case CURRENCY_TICKET:
            if (call.store.ItemQuantity(player.userId, gacha.ItemId) < gacha.Price) {
                throw Refusal(400, RefusalCodes::NOT_ENOUGH_ITEMS, "not enough tickets");
            }
            call.store.AddItem(player.userId, gacha.ItemId, -gacha.Price);
            return;
        default:
            throw Refusal(400, RefusalCodes::BAD_REQUEST, "the gacha has an unknown currency");
    }
}

// One card id of the rarity drawn from lot, by the card weights of the group's card lot.
std::int32_t DrawCard(Platform::Sqlite::Database& db, std::int32_t rarityLotId, std::int32_t cardLotId) {
    const auto rarities = Where<Master::GachaRarityLot>(
        db, [&](const Master::GachaRarityLot& row) { return row.GachaRarityLotId == rarityLotId; });
    std::vector<std::int32_t> rarityWeights;
    for (const auto& row : rarities) {
        rarityWeights.push_back(row.Ratio);
    }
    const int rarityIndex = Lottery::Pick(rarityWeights);
    if (rarityIndex < 0) {
        throw Platform::InvalidOperationException("the rarity lot " + std::to_string(rarityLotId) +
                                                  " is empty");
    }
    const std::int32_t rarity = rarities[static_cast<std::size_t>(rarityIndex)].Rarity;
    const auto cards = Master::Card::Map().ReadAll(db);
    std::vector<std::int32_t> ids;
    std::vector<std::int32_t> weights;
    for (const auto& lot : Master::GachaCardLot::Map().ReadAll(db)) {
        if (lot.GachaCardLotId != cardLotId) {
            continue;
        }
        const auto card = std::find_if(cards.begin(), cards.end(),
                                       [&](const Master::Card& row) { return row.CardId == lot.CardId; });
        if (card != cards.end() && card->Rarity == rarity) {
            ids.push_back(lot.CardId);
            weights.push_back(lot.Ratio);
        }
    }
    const int picked = Lottery::Pick(weights);
    if (picked < 0) {
        throw Platform::InvalidOperationException("the card lot " + std::to_string(cardLotId) +
                                                  " has no card of rarity " + std::to_string(rarity));
    }
    return ids[static_cast<std::size_t>(picked)];
}

Reply Draw(Call& call) {
    const auto request = call.Read<Protocol::GachaDrawPostRequest>();
    auto& db = *call.world.Master();
    const auto gachas =
        Where<Master::Gacha>(db, [&](const Master::Gacha& row) { return row.GachaId == request.GachaId; });
    if (gachas.empty()) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "no gacha " + std::to_string(request.GachaId));
    }
    const Master::Gacha& gacha = gachas.front();
    const auto groups = Where<Master::GachaGroup>(
        db, [&](const Master::GachaGroup& row) { return row.GachaGroupId == gacha.GachaGroupId; });
    if (groups.empty()) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "the gacha has no group");
    }
    auto steps = Where<Master::GachaRarityLotGroup>(db, [&](const Master::GachaRarityLotGroup& row) {
        return row.GachaRarityLotGroupId == gacha.GachaRarityLotGroupId;
    });
    std::stable_sort(steps.begin(), steps.end(),
                     [](const auto& left, const auto& right) { return left.SortNum < right.SortNum; });
    Pay(call, gacha);

    const std::string& userId = call.Signed().userId;
    std::set<std::int32_t> owned;
    for (const OwnedCard& card : call.store.Cards(userId)) {
        owned.insert(card.cardId);
    }
    Protocol::GachaDrawPostResponse reply;
    reply.Cards.emplace();
    reply.Rewards.emplace();
    for (const auto& step : steps) {
        for (std::int32_t i = 0; i < step.DrawQuantity; ++i) {
            const std::int32_t cardId = DrawCard(db, step.GachaRarityLotId, groups.front().GachaCardLotId);
            Protocol::GachaDrawPostResponse::Card card;
            card.CardId = cardId;
            card.IsNew = owned.insert(cardId).second ? 1 : 0;
            call.store.AddCard(userId, cardId, call.now);
            Tallies::Count(call, Tallies::GACHA_DRAWS);
            reply.Cards->push_back(card);
        }
    }
    return Reply::Json(reply);
}

}  // namespace

void AddGachaReplies(GameApi& api) {
    api.Post(EndPoint::Gacha::Draw, Draw);
}

}  // namespace VRDA::DevTools::SampleServer
