/*
 * Declares the asynchronous operations on cached possessed items. Apart from IsStored, which
 * answers directly, they return a task whose result has to be awaited and then checked for
 * success.
 */
#pragma once

#include <memory>
#include <vector>

#include "domain/item/ItemGroup.h"
#include "domain/item/ItemId.h"
#include "domain/possessionitem/Results.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::PossessionItem {

// The memory cache behind the possessed-item repository.
class ICache {
public:
    virtual ~ICache() = default;

    virtual bool IsStored() const = 0;
    // The list is taken by value, so a caller that no longer needs its own can move it in.
    virtual Platform::Task<System::IResult<CStoreResult>> Store(
        std::vector<std::shared_ptr<const IItem>> items) = 0;
    virtual Platform::Task<System::IResult<CAppendResult>> Append(std::shared_ptr<const IItem> item) = 0;
    virtual Platform::Task<System::IResult<CFetchAllResult>> FetchAll() = 0;
    virtual Platform::Task<System::IResult<CFindByGroupResult>> FindByGroup(Item::ItemGroup::IType group) = 0;
    virtual Platform::Task<System::IResult<std::shared_ptr<const IItem>>> FindById(Item::ItemId id) = 0;
    // Yields an item on success, where Append yields a result type of its own.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IItem>>> Update(
        std::shared_ptr<const IItem> item) = 0;
};

}  // namespace VRDA::Domain::PossessionItem
