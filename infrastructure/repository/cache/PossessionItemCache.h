#pragma once

#include <memory>
#include <vector>

#include "domain/item/ItemGroup.h"
#include "domain/item/ItemId.h"
#include "domain/possessionitem/ICache.h"
#include "domain/possessionitem/IItem.h"
#include "infrastructure/repository/cache/IDisposable.h"
#include "platform/core/OrderedMap.h"

namespace VRDA::Infrastructure::Repository::Cache {

// The items the player holds, as the last item-list read left them, plus what the owned-card
// repository's limit break changed since. One instance is shared by both repositories.
class PossessionItemCache {
public:
    PossessionItemCache() = delete;

    // Every body runs at once on the caller's thread and answers a completed task: callers await
    // each operation before the next, so nothing here needs a lock.
    class PossessionItemCacheImpl final : public Domain::PossessionItem::ICache, public IDisposable {
    public:
        using Item = std::shared_ptr<const Domain::PossessionItem::IItem>;

        bool IsStored() const override { return m_isStored; }
        // Replaces the whole content. A second item with an id already added faults the task and
        // leaves the cache not stored, holding what was added before it.
        Platform::Task<Domain::System::IResult<Domain::PossessionItem::CStoreResult>> Store(
            std::vector<Item> items) override;
        // Puts the item under its id (replacing in place, else at the end); stored or not.
        Platform::Task<Domain::System::IResult<Domain::PossessionItem::CAppendResult>> Append(
            Item item) override;
        Platform::Task<Domain::System::IResult<Domain::PossessionItem::CFetchAllResult>> FetchAll() override;
        Platform::Task<Domain::System::IResult<Domain::PossessionItem::CFindByGroupResult>> FindByGroup(
            Domain::Item::ItemGroup::IType group) override;
        Platform::Task<Domain::System::IResult<Item>> FindById(Domain::Item::ItemId id) override;
        // As Append, answering the item now under that id.
        Platform::Task<Domain::System::IResult<Item>> Update(Item item) override;

        // Empties the cache and makes it not stored.
        void Dispose() override;

    private:
        std::vector<Item> Values() const { return m_cache.Values(); }

        Platform::OrderedMap<Domain::Item::ItemId, Item> m_cache;
        bool m_isStored = false;
    };

    // The process's one cache, made on first use.
    static PossessionItemCacheImpl& Instance();
};

}  // namespace VRDA::Infrastructure::Repository::Cache
