// Gacha: the draws (the price in crystals, free ones before paid ones unless the gacha takes paid
// ones only, or in tickets; then each card drawn by the master data's rarity and card weights),
// each gacha's limit of draws a day or in all, the step a step-up category is at, the list of
// what the player has drawn, and a select ticket spent on a card of the list the ticket offers.
// Cards past the card box's capacity wait in the present box, as both draws' overflow tells the
// client.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/Lottery.h"
#include "devtools/sampleserver/Rewards.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "devtools/sampleserver/ServerClock.h"
#include "devtools/sampleserver/Tallies.h"
#include "infrastructure/db/component/RewardType.h"
#include "infrastructure/db/master/Card.h"
#include "infrastructure/db/master/Gacha.h"
#include "infrastructure/db/master/GachaCardLot.h"
#include "infrastructure/db/master/GachaCategory.h"
#include "infrastructure/db/master/GachaGroup.h"
#include "infrastructure/db/master/GachaRarityLot.h"
#include "infrastructure/db/master/GachaRarityLotGroup.h"
#include "infrastructure/db/master/ItemUseEffect.h"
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
constexpr std::int32_t LIMIT_DAILY = 2;
constexpr std::int32_t LIMIT_TOTAL = 3;
constexpr std::int32_t TYPE_STEP_UP = 2;
// The use effect of a select ticket, whose value is the card list it offers.
constexpr std::int32_t SELECT_TICKET = 4;

std::string Drawn(std::int32_t gachaId) {
    return "gacha_drawn/" + std::to_string(gachaId);
}
std::string LastDrawn(std::int32_t gachaId) {
    return "gacha_last_drawn/" + std::to_string(gachaId);
}
// The steps a step-up category has been drawn in all; its loops and next step follow from it.
std::string StepsDrawn(std::int32_t categoryId) {
    return "gacha_steps/" + std::to_string(categoryId);
}

struct StepUp {
    std::int32_t step = 0;  // the next step, from 1
    std::int32_t loop = 0;
    bool finished = false;
};

// A step-up category's next step: after its last step it starts again, as many times as its loops.
StepUp StepOf(Call& call, const Master::GachaCategory& category, std::int32_t steps) {
    const std::int64_t drawn = Tallies::Total(call, StepsDrawn(category.GachaCategoryId));
    StepUp state;
    if (steps <= 0) {
        state.finished = true;
        return state;
    }
    state.loop = static_cast<std::int32_t>(drawn / steps);
    state.step = static_cast<std::int32_t>(drawn % steps) + 1;
    state.finished = state.loop > category.StepUpLoopNum;
    return state;
}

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

// One card of the group's card lot: its rarity drawn by the rarity lot's weights (among the
// rarities the card lot holds, so a step's card lot of high rarities alone still answers), then the
// card by the card lot's weights.
std::int32_t DrawCard(Platform::Sqlite::Database& db, std::int32_t rarityLotId, std::int32_t cardLotId) {
    const auto cards = Master::Card::Map().ReadAll(db);
    std::vector<std::pair<std::int32_t, std::int32_t>> lot;  // card id and its rarity
    std::vector<std::int32_t> cardWeights;
    for (const auto& row : Master::GachaCardLot::Map().ReadAll(db)) {
        const auto card = std::find_if(cards.begin(), cards.end(),
                                       [&](const Master::Card& each) { return each.CardId == row.CardId; });
        if (row.GachaCardLotId == cardLotId && card != cards.end()) {
            lot.emplace_back(row.CardId, card->Rarity);
            cardWeights.push_back(row.Ratio);
        }
    }
    const auto held = [&](std::int32_t rarity) {
        return std::any_of(lot.begin(), lot.end(), [&](const auto& entry) { return entry.second == rarity; });
    };
    const auto rarities = Where<Master::GachaRarityLot>(db, [&](const Master::GachaRarityLot& row) {
        return row.GachaRarityLotId == rarityLotId && held(row.Rarity);
    });
    std::vector<std::int32_t> rarityWeights;
    for (const auto& row : rarities) {
        rarityWeights.push_back(row.Ratio);
    }
    const int rarityIndex = Lottery::Pick(rarityWeights);
    if (rarityIndex < 0) {
        throw Platform::InvalidOperationException("the rarity lot " + std::to_string(rarityLotId) +
                                                  " has no rarity the card lot " + std::to_string(cardLotId) +
                                                  " holds");
    }
    const std::int32_t rarity = rarities[static_cast<std::size_t>(rarityIndex)].Rarity;
    std::vector<std::int32_t> weights = cardWeights;
    for (std::size_t i = 0; i < lot.size(); ++i) {
        if (lot[i].second != rarity) {
            weights[i] = 0;
        }
    }
    const int picked = Lottery::Pick(weights);
    if (picked < 0) {
        throw Platform::InvalidOperationException("the card lot " + std::to_string(cardLotId) +
                                                  " weighs every card of rarity " + std::to_string(rarity) +
                                                  " 0");
    }
    return lot[static_cast<std::size_t>(picked)].first;
}

std::int32_t StepCount(Platform::Sqlite::Database& db, std::int32_t categoryId) {
    return static_cast<std::int32_t>(Where<Master::GachaGroup>(db, [&](const Master::GachaGroup& row) {
                                         return row.GachaCategoryId == categoryId;
                                     }).size());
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
    const auto group = groups.front();
    if (gacha.LimitType == LIMIT_DAILY || gacha.LimitType == LIMIT_TOTAL) {
        const std::int64_t drawn = gacha.LimitType == LIMIT_DAILY
                                       ? Tallies::Today(call, Drawn(gacha.GachaId))
                                       : Tallies::Total(call, Drawn(gacha.GachaId));
        if (drawn >= gacha.CountLimit) {
            throw Refusal(400, RefusalCodes::BAD_REQUEST, "the gacha's draws are used up");
        }
    }
    for (const auto& category : Master::GachaCategory::Map().ReadAll(db)) {
        if (category.GachaCategoryId == group.GachaCategoryId && category.GachaType == TYPE_STEP_UP) {
            const auto state = StepOf(call, category, StepCount(db, category.GachaCategoryId));
            if (state.finished || state.step != group.StepUpNum) {
                throw Refusal(400, RefusalCodes::BAD_REQUEST, "the step-up is not at this step");
            }
            Tallies::Count(call, StepsDrawn(category.GachaCategoryId));
        }
    }
    Pay(call, gacha);
    Tallies::Count(call, Drawn(gacha.GachaId));
    call.store.AddTally(call.Signed().userId, LastDrawn(gacha.GachaId),
                        call.now - Tallies::Total(call, LastDrawn(gacha.GachaId)));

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
            const std::int32_t cardId = DrawCard(db, step.GachaRarityLotId, group.GachaCardLotId);
            Protocol::GachaDrawPostResponse::Card card;
            card.CardId = cardId;
            card.IsNew = owned.insert(cardId).second ? 1 : 0;
            if (Rewards::Grant(call, Infrastructure::DB::Component::REWARD_CARD, cardId, 1).cards) {
                reply.IsOverflow = 1;
            }
            Tallies::Count(call, Tallies::GACHA_DRAWS);
            reply.Cards->push_back(card);
        }
    }
    return Reply::Json(reply);
}

Reply DrawSelect(Call& call) {
    const auto request = call.Read<Protocol::GachaDrawselectPostRequest>();
    auto& db = *call.world.Master();
    const auto effects = Where<Master::ItemUseEffect>(db, [&](const Master::ItemUseEffect& row) {
        return row.ItemId == request.ItemId && row.EffectProcessPattern == SELECT_TICKET;
    });
    if (effects.empty()) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "no select ticket " + std::to_string(request.ItemId));
    }
    const std::int32_t list = effects.front().EffectValue;
    if (Where<Master::GachaCardLot>(db, [&](const Master::GachaCardLot& row) {
            return row.GachaCardLotId == list && row.CardId == request.CardId;
        }).empty()) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST,
                      "the ticket does not offer " + std::to_string(request.CardId));
    }
    const std::string& userId = call.Signed().userId;
    if (call.store.ItemQuantity(userId, request.ItemId) < 1) {
        throw Refusal(400, RefusalCodes::NOT_ENOUGH_ITEMS, "no select ticket left");
    }
    call.store.AddItem(userId, request.ItemId, -1);
    const auto cards = call.store.Cards(userId);
    Protocol::GachaDrawselectPostResponse reply;
    reply.Card.CardId = request.CardId;
    reply.Card.IsNew = std::none_of(cards.begin(), cards.end(),
                                    [&](const OwnedCard& card) { return card.cardId == request.CardId; })
                           ? 1
                           : 0;
    reply.IsOverflow =
        Rewards::Grant(call, Infrastructure::DB::Component::REWARD_CARD, request.CardId, 1).cards ? 1 : 0;
    reply.Item.ItemId = request.ItemId;
    reply.Item.Quantity = call.store.ItemQuantity(userId, request.ItemId);
    return Reply::Json(reply);
}

// The steps of every step-up category that a draw would be refused at now: all but the step the
// category is at, and all of them once its loops are done.
std::set<std::int32_t> ClosedStepGroups(Call& call, Platform::Sqlite::Database& db,
                                        Protocol::GachaListGetResponse& reply) {
    const auto groups = Master::GachaGroup::Map().ReadAll(db);
    std::set<std::int32_t> closed;
    for (const auto& category : Master::GachaCategory::Map().ReadAll(db)) {
        if (category.GachaType != TYPE_STEP_UP) {
            continue;
        }
        const auto state = StepOf(call, category, StepCount(db, category.GachaCategoryId));
        reply.GachaStepUps->push_back({category.GachaCategoryId, state.step, state.loop});
        for (const auto& group : groups) {
            if (group.GachaCategoryId == category.GachaCategoryId &&
                (state.finished || group.StepUpNum != state.step)) {
                closed.insert(group.GachaGroupId);
            }
        }
    }
    return closed;
}

// The client offers every gacha whose history leaves draws, whatever step its category is at, so a
// step the draw would refuse is listed as drawn to its limit today: the list offers exactly what a
// draw accepts. A step without a limit cannot be hidden that way and stays refused.
Reply List(Call& call) {
    auto& db = *call.world.Master();
    Protocol::GachaListGetResponse reply;
    reply.GachaStepUps.emplace();
    const std::set<std::int32_t> closed = ClosedStepGroups(call, db, reply);
    reply.GachaHistories.emplace();
    for (const auto& gacha : Master::Gacha::Map().ReadAll(db)) {
        const std::int64_t drawn = gacha.LimitType == LIMIT_DAILY
                                       ? Tallies::Today(call, Drawn(gacha.GachaId))
                                       : Tallies::Total(call, Drawn(gacha.GachaId));
        if (closed.contains(gacha.GachaGroupId) && gacha.CountLimit > 0 && drawn < gacha.CountLimit) {
            reply.GachaHistories->push_back(
                {gacha.GachaId, gacha.CountLimit, ServerClock::WallTime(call.now)});
        } else if (drawn > 0) {
            reply.GachaHistories->push_back(
                {gacha.GachaId, static_cast<std::int32_t>(drawn),
                 ServerClock::WallTime(Tallies::Total(call, LastDrawn(gacha.GachaId)))});
        }
    }
    return Reply::Json(reply);
}

}  // namespace

void AddGachaReplies(GameApi& api) {
    api.Get(EndPoint::Gacha::List, List);
    api.Post(EndPoint::Gacha::Draw, Draw);
    api.Post(EndPoint::Gacha::DrawSelect, DrawSelect);
}

}  // namespace VRDA::DevTools::SampleServer
