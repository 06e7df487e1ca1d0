// The four operations that change a card on the server: level-up, limit break and the two
// awakenings. Once the server has accepted a change it stands: a list read after it that fails only
// makes the answer rest on what the request and the reply already tell.
#include <string>
#include <unordered_set>
#include <utility>

#include "domain/fightstar/FightStarFactory.h"
#include "domain/story/State.h"
#include "domain/system/Result.h"
#include "infrastructure/db/component/CardExt.h"
#include "infrastructure/db/component/ItemEx.h"
#include "infrastructure/db/component/StoryPartExt.h"
#include "infrastructure/db/master/Card.h"
#include "infrastructure/db/master/CardRankLimit.h"
#include "infrastructure/db/master/CardSkill.h"
#include "infrastructure/db/master/ItemExt.h"
#include "infrastructure/db/master/PassiveSkill.h"
#include "infrastructure/db/master/Story.h"
#include "infrastructure/net/endpoint/Card.h"
#include "infrastructure/protocol/Card/CardFormatters.h"
#include "infrastructure/repository/MyCardRepository.h"
#include "infrastructure/repository/ServerCall.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/Seq.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using Domain::System::IResult;
using Domain::System::Result;
namespace MyCard = Domain::MyCard;
namespace Protocol = Networking::API::Protocol;
namespace EndPoint = Networking::API::EndPoint;
namespace Master = DB::Master;
namespace Seq = Platform::Seq;
using Impl = MyCardRepository::MyCardRepositoryImpl;
using Card = Impl::Card;

// Between an episode's reward title and its name.
constexpr const char* IDEOGRAPHIC_SPACE = "\u3000";

// Called before the first use of the card, since the request is filled by dereferencing it. The
// returned reference is the argument itself and owns nothing.
const Card& RequireCard(const Card& card) {
    if (!card) {
        throw Platform::ArgumentNullException("card");
    }
    return card;
}

// Finds the row by a linear search over the master cards. The result is dereferenced without a
// test, so the card id must be one the master data knows.
const Master::Card& MasterCard(const DB::DatabaseHandle& connection, std::int32_t cardId) {
    return *Seq::First(*DB::Component::CardExt::FetchCards(connection),
                       [&](const auto& card) { return card->CardId == cardId; });
}

// A slot holds its skill rows by awakening stage, and the match is exact: stage 2 takes the row
// whose Awakening is 2, not the nearest lower one.
const Master::PassiveSkill& PassiveAt(const std::shared_ptr<const Master::CardSkill>& slot,
                                      std::int32_t awakening) {
    if (!slot) {
        throw Platform::InvalidOperationException("the card has no such skill slot");
    }
    return *Seq::First(slot->PassiveSkills, [&](const auto& row) { return row->Awakening == awakening; });
}

// A template, so that both awakening replies can pass their own card row. The values are matched
// by position, so their order must follow the declaration of OwnedCardRow. The master card id has
// no place in that row, which is why ReplyCard carries it separately.
template <class Row>
Master::OwnedCardRow OwnedRow(const Row& row) {
    return Master::OwnedCardRow{row.CardUid,     row.Rank,   row.Awakening, row.LimitBreak,
                                row.CardGraphic, row.IsLock, row.CreateAt};
}

// The two parts fill one sentence: "a level-up" and "code 5" give "the card list read after a
// level-up failed (code 5); the change stands".
void LogFailedRead(const char* change, const std::string& why) {
    Platform::Log::Warning(std::string("the card list read after ") + change + " failed (" + why +
                           "); the change stands");
}

}  // namespace

Platform::Task<Card> Impl::FindAfterLevelUp(std::int64_t uid) {
    std::string why;
    // Catches everything, because the server has already raised the level: an exception leaving
    // this read would make a finished level-up look like a failed one.
    try {
        auto refreshing = Refresh();
        const auto refreshed = co_await refreshing;
        if (const auto* success = refreshed.AsSuccess()) {
            // The refreshed list as it stands: a sold card is not left out here.
            for (const auto& card : success->Result().Cards()) {
                // Compares the server's uid, as several owned copies can share a master card id.
                if (card->Id().Value() == uid) {
                    co_return card;
                }
            }
            why = "the card is not in it";
        } else {
            why = "code " + std::to_string(refreshed.AsFailure()->ErrorCode().Value());
        }
    } catch (...) {
        why = Platform::DescribeException(std::current_exception());
    }
    // Reached only when no card was returned above; a failure answer, a list without the card and
    // an exception have each set why by then.
    LogFailedRead("a level-up", why);
    co_return Card();
}

// The passed card already carries the level to reach. The server is asked first, and the list is
// read again only after it has accepted; the passed card stands in when that read yields nothing.
Impl::Answer<MyCard::UpdateCardLevelResult> Impl::UpdateCardLevel(Card card) {
    RequireCard(card);
    Protocol::Card::CardLevelUpPostRequest request;
    request.CardUid = card->Id().Value();
    // This is the target level, not the number of levels to add: a card passed in at level 30 asks
    // for level 30.
    request.Rank = card->Level().Value();
    auto sending = ServerCall::PostWithMaster<Protocol::Card::CardLevelUpPostResponse>(
        m_httpClient, EndPoint::Card::LevelUp, request, KeepMaster{});
    const auto reply = co_await sending;
    if (const auto* failure = reply.AsFailure()) {
        co_return Result::Failure<MyCard::UpdateCardLevelResult>(*failure);
    }
    // Refers into reply, which lives in the coroutine until it ends, so it stays usable across the
    // await below.
    const auto& levelUp = reply.AsSuccess()->Result().message;
    // The fight stars held after paying, not what was paid.
    auto fightStar =
        Domain::FightStar::FightStarFactory::Create(Domain::FightStar::Quantity(levelUp.Item.TotalQuantity));

    auto rereading = FindAfterLevelUp(levelUp.CardUid);
    auto updated = co_await rereading;
    if (!updated) {
        updated = card;  // already at the level the server has just confirmed
    }
    MyCard::UpdateCardLevelResult::UpdatedResult info;
    info.SetCard(std::move(updated));
    info.SetFightStar(std::move(fightStar));
    MyCard::UpdateCardLevelResult result;
    result.SetUpdatedInfo(std::move(info));
    co_return Result::Success(std::move(result));
}

// The request names only the card. The new level ceiling comes from the master data, the opened
// episodes and the spent item from the reply, and the rest from the passed card; the card list is
// not read again.
Impl::Answer<MyCard::UpdateLimitBreakStatusResult> Impl::UpdateLimitBreakStatus(Card card) {
    RequireCard(card);
    Protocol::Card::CardLimitBreakPostRequest request;
    request.CardUid = card->Id().Value();
    auto sending = ServerCall::PostWithMaster<Protocol::Card::CardLimitBreakPostResponse>(
        m_httpClient, EndPoint::Card::LimitBreak, request, KeepMaster{});
    const auto reply = co_await sending;
    if (const auto* failure = reply.AsFailure()) {
        co_return Result::Failure<MyCard::UpdateLimitBreakStatusResult>(*failure);
    }
    const auto& limitBreak = reply.AsSuccess()->Result().message;
    // KeepMaster hands back the message and its connection as a pair, so the rows below are looked
    // up in the master data that came with this reply.
    const auto& connection = reply.AsSuccess()->Result().master;

    const Master::Card& master = MasterCard(connection, limitBreak.Card.CardId);
    const std::int32_t state = static_cast<std::int32_t>(card->LimitBreakStatus());
    // The ceiling belongs to the stage the passed card holds. With stage 2, the row whose
    // LimitBreak is 2 is taken, and a MaxRank of 60 there becomes the new maximum level.
    const auto& rankLimit =
        *Seq::First(master.CardRankLimits, [&](const auto& row) { return row->LimitBreak == state; });

    std::vector<Domain::Story::EpisodeName> episodes;
    // A missing list and an empty one both mean that no story was opened, and the story sets are
    // then not fetched at all.
    if (limitBreak.ActivateStory && !limitBreak.ActivateStory->empty()) {
        const std::unordered_set<std::int32_t> opened(limitBreak.ActivateStory->begin(),
                                                      limitBreak.ActivateStory->end());
        // Walking the story sets puts the names in master order, not in the order of the reply. An
        // opened id without a story set adds no name.
        for (const auto& set : *DB::Component::StoryPartExt::FetchStorySets(connection)) {
            if (!opened.contains(set.Story()->StoryId)) {
                continue;
            }
            const auto episode = set.ConvertEpisode(Domain::Story::State::New);
            episodes.emplace_back(episode->RewardTitle().Value() + IDEOGRAPHIC_SPACE +
                                  episode->EpisodeName().Value());
        }
    }

    if (!limitBreak.Items || limitBreak.Items->empty()) {
        throw Platform::InvalidOperationException("the limit-break reply names no item");
    }
    // Only the first item of the reply is used, both for the cache and for the answer.
    const auto& spent = limitBreak.Items->front();
    const auto& item = *Seq::First(*DB::Component::ItemEx::FetchItems(connection),
                                   [&](const auto& row) { return row->ItemId == spent.ItemId; });

    CardChanges changes;
    // Only the ceiling is replaced. The level and the limit-break stage stay as the passed card
    // has them.
    changes.maxLevel = MyCard::Level(rankLimit.MaxRank);
    auto limitBroken = CopyCard(*card, changes);

    // The possessed-item repository reads this same cache, so without the write it would go on
    // holding the count from before the limit break.
    auto updating = m_possesionItemCache.Update(Master::ItemExt::Convert(item, spent.TotalQuantity));
    const auto held = co_await updating;
    if (const auto* failure = held.AsFailure()) {
        co_return Result::Failure<MyCard::UpdateLimitBreakStatusResult>(*failure);
    }
    MyCard::UpdateLimitBreakStatusResult::UpdatedResult info;
    info.SetLimitbreaked(std::move(limitBroken));
    info.SetItem(held.AsSuccess()->Result());
    // Two different numbers of the same item: TotalQuantity, the new total, went into the cache,
    // while Quantity goes to the caller.
    info.SetQuantity(Domain::PossessionItem::Quantity(spent.Quantity));
    info.SetEpisodes(std::move(episodes));
    MyCard::UpdateLimitBreakStatusResult result;
    result.SetUpdatedInfo(std::move(info));
    co_return Result::Success(std::move(result));
}

// Lays the reply's level and stage, and that stage's two passive skills, over the card just read.
// Everything else, such as the team flags, the lock and the special skill, stays as it was read.
Card Impl::AwakenedCard(const MyCard::ICard& found, const ReplyCard& reply,
                        const DB::DatabaseHandle& connection) {
    const Master::Card& master = MasterCard(connection, found.CardId().Value());
    // Both slots are read at the stage from the reply, so the skills match the awakeningState set
    // below whatever stage the list showed. A card that lacks either slot throws.
    const auto& row1 = PassiveAt(master.CardSkill1, reply.row.Awakening);
    const auto& row2 = PassiveAt(master.CardSkill2, reply.row.Awakening);
    CardChanges changes;
    changes.level = MyCard::Level(reply.row.Rank);
    changes.awakeningState = MyCard::Awakening::CreateBy(reply.row.Awakening);
    // The new skill keeps the resource code of the old one in the same slot, so the slots must not
    // be mixed.
    changes.firstPassiveSkill = BuildPassiveSkill(row1, ResourceCodeOf(found.FirstPassiveSkill()));
    changes.secondPassiveSkill = BuildPassiveSkill(row2, ResourceCodeOf(found.SecondPassiveSkill()));
    return CopyCard(found, changes);
}

// Both parameters are taken by value: the coroutine uses them after it has been suspended, and
// callers pass a temporary ReplyCard that a reference would not keep alive.
Platform::Task<Card> Impl::AwakenedAfterCommit(ReplyCard reply, DB::DatabaseHandle connection) {
    Card found;
    std::string why;
    try {
        // FindById leaves out sold cards, so a card the list marks as sold takes the fallback
        // below, just like a failed read.
        auto finding = FindById(MyCard::CardId(reply.row.CardUid));
        const auto read = co_await finding;
        if (const auto* success = read.AsSuccess()) {
            found = success->Result();
        } else {
            why = "code " + std::to_string(read.AsFailure()->ErrorCode().Value());
        }
    } catch (...) {
        why = Platform::DescribeException(std::current_exception());
    }
    // Built outside the try block, so an error in the master data reaches the caller and is not
    // logged as a failed list read.
    if (found) {
        co_return AwakenedCard(*found, reply, connection);
    }
    LogFailedRead("an awakening", why);
    // As the list would have shown it, though without the team flags that only the team list knows.
    co_return Master::CardExt::Convert(MasterCard(connection, reply.cardId), reply.row, false, false, false);
}

// Looks up the material, posts the awakening, then builds the awakened card. The base card is not
// looked up beforehand; a base uid the server refuses comes back as the failure of the post.
Impl::Answer<MyCard::UpdateAwakeningStatusWithCardResult> Impl::UpdateAwakeningStatusWithCard(
    MyCard::CardId baseCardId, MyCard::CardId materialCardId) {
    Protocol::Card::CardAwakeByCardPostRequest request;
    request.CardUid = baseCardId.Value();
    request.MaterialCardUid = materialCardId.Value();

    // The material is consumed for good: a material that cannot be found stops the awakening before
    // anything is sent.
    auto lookingUp = FindById(materialCardId);
    // Held until the end, because the answer shows the material as it was before the server
    // consumed it.
    const auto material = co_await lookingUp;
    if (const auto* failure = material.AsFailure()) {
        co_return Result::Failure<MyCard::UpdateAwakeningStatusWithCardResult>(*failure);
    }

    auto sending = ServerCall::PostWithMaster<Protocol::Card::CardAwakeByCardPostResponse>(
        m_httpClient, EndPoint::Card::AwakeByCard, request, KeepMaster{});
    const auto reply = co_await sending;
    if (const auto* failure = reply.AsFailure()) {
        co_return Result::Failure<MyCard::UpdateAwakeningStatusWithCardResult>(*failure);
    }
    const auto& awakened = reply.AsSuccess()->Result().message.Card;
    const auto& connection = reply.AsSuccess()->Result().master;
    // From here on the awakening stands, so a failed list read no longer fails the call; the card
    // is then built from this row.
    auto building = AwakenedAfterCommit(ReplyCard{awakened.CardId, OwnedRow(awakened)}, connection);
    auto awakenCard = co_await building;

    MyCard::UpdateAwakeningStatusWithCardResult::UpdatedResult info;
    info.SetAwakenCard(std::move(awakenCard));
    info.SetMaterialCard(material.AsSuccess()->Result());
    MyCard::UpdateAwakeningStatusWithCardResult result;
    result.SetUpdatedInfo(std::move(info));
    co_return Result::Success(std::move(result));
}

// The request names only the base card and leaves the item unnamed, so there is nothing to look up
// before it is sent.
Impl::Answer<MyCard::UpdateAwakeningStatusWithItemResult> Impl::UpdateAwakeningStatusWithItem(
    MyCard::CardId baseCardId) {
    Protocol::Card::CardAwakeByItemPostRequest request;
    request.CardUid = baseCardId.Value();
    auto sending = ServerCall::PostWithMaster<Protocol::Card::CardAwakeByItemPostResponse>(
        m_httpClient, EndPoint::Card::AwakeByItem, request, KeepMaster{});
    const auto reply = co_await sending;
    if (const auto* failure = reply.AsFailure()) {
        co_return Result::Failure<MyCard::UpdateAwakeningStatusWithItemResult>(*failure);
    }
    const auto& awakening = reply.AsSuccess()->Result().message;
    const auto& connection = reply.AsSuccess()->Result().master;
    auto building =
        AwakenedAfterCommit(ReplyCard{awakening.Card.CardId, OwnedRow(awakening.Card)}, connection);
    auto card = co_await building;

    MyCard::UpdateAwakeningStatusWithItemResult::UpdatedResult info;
    info.SetCard(std::move(card));
    // Unlike a limit break, an awakening reply without items is accepted and reported as quantity
    // 0. Otherwise the first item counts: quantities 2 and 5 give 2.
    const bool anyItem = awakening.Items && !awakening.Items->empty();
    info.SetQuantity(Domain::PossessionItem::Quantity(anyItem ? awakening.Items->front().Quantity : 0));
    MyCard::UpdateAwakeningStatusWithItemResult result;
    result.SetUpdatedInfo(std::move(info));
    co_return Result::Success(std::move(result));
}

}  // namespace VRDA::Infrastructure::Repository
