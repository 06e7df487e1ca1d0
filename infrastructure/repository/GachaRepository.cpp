/*
 * Lists the gachas a player can draw now, finds the tickets for them, and performs draws. Replies
 * from the server carry ids and counts, which are matched here with the master categories, cards
 * and items to build domain objects. FetchEnables does the main listing by way of HeldTickets and
 * Enables, and FindGachaGroupByGachaId narrows that same listing down. Draw and PlaySelectTicket
 * send one request each and translate its reply. The repository keeps no lists between calls, so a
 * listing has to be fetched again after a draw to show the new counts.
 */
#include "infrastructure/repository/GachaRepository.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "domain/gacha/IGachaGroup.h"
#include "domain/item/ItemGroup.h"
#include "domain/item/UseEffect.h"
#include "domain/possessionitem/ItemFactory.h"
#include "domain/system/Datetime.h"
#include "domain/system/Result.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/CardExt.h"
#include "infrastructure/db/component/GachaCardLotEx.h"
#include "infrastructure/db/component/GachaCategoryEx.h"
#include "infrastructure/db/component/ItemEx.h"
#include "infrastructure/db/master/CardExt.h"
#include "infrastructure/db/master/GachaCardLot.h"
#include "infrastructure/db/master/GachaCategory.h"
#include "infrastructure/db/master/GachaGroup.h"
#include "infrastructure/db/master/ItemDispGroup.h"
#include "infrastructure/db/master/ItemExt.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/WebRequestExt.h"
#include "infrastructure/net/endpoint/Card.h"
#include "infrastructure/net/endpoint/Gacha.h"
#include "infrastructure/net/endpoint/Item.h"
#include "infrastructure/protocol/Card/CardFormatters.h"
#include "infrastructure/protocol/Gacha/GachaFormatters.h"
#include "infrastructure/protocol/Item/ItemFormatters.h"
#include "infrastructure/repository/GachaExt.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/ServerCall.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Seq.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using Domain::System::IResult;
using Domain::System::Result;
namespace Gacha = Domain::Gacha;
namespace PossessionItem = Domain::PossessionItem;
namespace Component = DB::Component;
namespace Master = DB::Master;
namespace Messages = Networking::API::Protocol::Gacha;
using ItemListGetResponse = Networking::API::Protocol::Item::ItemListGetResponse;
using CardListGetResponse = Networking::API::Protocol::Card::CardListGetResponse;
using Impl = GachaRepository::GachaRepositoryImpl;
using ItemPtr = std::shared_ptr<const PossessionItem::IItem>;

// Used both to ask the server for ticket items and to pick the ticket items from the master data.
// The two uses have to name the same group, or held tickets would show a quantity of 0.
constexpr auto TICKET_GROUP = Domain::Item::ItemGroup::Ticket;
constexpr std::int32_t GACHA_TYPE_NORMAL = 1;
constexpr std::int32_t GACHA_TYPE_STEP_UP = 2;
// The same number selects the ticket form in GachaExt::Convert, so the two have to change
// together.
constexpr std::int32_t CURRENCY_TICKET = 3;

// Every master ticket item with the quantity the reply holds of it (0 for none), in master order.
std::vector<ItemPtr> HeldTickets(const ItemListGetResponse& reply, const DB::DatabaseHandle& connection) {
    // Several rows of one item are added up: 2 and 3 of the same ticket make 5. The sum is kept in
    // 64 bits so that it can be checked before it is narrowed.
    std::unordered_map<std::int32_t, std::int64_t> held;
    if (reply.Items) {
        for (const auto& row : *reply.Items) {
            held[row.ItemId] += row.Quantity;
        }
    }
    const std::int32_t group = Domain::Item::ItemGroup::Value(TICKET_GROUP);
    std::vector<ItemPtr> tickets;
    for (const auto& item : *Component::ItemEx::FetchItems(connection)) {
        // An item can belong to several display groups, and one of them being the ticket group is
        // enough.
        if (!Platform::Seq::Any(item->ItemDispGroups,
                                [&](const auto& each) { return each->ItemDispGroupId == group; })) {
            continue;
        }
        const auto found = held.find(item->ItemId);
        // Tickets the player does not hold stay in the list with 0, so a gacha can still show
        // which ticket it takes.
        const std::int64_t quantity = found == held.end() ? 0 : found->second;
        // Without this check the cast below could turn a sum past 32 bits into a wrong quantity.
        // One ticket out of range fails the whole list.
        if (quantity > std::numeric_limits<std::int32_t>::max() ||
            quantity < std::numeric_limits<std::int32_t>::min()) {
            throw Platform::OverflowException("ticket " + std::to_string(item->ItemId) +
                                              " is held too often");
        }
        tickets.push_back(Master::ItemExt::Convert(*item, static_cast<std::int32_t>(quantity)));
    }
    return tickets;
}

// Gives the first history row of the gacha, or a blank one when the server sent none, so that
// callers need no special case for a gacha never drawn.
GachaExt::History HistoryOf(const Messages::GachaListGetResponse& list, std::int32_t gachaId) {
    if (list.GachaHistories) {
        for (const auto& history : *list.GachaHistories) {
            if (history.GachaId == gachaId) {
                return history;
            }
        }
    }
    GachaExt::History none;
    none.GachaId = gachaId;
    none.DrawnCount = 0;
    // The earliest date lies before today, so a daily gacha without history gets its whole limit
    // in GachaExt::CalculateStocks.
    none.LastDrawnAt = Platform::DateTime::MinValue();
    return none;
}

// A gacha stays listed while it has draws left. The count of a daily gacha is that of its last day
// of drawing: on a new day its whole limit is there again, whatever the server still counts.
bool IsDrawable(const Master::Gacha& gacha, const GachaExt::History& history) {
    // A limit of 0 lets the gacha through without a look at the count. With a limit of 3, two
    // draws pass here, while the third sends the gacha on to the daily test below.
    if (gacha.CountLimit == 0 || history.DrawnCount < gacha.CountLimit) {
        return true;
    }
    // This has to match the date test in GachaExt::CalculateStocks. If only one of them changed, a
    // gacha could be listed with no stock, or hidden on a day when its limit is back.
    return gacha.LimitType == GachaExt::LIMIT_DAILY &&
           history.LastDrawnAt.Date() < Domain::System::Datetime::Now().Date();
}

// Every type but step-up becomes Normal. Enables lets only the two known types through, so no
// other type reaches this point from there.
Gacha::Category CategoryOf(std::int32_t gachaType) {
    return gachaType == GACHA_TYPE_STEP_UP ? Gacha::Category::StepUp : Gacha::Category::Normal;
}

// Walks categories, groups and gachas of the master data and builds one entry for each group that
// still has something to draw. The server's list serves only for the draw counts; a gacha without
// a history there is listed all the same.
std::vector<Gacha::FetchEnablesResult::GachaGroupInfo> Enables(const Messages::GachaListGetResponse& list,
                                                               const std::vector<ItemPtr>& tickets,
                                                               const DB::DatabaseHandle& connection) {
    const auto now = Domain::System::Datetime::Now();
    struct Entry {
        // The category's sort number, kept beside the entry only until the sorting below is done.
        std::int32_t sortNum;
        Gacha::FetchEnablesResult::GachaGroupInfo info;
    };
    std::vector<Entry> entries;
    for (const auto& category : *Component::GachaCategoryEx::FetchGachaCategories(connection)) {
        if (category->GachaType != GACHA_TYPE_NORMAL && category->GachaType != GACHA_TYPE_STEP_UP) {
            continue;
        }
        // Both ends of the period are included, so a category is still listed at the exact moment
        // of its EndAt.
        if (!(category->StartAt <= now && now <= category->EndAt)) {
            continue;
        }
        for (const auto& group : category->GachaGroups) {
            Gacha::Gachas gachas;
            std::vector<Gacha::GachaId> ids;
            for (const auto& gacha : group->Gachas) {
                // Taken before the draw check, so the group knows the ids of all its gachas,
                // including those that are used up and missing from the gachas beside it.
                ids.emplace_back(gacha->GachaId);
                const auto history = HistoryOf(list, gacha->GachaId);
                if (!IsDrawable(*gacha, history)) {
                    continue;
                }
                // Stays null when no ticket item has the gacha's ItemId, and Convert receives it
                // that way.
                ItemPtr ticket;
                for (const auto& held : tickets) {
                    if (held->Id().Value() == gacha->ItemId) {
                        ticket = held;
                        break;
                    }
                }
                gachas.push_back(GachaExt::Convert(*gacha, history, std::move(ticket)));
            }
            // A group whose gachas are all used up disappears from the listing. For a step-up
            // category this is how finished steps drop out.
            if (gachas.empty()) {
                continue;
            }
            Gacha::FetchEnablesResult::GachaGroupInfo info;
            info.SetGachaCategoryId(Gacha::GachaCategoryId(category->GachaCategoryId));
            // The period and the first resource code come from the category and the rest from the
            // group, so all groups of a category share one start and end.
            info.SetGachaGroup(Gacha::GachaGroupFactory::Create(
                Gacha::GachaGroupId(group->GachaGroupId), Gacha::Title(group->GachaGroupName),
                Gacha::Body(group->DisplayGachaGroupText()), CategoryOf(category->GachaType), std::move(ids),
                Gacha::StartAt(category->StartAt), Gacha::EndAt(category->EndAt),
                Gacha::StepUp(group->StepUpNum), Domain::ResourceCode(category->ResourceCode),
                Domain::ResourceCode(group->ResourceCode)));
            info.SetGachas(std::move(gachas));
            entries.push_back({category->SortNum, std::move(info)});
        }
    }
    // Groups of the same category have equal sort numbers, and the stable sort keeps them in
    // master order. Categories numbered 2, 1, 2 come out as 1, 2, 2, with the two equal ones in
    // their former order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& left, const Entry& right) { return left.sortNum < right.sortNum; });
    std::vector<Gacha::FetchEnablesResult::GachaGroupInfo> groups;
    for (auto& entry : entries) {
        groups.push_back(std::move(entry.info));
    }
    return groups;
}

