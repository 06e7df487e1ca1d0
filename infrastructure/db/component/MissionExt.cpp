#include "infrastructure/db/component/MissionExt.h"

#include <tuple>
#include <unordered_set>

#include "infrastructure/db/component/RewardType.h"
#include "infrastructure/db/master/Card.h"
#include "infrastructure/db/master/Fighter.h"
#include "infrastructure/db/master/Item.h"
#include "infrastructure/db/master/MissionCategory.h"
#include "infrastructure/db/master/MissionReward.h"
#include "infrastructure/db/master/Voice.h"
#include "platform/core/SeqJoin.h"

namespace VRDA::Infrastructure::DB::Component {
namespace {

namespace Seq = Platform::Seq;
using namespace Master;

RowsCache<Mission>& Cache() {
    static RowsCache<Mission> cache("MissionExt");
    return cache;
}

auto RewardKey() {
    return [](const std::shared_ptr<MissionReward>& r) { return std::tuple(r->RewardType, r->RewardId); };
}

// A reward joins only the table its type names, so that an item id that is also a voice id
// neither repeats nor drops the mission. A voice id may recur in several categories: the reward
// names the first line of that id.
std::vector<std::shared_ptr<MissionReward>> BuildRewards(Platform::Sqlite::Database& db) {
    auto rewards = ReadTable<MissionReward>(db);
    const auto items = ReadTable<Item>(db);
    const auto cards = ReadTable<Card>(db);
    const auto fighters = ReadTable<Fighter>(db);
    const auto voices = Seq::DistinctBy(ReadTable<Voice>(db), [](const auto& v) { return v->VoiceId; });

    // A line whose fighter is missing stays out of the spoken lines, and so does its reward.
    const auto spoken = Seq::JoinAttach(
        voices, fighters, [](const auto& v) { return v->FighterId; },
        [](const auto& f) { return f->FighterId; },
        [](const auto& v, const auto& f) { v->FighterFullName = f->FullName; });
    std::unordered_set<const Voice*> spokenLines;
    for (const auto& voice : spoken) {
        spokenLines.insert(voice.get());
    }

    rewards = Seq::LeftJoinAttach(
        rewards, items, RewardKey(), [](const auto& i) { return std::tuple(REWARD_ITEM, i->ItemId); },
        [](const auto& r, const auto* i) { r->RewardItem = i ? *i : nullptr; });
    rewards = Seq::LeftJoinAttach(
        rewards, cards, RewardKey(), [](const auto& c) { return std::tuple(REWARD_CARD, c->CardId); },
        [](const auto& r, const auto* c) { r->RewardCard = c ? *c : nullptr; });
    rewards = Seq::LeftJoinAttach(
        rewards, voices, RewardKey(), [](const auto& v) { return std::tuple(REWARD_VOICE, v->VoiceId); },
        [](const auto& r, const auto* v) { r->RewardVoice = v ? *v : nullptr; });
    return Seq::Where(rewards, [&](const auto& r) {
        return r->RewardVoice == nullptr || spokenLines.contains(r->RewardVoice.get());
    });
}

Rows<Mission> Build(Platform::Sqlite::Database& db) {
    auto missions = ReadTable<Mission>(db);
    const auto categories = ReadTable<MissionCategory>(db);
    missions = Seq::JoinAttach(
        missions, categories, [](const auto& m) { return m->MissionCategoryId; },
        [](const auto& c) { return c->MissionCategoryId; },
        [](const auto& m, const auto& c) { m->MissionCategory = c; });
    const auto rewards = BuildRewards(db);
    missions = Seq::JoinAttach(
        missions, rewards, [](const auto& m) { return m->MissionId; },
        [](const auto& r) { return r->MissionId; },
        [](const auto& m, const auto& r) { m->MissionReward = r; });
    return Publish(missions);
}

}  // namespace

Rows<Mission> MissionExt::FetchMissions(const DatabaseHandle& connection) {
    return Cache().Get([&] { return Build(RequireDatabase(connection)); });
}

void MissionExt::Clear() {
    Cache().Clear();
}

}  // namespace VRDA::Infrastructure::DB::Component
