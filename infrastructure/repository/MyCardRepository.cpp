/*
 * Reads the player's owned cards by joining the server's card list, its team list and the master
 * cards, then answers lookups from the joined list. Refresh does the join, FetchAll drops the sold
 * cards from it, and the lookups by id filter what FetchAll returns. A failed server answer is
 * passed on as a failure of the caller's own result type, while a card list without its cards
 * field throws. LockUnlock only posts a flag and does not read the list again. The static helpers
 * at the end build changed copies of a card for the operations that alter one.
 */
#include "infrastructure/repository/MyCardRepository.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "domain/card/passiveskill/PassiveSkill.h"
#include "domain/mycard/MyCardFactory.h"
#include "domain/system/Result.h"
#include "infrastructure/db/component/CardExt.h"
#include "infrastructure/db/master/Card.h"
#include "infrastructure/db/master/PassiveSkill.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/WebRequestExt.h"
#include "infrastructure/net/endpoint/Card.h"
#include "infrastructure/net/endpoint/Team.h"
#include "infrastructure/protocol/Card/CardFormatters.h"
#include "infrastructure/protocol/Team/TeamFormatters.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/ServerCall.h"
#include "infrastructure/repository/cache/PossessionItemCache.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using Domain::System::IResult;
using Domain::System::Result;
namespace MyCard = Domain::MyCard;
namespace Protocol = Networking::API::Protocol;
namespace EndPoint = Networking::API::EndPoint;
using Networking::WebRequestExt;
using Impl = MyCardRepository::MyCardRepositoryImpl;
using Card = Impl::Card;

// The owned cards that stand in a fight team and in a favourite team. Training teams are not read.
struct TeamUids {
    // Both sets hold uids, which tell one owned copy from another, and not master card ids;
    // Refresh tests each row's CardUid against them.
    std::unordered_set<std::int64_t> entry;
    std::unordered_set<std::int64_t> favorite;
};

// Adds the uid of each filled slot to uids. The set swallows repeats: teams with slots 7, empty, 9
// and 7 leave 7 and 9.
template <class Teams>
void CollectUids(const Teams& teams, std::unordered_set<std::int64_t>& uids) {
    // A missing list is not an empty one. An empty list adds nothing and passes; a missing one
    // would make every card look as if it stood in no team.
    if (!teams.Teams) {
        throw Platform::InvalidOperationException("the team list has no teams");
    }
    for (const auto& team : *teams.Teams) {
        if (!team.Entry) {
            continue;  // a team without slots holds no card
        }
        for (const auto& entry : *team.Entry) {
            if (entry.CardUid) {
                uids.insert(*entry.CardUid);
            }
        }
    }
}

// Either list missing from the message throws, so a half-filled TeamUids is not returned.
TeamUids ReadTeamUids(Protocol::Team::TeamListGetResponse message) {
    TeamUids uids;
    CollectUids(message.Battle, uids.entry);
    CollectUids(message.Favorite, uids.favorite);
    return uids;
}

// Works for a result type that has a default constructor and SetCards. Record cannot be deduced
// from the argument, so the caller names it.
template <class Record>
Record Holding(std::vector<Card> cards) {
    Record record;
    record.SetCards(std::move(cards));
    return record;
}

}  // namespace

Impl::Answer<MyCardRepository::RefreshResult> Impl::Refresh() {
    // None of the three needs another's result, so they are awaited together; the later awaits
    // only take out results that are already there.
    auto cardList = m_httpClient.Get(EndPoint::Card::List);
    auto teamList = m_httpClient.Get(EndPoint::Team::List);
    auto connecting = DB::DBConnection::InstanceAsync();
    auto all = Platform::Tasks::WhenAll(cardList, teamList, connecting);
    co_await all;

    const auto teamResponse = co_await teamList;
    const auto teams =
        WebRequestExt::DeserializeBody<Protocol::Team::TeamListGetResponse>(teamResponse, ReadTeamUids);
    // The team answer is checked first, so when both lists fail the caller gets the failure of the
    // team list.
    if (const auto* failure = teams.AsFailure()) {
        co_return Result::Failure<RefreshResult>(*failure);
    }
    const auto cardResponse = co_await cardList;
    // The message is kept whole, because its rows can be converted only once the team uids and the
    // master cards are at hand.
    const auto list = WebRequestExt::DeserializeBody<Protocol::Card::CardListGetResponse>(
        cardResponse, [](Protocol::Card::CardListGetResponse message) { return message; });
    if (const auto* failure = list.AsFailure()) {
        co_return Result::Failure<RefreshResult>(*failure);
    }
    const auto& rows = list.AsSuccess()->Result().Cards;
    // An empty list is valid and gives a success with no cards; only a missing one throws.
    if (!rows) {
        throw Platform::InvalidOperationException("the card list has no cards");
    }
    const auto connection = co_await connecting;
    const auto masters = DB::Component::CardExt::FetchCards(connection);
    // The map holds plain pointers into masters, so masters must stay alive until the last row is
    // converted.
    std::unordered_map<std::int32_t, const DB::Master::Card*> byId;
    byId.reserve(masters->size());
    for (const auto& master : *masters) {
        // If two master rows shared a CardId, emplace would keep the first one.
        byId.emplace(master->CardId, master.get());
    }

    const TeamUids& uids = teams.AsSuccess()->Result();
    std::vector<Card> cards;
    cards.reserve(rows->size());
    for (const auto& row : *rows) {
        const auto master = byId.find(row.CardId);
        if (master == byId.end()) {
            continue;  // a card the master data does not know is in no answer
        }
        // The two team flags are looked up separately, since a card may stand in both kinds of
        // team: uid 7 in a fight team only gives true, then false.
        cards.push_back(DB::Master::CardExt::Convert(*master->second, row, uids.entry.contains(row.CardUid),
                                                     uids.favorite.contains(row.CardUid), false));
    }
    RefreshResult result;
    result.SetCards(std::move(cards));
    co_return Result::Success(std::move(result));
}