// Selectable, drawn and chosen cards all pass through here, so they are converted with the same
// two fixed arguments.
std::shared_ptr<const Domain::Card::ICard> ConvertCard(const Master::Card& card) {
    return Master::CardExt::Convert(card, 0, false);
}

}  // namespace

// Gets the gacha list, the database handle and the ticket items, and gives the three to Enables.
// The failure of the gacha list is answered before that of the tickets.
Platform::Task<IResult<Gacha::FetchEnablesResult>> Impl::FetchEnables() {
    Platform::Task<Platform::Net::WebResponse> listing =
        m_httpClient.Get(Networking::API::EndPoint::Gacha::List);
    Platform::Task<DB::DatabaseHandle> connecting = DB::DBConnection::InstanceAsync();
    Platform::Task<Platform::Net::WebResponse> ticketing =
        m_httpClient.Get(Networking::API::EndPoint::Item::ListByGroupId(
            std::to_string(Domain::Item::ItemGroup::Value(TICKET_GROUP))));
    Platform::Task<void> all = Platform::Tasks::WhenAll(listing, connecting, ticketing);
    // All three tasks have to be finished here, because their results are read directly below.
    co_await all;

    const auto list = Networking::WebRequestExt::DeserializeBody<Messages::GachaListGetResponse>(
        listing.Result(), ServerCall::Identity{});
    if (const auto* failure = list.AsFailure()) {
        co_return Result::Failure<Gacha::FetchEnablesResult>(*failure);
    }
    // Needed before the ticket reply is decoded, since HeldTickets looks up the master items
    // through it.
    const auto connection = connecting.Result();
    const auto tickets = Networking::WebRequestExt::DeserializeBody<ItemListGetResponse>(
        ticketing.Result(), [&](const ItemListGetResponse& reply) { return HeldTickets(reply, connection); });
    if (const auto* failure = tickets.AsFailure()) {
        co_return Result::Failure<Gacha::FetchEnablesResult>(*failure);
    }
    Gacha::FetchEnablesResult result;
    result.SetGachaGroups(Enables(list.AsSuccess()->Result(), tickets.AsSuccess()->Result(), connection));
    co_return Result::Success(std::move(result));
}

// Pairs the given items with what they can be used for: gacha tickets with each gacha they pay
// for, select tickets with the cards to choose from. Items with another effect are left out. The
// pointers are followed without a check, so the list must not hold a null item.
Platform::Task<IResult<Gacha::GetTicketsResult>> Impl::GetTickets(std::vector<ItemPtr> items) {
    auto reading = ServerCall::GetWithMaster<CardListGetResponse>(
        m_httpClient, Networking::API::EndPoint::Card::List,
        [items = std::move(items)](const CardListGetResponse& reply, const DB::DatabaseHandle& connection) {
            // Card ids the player owns, gathered once as a set so that each selectable card below
            // needs just one lookup.
            std::unordered_set<std::int32_t> owned;
            if (reply.Cards) {
                for (const auto& card : *reply.Cards) {
                    owned.insert(card.CardId);
                }
            }
            const auto categories = Component::GachaCategoryEx::FetchGachaCategories(connection);
            std::vector<Gacha::Ticket> gachaTickets;
            std::vector<Gacha::Ticket> selectTickets;
            for (const auto& item : items) {
                if (item->UseEffect() == Domain::Item::UseEffect::GachaTicket) {
                    for (const auto& category : *categories) {
                        for (const auto& group : category->GachaGroups) {
                            for (const auto& gacha : group->Gachas) {
                                // One item gives an entry for every gacha it pays for, so a ticket
                                // accepted by two gachas appears twice. Neither the category's
                                // period nor the draws left are checked here, unlike in Enables.
                                if (gacha->CurrencyType == CURRENCY_TICKET &&
                                    gacha->ItemId == item->Id().Value()) {
                                    gachaTickets.emplace_back(item, Gacha::GachaId(gacha->GachaId),
                                                              Gacha::GachaGroupId(gacha->GachaGroupId),
                                                              std::nullopt);
                                }
                            }
                        }
                    }
                } else if (item->UseEffect() == Domain::Item::UseEffect::SelectTicket) {
                    // The item's effect value names the card lot. If no lot row carries that
                    // number, the ticket is still added, with an empty list of cards.
                    std::vector<Gacha::Ticket::SelectableCard> cards;
                    for (const auto& lot : *Component::GachaCardLotEx::FetchGachaCardLots(connection)) {
                        if (lot->GachaCardLotId == item->EffectValue().Value()) {
                            cards.emplace_back(ConvertCard(*lot->Card), owned.contains(lot->CardId));
                        }
                    }
                    // A select ticket belongs to no gacha, so both ids are 0, and callers have to
                    // tell it apart by its list of cards, which a gacha ticket lacks.
                    selectTickets.emplace_back(item, Gacha::GachaId(0), Gacha::GachaGroupId(0),
                                               std::move(cards));
                }
            }
            // Select tickets go behind all gacha tickets. Items given as select A, then gacha
            // ticket B with two gachas, come out as B, B, A.
            for (auto& ticket : selectTickets) {
                gachaTickets.push_back(std::move(ticket));
            }
            Gacha::GetTicketsResult result;
            result.SetTickets(std::move(gachaTickets));
            return result;
        });
    co_return co_await reading;
}

// Sends the draw and turns the reply's card and reward ids into domain objects. Each call is a new
// draw on the server, so it must not be repeated just to read the result again.
Platform::Task<IResult<Gacha::DrawResult>> Impl::Draw(Gacha::GachaId id) {
    Messages::GachaDrawPostRequest request;
    request.GachaId = id.Value();
    auto drawing = ServerCall::PostWithMaster<Messages::GachaDrawPostResponse>(
        m_httpClient, Networking::API::EndPoint::Gacha::Draw, request,
        [](const Messages::GachaDrawPostResponse& reply, const DB::DatabaseHandle& connection) {
            const auto cards = Component::CardExt::FetchCards(connection);
            std::vector<Gacha::DrawResult::CardInfo> drawn;
            if (reply.Cards) {
                // Cards keep the order of the reply, and a card drawn twice appears twice, each
                // time with its own new flag.
                for (const auto& row : *reply.Cards) {
                    const auto master = Platform::Seq::FirstOrDefault(
                        *cards, [&](const auto& card) { return card->CardId == row.CardId; });
                    // A card id without a master row is skipped, so the result can hold fewer
                    // cards than the server drew.
                    if (!master) {
                        continue;
                    }
                    Gacha::DrawResult::CardInfo info;
                    info.SetCard(ConvertCard(**master));
                    info.SetIsNew(row.IsNew == 1);
                    drawn.push_back(std::move(info));
                }
            }
            const auto items = Component::ItemEx::FetchItems(connection);
            std::vector<ItemPtr> rewards;
            if (reply.Rewards) {
                // The reward id is looked up among the master items, and a reward without a
                // matching item is left out like a card without a row.
                for (const auto& row : *reply.Rewards) {
                    const auto master = Platform::Seq::FirstOrDefault(
                        *items, [&](const auto& item) { return item->ItemId == row.RewardId; });
                    if (!master) {
                        continue;
                    }
                    const auto item = Master::ItemExt::Convert(**master);
                    // The converted master item lends its name, types and effect, and the item is
                    // built anew to carry the quantity of this reward.
                    rewards.push_back(PossessionItem::ItemFactory::Create(
                        item->Id(), item->Types(), item->Name(), item->Description(), item->UseEffect(),
                        item->EffectValue(), PossessionItem::Quantity(row.RewardQuantity),
                        item->ResourceCode()));
                }
            }
            Gacha::DrawResult result;
            result.SetCards(std::move(drawn));
            result.SetRewards(std::move(rewards));
            // The flag is set for exactly 1; any other number in the reply reads as false.
            result.SetIsOverflow(reply.IsOverflow == 1);
            return result;
        });
    co_return co_await drawing;
}

// Finds the gachas to show for one gacha id by way of its category, not its group. The answer is
// therefore the lowest step still listed in that category, which can be another group than the one
// that holds the id.
Platform::Task<IResult<Gacha::FindGachaGroupByGachaIdResult>> Impl::FindGachaGroupByGachaId(
    Gacha::GachaId id) {
    auto connecting = DB::DBConnection::InstanceAsync();
    auto fetching = FetchEnables();
    const auto connection = co_await connecting;
    const auto enables = co_await fetching;

    // Categories that contain the gacha, taken from all master categories whatever their period.
    // Whether they are open now follows from the listing, which holds only current ones.
    std::unordered_set<std::int32_t> holding;
    for (const auto& category : *Component::GachaCategoryEx::FetchGachaCategories(connection)) {
        for (const auto& group : category->GachaGroups) {
            for (const auto& gacha : group->Gachas) {
                if (gacha->GachaId == id.Value()) {
                    holding.insert(category->GachaCategoryId);
                }
            }
        }
    }
    if (const auto* failure = enables.AsFailure()) {
        co_return Result::Failure<Gacha::FindGachaGroupByGachaIdResult>(*failure);
    }
    std::vector<Gacha::FetchEnablesResult::GachaGroupInfo> candidates;
    for (const auto& info : enables.AsSuccess()->Result().GachaGroups()) {
        if (holding.contains(info.GachaCategoryId().Value())) {
            candidates.push_back(info);
        }
    }
    // Orders the candidates by step. If the id belongs to step 3 while steps 2 and 3 are still
    // listed, the gachas of step 2 are returned.
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& left, const auto& right) {
        return left.GachaGroup()->StepUp().Value() < right.GachaGroup()->StepUp().Value();
    });
    Gacha::FindGachaGroupByGachaIdResult result;
    // Without a candidate, because the id is unknown or its category has nothing left to draw, the
    // answer is still a success, with no gachas set.
    if (!candidates.empty()) {
        result.SetGachas(candidates.front().Gachas());
    }
    co_return Result::Success(std::move(result));
}

// Exchanges a select ticket for one chosen card. Whether the ticket is held or offers this card is
// not checked here; the request goes out with the two ids as given.
Platform::Task<IResult<Gacha::PlaySelectTicketResult>> Impl::PlaySelectTicket(Domain::Item::ItemId itemId,
                                                                              Domain::Card::CardId cardId) {
    Messages::GachaDrawselectPostRequest request;
    request.ItemId = itemId.Value();
    request.CardId = cardId.Value();
    auto drawing = ServerCall::PostWithMaster<Messages::GachaDrawselectPostResponse>(
        m_httpClient, Networking::API::EndPoint::Gacha::DrawSelect, request,
        [](const Messages::GachaDrawselectPostResponse& reply, const DB::DatabaseHandle& connection) {
            // The card is taken from the reply, not from the argument, so the result shows what
            // the server gave. A card without a master row is an error here, whereas Draw skips
            // it.
            const auto& card =
                *Platform::Seq::First(*Component::CardExt::FetchCards(connection),
                                      [&](const auto& each) { return each->CardId == reply.Card.CardId; });
            Gacha::PlaySelectTicketResult result;
            result.SetCard(ConvertCard(card));
            result.SetIsNew(reply.Card.IsNew == 1);
            result.SetIsOverFlow(reply.IsOverflow == 1);
            return result;
        });
    co_return co_await drawing;
}

// The static local is set up once, on the first call, even when several threads arrive together.
// The client is passed in by reference to the shared instance, so all calls go through the same
// one.
Domain::Gacha::IRepository& GachaRepository::Instance() {
    static LazyInstance<Domain::Gacha::IRepository> instance("GachaRepository", [] {
        return std::make_shared<Impl>(Networking::VRDAServerHttpClientWithAuth::Instance());
    });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository
