// What a card would become by an enhancement; nothing is sent and nothing is stored.
#include <algorithm>
#include <utility>
#include <vector>

#include "domain/mycard/ValueObjectExt.h"
#include "domain/system/Result.h"
#include "infrastructure/db/component/CardExt.h"
#include "infrastructure/db/component/QueryCache.h"
#include "infrastructure/db/master/Card.h"
#include "infrastructure/db/master/CardRank.h"
#include "infrastructure/db/master/CardRankLimit.h"
#include "infrastructure/db/master/CardSkill.h"
#include "infrastructure/db/master/CardSpSkillEffect.h"
#include "infrastructure/db/master/PassiveSkill.h"
#include "infrastructure/repository/MyCardRepository.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Seq.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using Domain::System::IResult;
using Domain::System::Result;
namespace MyCard = Domain::MyCard;
namespace Master = DB::Master;
namespace Seq = Platform::Seq;
using Impl = MyCardRepository::MyCardRepositoryImpl;
using Card = Impl::Card;

// Searches by the master card id, not by the id of the player's own copy, so two owned copies of
// one card share the same row.
const Master::Card& MasterCard(const DB::DatabaseHandle& connection, Domain::Card::CardId cardId) {
    return *Seq::First(*DB::Component::CardExt::FetchCards(connection),
                       [&](const auto& card) { return card->CardId == cardId.Value(); });
}

// Picks the row whose Awakening equals the given stage number. An empty slot throws instead of
// giving a Failure result, so the preview that asked for it ends in an exception.
const Master::PassiveSkill& PassiveAt(const std::shared_ptr<const Master::CardSkill>& slot,
                                      std::int32_t awakening) {
    if (!slot) {
        throw Platform::InvalidOperationException("the card has no such skill slot");
    }
    return *Seq::First(slot->PassiveSkills, [&](const auto& row) { return row->Awakening == awakening; });
}

}  // namespace

// Builds one preview for each master rank from the card's current level to its maximum, both ends
// included. Level 78 with a maximum of 80 gives previews for 78, 79 and 80, provided the master
// data has those ranks; with no matching rank the list is empty and the call still succeeds.
Impl::Answer<MyCard::FetchForMaxRankByIdResult> Impl::FetchForMaxRankById(MyCard::CardId id) {
    auto finding = FindById(id);
    auto connecting = DB::DBConnection::InstanceAsync();
    // Awaited together, so neither waits for the other; a failed lookup is then passed on before
    // any master row is touched.
    auto both = Platform::Tasks::WhenAll(finding, connecting);
    co_await both;
    const auto found = co_await finding;
    if (const auto* failure = found.AsFailure()) {
        co_return Result::Failure<MyCard::FetchForMaxRankByIdResult>(*failure);
    }
    const Card& card = found.AsSuccess()->Result();
    const auto connection = co_await connecting;
    const Master::Card& master = MasterCard(connection, card->CardId());
    const auto& special = card->SpecialSkill();
    // Each preview is rebuilt from the current special skill, so a card without one must stop
    // before the loop dereferences it.
    if (!special) {
        throw Platform::InvalidOperationException("the card has no special skill");
    }

    const std::int32_t from = card->Level().Value();
    const std::int32_t to = card->MaxLevel().Value();
    std::vector<std::shared_ptr<const Master::CardRank>> ranks;
    // Only pointers are copied, so the sort below orders this list and leaves the shared master
    // row as it was. The sort makes the previews ascend by level whatever the order of the rows.
    std::copy_if(master.CardRanks.begin(), master.CardRanks.end(), std::back_inserter(ranks),
                 [&](const auto& rank) { return from <= rank->Rank && rank->Rank <= to; });
    std::stable_sort(ranks.begin(), ranks.end(),
                     [](const auto& a, const auto& b) { return a->Rank < b->Rank; });

    std::vector<Card> cards;
    cards.reserve(ranks.size());
    for (const auto& rank : ranks) {
        const auto& effect = *Seq::First(rank->CardSpecialSkillEffects,
                                         [&](const auto& row) { return row->Rank == rank->Rank; });
        CardChanges changes;
        changes.level = MyCard::Level(rank->Rank);
        // Only the strength follows the level: the text stays the current card's.
        changes.specialSkill = std::make_shared<const Domain::Card::SpecialSkill>(
            special->Id(), special->Name(), special->Body(), special->Scope(),
            Domain::Card::SpecialSkillPower(effect.EffectValue));
        cards.push_back(CopyCard(*card, changes));
    }
    MyCard::FetchForMaxRankByIdResult result;
    result.SetCards(std::move(cards));
    co_return Result::Success(std::move(result));
}

// Shows the card one awakening stage on. A card already at the third stage comes back unchanged,
// before the database is asked for; a null card throws.
Impl::Answer<Card> Impl::GetAfterAwakeningInfo(Card card) {
    if (!card) {
        throw Platform::ArgumentNullException("card");
    }
    if (card->AwakeningStatus() == MyCard::Awakening::Third) {
        co_return Result::Success(std::move(card));
    }
    auto connecting = DB::DBConnection::InstanceAsync();
    const auto connection = co_await connecting;
    const Master::Card& master = MasterCard(connection, card->CardId());
    const auto next = MyCard::Awakening::Awake(card->AwakeningStatus());
    if (const auto* failure = next.AsFailure()) {
        co_return Result::Failure<Card>(*failure);
    }
    const auto stage = next.AsSuccess()->Result();
    // The number of the next stage, not of the current one, selects the rows of both passive
    // skills.
    const std::int32_t value = MyCard::Awakening::Value(stage);
    CardChanges changes;
    changes.awakeningState = stage;
    // The skill data follows the new stage, while the resource code is read from the card's
    // current skill.
    changes.firstPassiveSkill =
        BuildPassiveSkill(PassiveAt(master.CardSkill1, value), ResourceCodeOf(card->FirstPassiveSkill()));
    changes.secondPassiveSkill =
        BuildPassiveSkill(PassiveAt(master.CardSkill2, value), ResourceCodeOf(card->SecondPassiveSkill()));
    co_return Result::Success(CopyCard(*card, changes));
}

// Shows the card one limit break on, with a new state and a new maximum level; the current level
// is not among the changes.
Impl::Answer<Card> Impl::GetLimitBreakedById(MyCard::CardId id) {
    auto connecting = DB::DBConnection::InstanceAsync();
    const auto connection = co_await connecting;
    auto finding = FindById(id);
    const auto found = co_await finding;
    // Read whole, past the cached catalogue.
    auto& db = DB::Component::RequireDatabase(connection);
    const auto rankLimits = Master::CardRankLimit::Map().ReadAll(db);
    const auto masterCards = Master::Card::Map().ReadAll(db);
    if (const auto* failure = found.AsFailure()) {
        co_return Result::Failure<Card>(*failure);
    }
    const Card& card = found.AsSuccess()->Result();
    const auto next = MyCard::ValueObjectExt::IncrementLimitBreakeStatus(card->LimitBreakStatus());
    // The cap depends on rarity as well as on the limit break, and the rarity is read from the
    // card's master row.
    const std::int32_t rarity =
        Seq::First(masterCards, [&](const auto& row) { return row.CardId == card->CardId().Value(); }).Rarity;
    const std::int32_t state = static_cast<std::int32_t>(next);
    // Matches the state after the step: a card going from 1 to 2 takes MaxRank from the row with
    // its rarity and LimitBreak 2.
    const auto& rankLimit = Seq::First(
        rankLimits, [&](const auto& row) { return row.Rarity == rarity && row.LimitBreak == state; });
    CardChanges changes;
    changes.maxLevel = MyCard::Level(rankLimit.MaxRank);
    changes.limitBreakState = next;
    co_return Result::Success(CopyCard(*card, changes));
}

}  // namespace VRDA::Infrastructure::Repository
