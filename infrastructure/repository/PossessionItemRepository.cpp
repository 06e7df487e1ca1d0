/*
 * Combines the server's item counts with the master item table and answers queries about held
 * items and about the materials a card needs. Refresh is the centre: it reads the list, lets
 * HeldItems merge it with the master rows and stores the outcome in the cache. FetchAll, FindById
 * and FindByGroup each run a full Refresh and pick from its result, so each costs a request. The
 * limit break and awakening lookups use master data alone, and there the quantity is the amount
 * needed, not the amount held. Save and Update touch only the cache.
 */
#include "infrastructure/repository/PossessionItemRepository.h"

#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "domain/possessionitem/ItemFactory.h"
#include "domain/system/Result.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/CardExt.h"
#include "infrastructure/db/component/ItemEx.h"
#include "infrastructure/db/master/CardAwakening.h"
#include "infrastructure/db/master/CardLimitBreak.h"
#include "infrastructure/db/master/ItemDispGroup.h"
#include "infrastructure/db/master/ItemExt.h"
#include "infrastructure/db/master/LimitBreakExt.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/endpoint/Item.h"
#include "infrastructure/protocol/Item/ItemFormatters.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/ServerCall.h"
#include "infrastructure/repository/cache/PossessionItemCache.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Seq.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using Domain::System::IResult;
using Domain::System::Result;
namespace PossessionItem = Domain::PossessionItem;
namespace Component = DB::Component;
namespace Master = DB::Master;
namespace Seq = Platform::Seq;
using ItemListGetResponse = Networking::API::Protocol::Item::ItemListGetResponse;
using Impl = PossessionItemRepository::PossessionItemRepositoryImpl;

// The item list shows every item of this group, and only the items of this group are refreshed.
constexpr auto LIST_GROUP = Domain::Item::ItemGroup::All;

// Serves the three result records, which differ in type but take their items through the same
// setter. The list comes by value, so a finished one can be moved in without a copy.
template <class Record>
Record Holding(std::vector<Impl::Item> items) {
    Record record;
    record.SetItems(std::move(items));
    return record;
}

bool InGroup(const Master::Item& item, std::int32_t groupId) {
    return Seq::Any(item.ItemDispGroups,
                    [&](const auto& group) { return group->ItemDispGroupId == groupId; });
}

// The reference owns nothing and is good only while the master rows behind it live. The id is
// expected to exist: there is no not-found answer here, unlike the FirstOrDefault lookups further
// down.
const Master::Card& MasterCard(const DB::DatabaseHandle& connection, Domain::Card::CardId id) {
    return *Seq::First(*Component::CardExt::FetchCards(connection),
                       [&](const auto& card) { return card->CardId == id.Value(); });
}

const Master::Item& MasterItem(const DB::DatabaseHandle& connection, std::int32_t itemId) {
    return *Seq::First(*Component::ItemEx::FetchItems(connection),
                       [&](const auto& item) { return item->ItemId == itemId; });
}

// Every master item of the list's group in master order, with the summed quantity of its rows
// (0 without any); rows of other items are dropped.
std::vector<Impl::Item> HeldItems(const ItemListGetResponse& reply, const DB::DatabaseHandle& connection) {
    // A missing list is an error, but an empty one is not: it gives every item of the group with
    // quantity 0.
    if (!reply.Items) {
        throw Platform::InvalidOperationException("the item list has no items");
    }
    // Summed in 64 bits: a total past the 32-bit range is an overflow, not a wrapped count.
    std::unordered_map<std::int32_t, std::int64_t> held;
    for (const auto& row : *reply.Items) {
        // An item not seen before starts at 0, so several rows of one item add up: item 5 with 3
        // and again with 4 is held 7 times.
        held[row.ItemId] += row.Quantity;
    }
    std::vector<Impl::Item> items;
    const std::int32_t groupId = Domain::Item::ItemGroup::Value(LIST_GROUP);
    for (const auto& master : *Component::ItemEx::FetchItems(connection)) {
        if (!InGroup(*master, groupId)) {
            continue;
        }
        const auto found = held.find(master->ItemId);
        const std::int64_t quantity = found == held.end() ? 0 : found->second;
        // Checked before the cast below, which would otherwise change the number. Two rows of
        // 2,000,000,000 sum to 4,000,000,000, above the limit of 2,147,483,647, so the whole
        // conversion throws and no partial list is returned. Items outside the group were skipped
        // earlier and cannot cause this.
        if (quantity > std::numeric_limits<std::int32_t>::max() ||
            quantity < std::numeric_limits<std::int32_t>::min()) {
            throw Platform::OverflowException("item " + std::to_string(master->ItemId) +
                                              " is held too often");
        }
        items.push_back(Master::ItemExt::Convert(*master, static_cast<std::int32_t>(quantity)));
    }
    return items;
}

}  // namespace

Platform::Task<IResult<PossessionItem::RefreshResult>> Impl::Refresh() {
    auto reading = ServerCall::GetWithMaster<ItemListGetResponse>(
        m_httpClient,
        Networking::API::EndPoint::Item::ListByGroupId(
            std::to_string(Domain::Item::ItemGroup::Value(LIST_GROUP))),
        HeldItems);
    auto read = co_await reading;
    // Returning here leaves the cache as it was, since Store has not been called yet.
    if (const auto* failure = read.AsFailure()) {
        co_return Result::Failure<PossessionItem::RefreshResult>(*failure);
    }
    std::vector<Item> items = read.AsSuccess()->Result();

    auto storing = m_cache.Store(std::move(items));
    const auto stored = co_await storing;
    if (const auto* failure = stored.AsFailure()) {
        co_return Result::Failure<PossessionItem::RefreshResult>(*failure);
    }
    // Built from what the cache answers, not from the list handed to it, so callers see the items
    // as Store reports them.
    co_return Result::Success(Holding<PossessionItem::RefreshResult>(stored.AsSuccess()->Result().Items()));
}

Platform::Task<IResult<PossessionItem::FetchAllResult>> Impl::FetchAll() {
    auto refreshing = Refresh();
    const auto refreshed = co_await refreshing;
    if (const auto* failure = refreshed.AsFailure()) {
        co_return Result::Failure<PossessionItem::FetchAllResult>(*failure);
    }
    co_return Result::Success(
        Holding<PossessionItem::FetchAllResult>(refreshed.AsSuccess()->Result().Items()));
}

// Searches the refreshed list, which also contains items with quantity 0: a success does not mean
// that the player has any. An id outside the list's group is not found and gives Unexpected.
Platform::Task<IResult<Impl::Item>> Impl::FindById(Domain::Item::ItemId id) {
    auto refreshing = Refresh();
    const auto refreshed = co_await refreshing;
    if (const auto* failure = refreshed.AsFailure()) {
        co_return Result::Failure<Item>(*failure);
    }
    for (const auto& item : refreshed.AsSuccess()->Result().Items()) {
        if (item->Id() == id) {
            co_return Result::Success(item);
        }
    }
    co_return Result::Unexpected<Item>();
}

Platform::Task<IResult<PossessionItem::FindByGroupResult>> Impl::FindByGroup(
    Domain::Item::ItemGroup::IType group) {
    auto refreshing = Refresh();
    const auto refreshed = co_await refreshing;
    if (const auto* failure = refreshed.AsFailure()) {
        co_return Result::Failure<PossessionItem::FindByGroupResult>(*failure);
    }
    // An item can belong to several groups, so its types are searched for this one. No match is
    // still a success, with an empty list.
    std::vector<Item> members;
    for (const auto& item : refreshed.AsSuccess()->Result().Items()) {
        if (item->Types().ContainsKey(group)) {
            members.push_back(item);
        }
    }
    co_return Result::Success(Holding<PossessionItem::FindByGroupResult>(std::move(members)));
}

Platform::Task<IResult<Impl::Item>> Impl::FetchRequiresLimitBreakByCard(
    Domain::Card::CardId id, Domain::MyCard::LimitBreakState limitBreak) {
    auto connecting = DB::DBConnection::InstanceAsync();
    const auto connection = co_await connecting;
    const Master::Card& card = MasterCard(connection, id);
    const std::int32_t step = Master::LimitBreakExt::ConvertToInt(limitBreak);
    const auto row = Seq::FirstOrDefault(
        card.CardLimitBreak, [&](const auto& each) { return each->LimitBreak == step; }, nullptr);
    // A step without a row is an Unexpected result here, while the awakening lookup below answers
    // a missing row with a success and an empty item.
    if (!row) {
        co_return Result::Unexpected<Item>();
    }
    // Converted first for its descriptive values only, then rebuilt with the row's quantity. A row
    // asking for 3 of an item gives that item with quantity 3, whatever the player holds.
    const auto material = Master::ItemExt::Convert(MasterItem(connection, row->ItemId));
    co_return Result::Success(PossessionItem::ItemFactory::Create(
        material->Id(), material->Types(), material->Name(), material->Description(), material->UseEffect(),
        material->EffectValue(), PossessionItem::Quantity(row->Quantity), material->ResourceCode()));
}

Platform::Task<IResult<Impl::Item>> Impl::FindRequiresAwakeningByCard(
    Domain::Card::CardId id, Domain::MyCard::Awakening::IType awakening) {
    auto connecting = DB::DBConnection::InstanceAsync();
    const auto connection = co_await connecting;
    const Master::Card& card = MasterCard(connection, id);
    const std::int32_t stage = Domain::MyCard::Awakening::Value(awakening);
    const auto row = Seq::FirstOrDefault(
        card.CardAwakening, [&](const auto& each) { return each->Awakening == stage; }, nullptr);
    const std::int32_t itemId = row ? row->ItemId : 0;
    // A card at the last stage awakens no further, whatever the row asks.
    const std::int32_t quantity = row && awakening != Domain::MyCard::Awakening::Third ? row->Quantity : 0;
    // Without a row both values are 0 and the answer is a success with an empty item, which
    // callers must test for. A row for 5 of item 12 gives item 12 with quantity 5; at the Third
    // stage the same row gives item 12 with quantity 0, so the material can still be named.
    if (itemId == 0 && quantity == 0) {
        co_return Result::Success(Item());
    }
    co_return Result::Success(Master::ItemExt::Convert(MasterItem(connection, itemId), quantity));
}

Platform::Task<IResult<PossessionItem::FetchPresentItemResult>> Impl::FetchPresentItem() {
    co_return Result::Success(PossessionItem::FetchPresentItemResult());
}

Platform::Task<IResult<Impl::Item>> Impl::Save(Item item) {
    // Passed without a move because the same item is returned below once the cache has accepted
    // it.
    auto appending = m_cache.Append(item);
    const auto appended = co_await appending;
    if (const auto* failure = appended.AsFailure()) {
        co_return Result::Failure<Item>(*failure);
    }
    co_return Result::Success(std::move(item));
}

// Hands back the cache's own answer, success or failure, whereas Save returns the item it was
// given.
Platform::Task<IResult<Impl::Item>> Impl::Update(Item item) {
    auto updating = m_cache.Update(std::move(item));
    co_return co_await updating;
}

// Built through a local static like the player's repository; the client and the cache are held by
// reference and must outlive it.
Domain::PossessionItem::IRepository& PossessionItemRepository::Instance() {
    static LazyInstance<Domain::PossessionItem::IRepository> instance("PossessionItemRepository", [] {
        return std::make_shared<Impl>(Networking::VRDAServerHttpClientWithAuth::Instance(),
                                      Cache::PossessionItemCache::Instance());
    });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository
