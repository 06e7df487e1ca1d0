/*
 * Keeps held items in an insertion-ordered map, with a flag that gates the reads. Store replaces
 * the content and raises the flag at the end, while Append and Update put one item in and leave
 * the flag alone. The reads answer unexpected until a Store has completed, and again after
 * Dispose.
 */
#include "infrastructure/repository/cache/PossessionItemCache.h"

#include <utility>

#include "domain/item/Item.h"
#include "domain/system/Result.h"
#include "infrastructure/repository/LazyInstance.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Repository::Cache {
namespace {

using Domain::System::IResult;
using Domain::System::Result;
namespace PossessionItem = Domain::PossessionItem;
using Impl = PossessionItemCache::PossessionItemCacheImpl;

// Hands back the same reference so that the check and the Id call fit in one expression. The
// callers are coroutines, so the throw faults their task.
const Impl::Item& RequireItem(const Impl::Item& item) {
    if (!item) {
        throw Platform::ArgumentNullException("item");
    }
    return item;
}

template <class Record>
IResult<Record> Holding(std::vector<Impl::Item> items) {
    Record record;
    record.SetItems(std::move(items));
    return Result::Success(std::move(record));
}

}  // namespace

Platform::Task<IResult<PossessionItem::CStoreResult>> Impl::Store(std::vector<Item> items) {
    m_isStored = false;
    m_cache.Clear();
    for (auto& item : items) {
        // The id must be read before the item is moved into the map on the next line.
        const auto id = RequireItem(item)->Id();
        m_cache.Add(id, std::move(item));
    }
    m_isStored = true;
    co_return Holding<PossessionItem::CStoreResult>(Values());
}

Platform::Task<IResult<PossessionItem::CAppendResult>> Impl::Append(Item item) {
    const auto id = RequireItem(item)->Id();
    // The answer lists the whole map even when nothing is stored, yet FetchAll would still refuse,
    // and a later Store drops the item.
    m_cache.Set(id, std::move(item));
    co_return Holding<PossessionItem::CAppendResult>(Values());
}

Platform::Task<IResult<PossessionItem::CFetchAllResult>> Impl::FetchAll() {
    if (!m_isStored) {
        co_return Result::Unexpected<PossessionItem::CFetchAllResult>();
    }
    co_return Holding<PossessionItem::CFetchAllResult>(Values());
}

Platform::Task<IResult<PossessionItem::CFindByGroupResult>> Impl::FindByGroup(
    Domain::Item::ItemGroup::IType group) {
    if (!m_isStored) {
        co_return Result::Unexpected<PossessionItem::CFindByGroupResult>();
    }
    // A stored list with no item in the group is a success with an empty list; unexpected is kept
    // for a list that is not stored.
    std::vector<Item> members;
    for (const auto& [id, item] : m_cache) {
        if (Domain::Item::Item::HasBelong(*item, group)) {
            members.push_back(item);
        }
    }
    co_return Holding<PossessionItem::CFindByGroupResult>(std::move(members));
}

Platform::Task<IResult<Impl::Item>> Impl::FindById(Domain::Item::ItemId id) {
    const Item* held = m_isStored ? m_cache.Find(id) : nullptr;
    if (held == nullptr) {
        co_return Result::Unexpected<Item>();
    }
    co_return Result::Success(*held);
}

Platform::Task<IResult<Impl::Item>> Impl::Update(Item item) {
    const auto id = RequireItem(item)->Id();
    m_cache.Set(id, std::move(item));
    // The parameter was moved from above, so the answer is read back from the map.
    co_return Result::Success(m_cache.At(id));
}

void Impl::Dispose() {
    m_isStored = false;
    m_cache.Clear();
}

Impl& PossessionItemCache::Instance() {
    static LazyInstance<Impl> instance("PossessionItemCache", [] { return std::make_shared<Impl>(); });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository::Cache
