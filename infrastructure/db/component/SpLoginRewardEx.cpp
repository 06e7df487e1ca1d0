/*
 * Builds and caches the list of special login rewards, each row carrying the fighter, greeting and
 * item or card it refers to. Build reads the reward table, then runs four left joins against rows
 * fetched from the fighter, voice, item and card queries, and publishes the result. Clear empties
 * this cache alone, so rewards already built keep pointing at the rows they were joined with until
 * they are built again.
 */
#include "infrastructure/db/component/SpLoginRewardEx.h"

#include <tuple>

#include "infrastructure/db/component/CardExt.h"
#include "infrastructure/db/component/FighterExt.h"
#include "infrastructure/db/component/ItemEx.h"
#include "infrastructure/db/component/RewardType.h"
#include "infrastructure/db/component/VoiceeEx.h"
#include "platform/core/SeqJoin.h"

namespace VRDA::Infrastructure::DB::Component {
namespace {

namespace Seq = Platform::Seq;
using namespace Master;

// The category of the fighters' login-bonus greetings.
constexpr std::int32_t CATEGORY_LOGIN_BONUS = 5;

RowsCache<SpecialLoginReward>& Cache() {
    static RowsCache<SpecialLoginReward> cache("SpecialLoginRewardEx");
    return cache;
}

Rows<SpecialLoginReward> Build(const DatabaseHandle& connection) {
    auto rewards = ReadTable<SpecialLoginReward>(RequireDatabase(connection));
    const auto fighters = FighterExt::FetchFighters(connection);
    const auto voices = VoiceeEx::FetchVoices(connection);
    const auto items = ItemEx::FetchItems(connection);
    const auto cards = CardExt::FetchCards(connection);
    // Pairing type with id keeps the two reward kinds apart: a reward of type 2 with id 7 gives
    // (2, 7), which misses item 7's key (1, 7) and matches card 7's (2, 7).
    const auto rewardKey = [](const auto& r) { return std::tuple(r->RewardType, r->RewardId); };

    rewards = Seq::LeftJoinAttach(
        rewards, *fighters, [](const auto& r) { return r->FighterId; },
        [](const auto& f) { return f->FighterId; },
        [](const auto& r, const auto* f) { r->Fighter = f ? *f : nullptr; });
    // The constant third part of the key admits category 5 lines only, so a line of the same
    // fighter and voice id in another category is not attached.
    rewards = Seq::LeftJoinAttach(
        rewards, *voices,
        [](const auto& r) { return std::tuple(r->FighterId, r->FighterVoiceId, CATEGORY_LOGIN_BONUS); },
        [](const auto& v) { return std::tuple(v->FighterId, v->FighterVoiceId, v->VoiceCategory); },
        [](const auto& r, const auto* v) { r->Voice = v ? *v : nullptr; });
    rewards = Seq::LeftJoinAttach(
        rewards, *items, rewardKey, [](const auto& i) { return std::tuple(REWARD_ITEM, i->ItemId); },
        [](const auto& r, const auto* i) { r->Item = i ? *i : nullptr; });
    rewards = Seq::LeftJoinAttach(
        rewards, *cards, rewardKey, [](const auto& c) { return std::tuple(REWARD_CARD, c->CardId); },
        [](const auto& r, const auto* c) { r->Card = c ? *c : nullptr; });
    return Publish(rewards);
}

}  // namespace

Rows<SpecialLoginReward> SpecialLoginRewardEx::FetchSpecialLoginBonuses(const DatabaseHandle& connection) {
    return Cache().Get([&] { return Build(connection); });
}

void SpecialLoginRewardEx::Clear() {
    Cache().Clear();
}

}  // namespace VRDA::Infrastructure::DB::Component