Impl::Answer<MyCard::FetchAllResult> Impl::FetchAll() {
    auto refreshing = Refresh();
    const auto refreshed = co_await refreshing;
    if (const auto* failure = refreshed.AsFailure()) {
        co_return Result::Failure<MyCard::FetchAllResult>(*failure);
    }
    std::vector<Card> cards;
    // Refresh keeps sold cards, and FindAfterLevelUp reads its list unfiltered, so the filter
    // belongs here. The cards are shared with the refreshed list, not copied.
    for (const auto& card : refreshed.AsSuccess()->Result().Cards()) {
        if (!card->HasSold()) {
            cards.push_back(card);
        }
    }
    co_return Result::Success(Holding<MyCard::FetchAllResult>(std::move(cards)));
}

// Searches what FetchAll returns, so the id of a sold card is answered in the same way as an
// unknown one.
Impl::Answer<Card> Impl::FindById(MyCard::CardId id) {
    auto fetching = FetchAll();
    const auto all = co_await fetching;
    if (const auto* failure = all.AsFailure()) {
        co_return Result::Failure<Card>(*failure);
    }
    for (const auto& card : all.AsSuccess()->Result().Cards()) {
        if (card->Id() == id) {
            co_return Result::Success(card);
        }
    }
    // No match gives Unexpected, not a success holding a null card.
    co_return Result::Unexpected<Card>();
}

// The outer loop runs over the cards, so the answer follows the list's order and not that of ids.
// Ids without a card are left out silently, and a repeated id repeats its card: 5, 5 returns card
// 5 twice.
Impl::Answer<MyCard::FindByIdsResult> Impl::FindByIds(std::vector<MyCard::CardId> ids) {
    auto fetching = FetchAll();
    const auto all = co_await fetching;
    if (const auto* failure = all.AsFailure()) {
        co_return Result::Failure<MyCard::FindByIdsResult>(*failure);
    }
    std::vector<Card> cards;
    for (const auto& card : all.AsSuccess()->Result().Cards()) {
        for (const auto& id : ids) {
            if (card->Id() == id) {
                cards.push_back(card);
            }
        }
    }
    co_return Result::Success(Holding<MyCard::FindByIdsResult>(std::move(cards)));
}

// Takes a master card id, not a uid, so several owned copies may match; no match is a success with
// an empty list.
Impl::Answer<MyCard::FetchByCardIdResult> Impl::FetchByCardId(Domain::Card::CardId Id) {
    auto fetching = FetchAll();
    const auto all = co_await fetching;
    if (const auto* failure = all.AsFailure()) {
        co_return Result::Failure<MyCard::FetchByCardIdResult>(*failure);
    }
    std::vector<Card> cards;
    for (const auto& card : all.AsSuccess()->Result().Cards()) {
        if (card->CardId() == Id && !card->HasSold()) {
            cards.push_back(card);
        }
    }
    co_return Result::Success(Holding<MyCard::FetchByCardIdResult>(std::move(cards)));
}

// The answer follows the list's order, and a repeated id repeats its matches: with two owned
// copies of card 3, the ids 3, 3 give four entries.
Impl::Answer<MyCard::FetchByCardIdsResult> Impl::FetchByCardIds(std::vector<Domain::Card::CardId> Ids) {
    auto fetching = FetchAll();
    const auto all = co_await fetching;
    if (const auto* failure = all.AsFailure()) {
        co_return Result::Failure<MyCard::FetchByCardIdsResult>(*failure);
    }
    std::vector<Card> cards;
    for (const auto& card : all.AsSuccess()->Result().Cards()) {
        for (const auto& id : Ids) {
            if (card->CardId() == id) {
                cards.push_back(card);
            }
        }
    }
    co_return Result::Success(Holding<MyCard::FetchByCardIdsResult>(std::move(cards)));
}

Impl::Answer<Card> Impl::LockUnlock(Card card) {
    if (!card) {
        throw Platform::ArgumentNullException("card");
    }
    Protocol::Card::CardLockPostRequest request;
    request.CardUid = card->Id().Value();
    // The flag is sent as the card holds it, not inverted, so the caller passes a card that is
    // already in the wanted state.
    request.IsLock = card->IsLocked() ? 1 : 0;
    auto sending =
        ServerCall::Post<Protocol::Card::CardLockPostResponse>(m_httpClient, EndPoint::Card::Lock, request);
    const auto reply = co_await sending;
    if (const auto* failure = reply.AsFailure()) {
        co_return Result::Failure<Card>(*failure);
    }
    // Nothing is taken from the reply's body; the caller gets back the very card it passed in.
    co_return Result::Success(std::move(card));
}

// The body has no co_await or co_return, so this is an ordinary function. Adding one would move
// the throw from the call into the task.
Impl::Answer<Card> Impl::SaveCardGraphic(Card) {
    throw Platform::NotImplementedException("saving a card's picture is not provided");
}

// An empty optional or a null skill pointer means keep, so a copy cannot remove a skill. With only
// maxLevel set to 60, a card at level 40 of 50 becomes 40 of 60 and keeps the rest.
Card Impl::CopyCard(const MyCard::ICard& source, const CardChanges& changes) {
    return MyCard::MyCardFactory::Create({
        .id = source.Id(),
        .baseCardId = source.CardId(),
        .level = changes.level.value_or(source.Level()),
        .maxLevel = changes.maxLevel.value_or(source.MaxLevel()),
        .limitBreakState = changes.limitBreakState.value_or(source.LimitBreakStatus()),
        .awakeningState = changes.awakeningState.value_or(source.AwakeningStatus()),
        .firstPassiveSkill =
            changes.firstPassiveSkill ? changes.firstPassiveSkill : source.FirstPassiveSkill(),
        .secondPassiveSkill =
            changes.secondPassiveSkill ? changes.secondPassiveSkill : source.SecondPassiveSkill(),
        .specialSkill = changes.specialSkill ? changes.specialSkill : source.SpecialSkill(),
        .eventSpecialEffects = source.EventSpecialEffects(),
        .isLocked = source.IsLocked(),
        .isEntry = source.IsEntry(),
        .isFavorite = source.IsFavorite(),
        .hasSold = source.HasSold(),
        .imageDisplayState = source.ImageDisplayStatus(),
        .acquisitionAt = source.AcquisitionAt(),
        .resourceCode = source.ResourceCode(),
    });
}

std::shared_ptr<const Domain::Card::IPassiveSkill> Impl::BuildPassiveSkill(
    const DB::Master::PassiveSkill& row, Domain::ResourceCode resourceCode) {
    namespace Values = Domain::Card::PassiveSkill;
    // The casts do not check their range: a number without an enumerator passes through unchanged.
    // Only an IsActive of exactly 1 counts as active.
    return Values::Create(Values::Level(row.SkillLevel), Values::Body(row.DisplaySkillText()),
                          Values::EffectValue(row.EffectValue), static_cast<Values::Target>(row.Target),
                          static_cast<Values::Scope>(row.EffectArea),
                          static_cast<Values::ProcessPattern>(row.EffectProcessPattern), row.IsActive == 1,
                          std::move(resourceCode));
}

// BuildPassiveSkill takes no resource code from the master row, so an awakening carries over the
// one the card already has.
Domain::ResourceCode Impl::ResourceCodeOf(const std::shared_ptr<const Domain::Card::IPassiveSkill>& skill) {
    if (!skill) {
        throw Platform::InvalidOperationException("the card has no passive skill in that slot");
    }
    return skill->ResourceCode();
}

Domain::MyCard::IRepository& MyCardRepository::Instance() {
    // A function-local static is initialised once, even when several threads arrive together. The
    // repository keeps references to the client and the cache, so both must outlive it.
    static LazyInstance<Domain::MyCard::IRepository> instance("MyCardRepository", [] {
        return std::make_shared<Impl>(Networking::VRDAServerHttpClientWithAuth::Instance(),
                                      Cache::PossessionItemCache::Instance());
    });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository
