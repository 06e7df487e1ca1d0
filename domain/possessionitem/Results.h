#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/possessionitem/IItem.h"

namespace VRDA::Domain::PossessionItem {

// What the possessed-item repository and its cache (the C names) answer: records created empty
// and filled through their setters.
class ItemsRecord {
public:
    const std::vector<std::shared_ptr<const IItem>>& Items() const noexcept { return m_items; }
    void SetItems(std::vector<std::shared_ptr<const IItem>> items) { m_items = std::move(items); }

private:
    std::vector<std::shared_ptr<const IItem>> m_items;
};

class FetchAllResult final : public ItemsRecord {};
class FindByGroupResult final : public ItemsRecord {};
class FetchPresentItemResult final : public ItemsRecord {};
class RefreshResult final : public ItemsRecord {};
class CStoreResult final : public ItemsRecord {};
class CAppendResult final : public ItemsRecord {};
class CFetchAllResult final : public ItemsRecord {};
class CFindByGroupResult final : public ItemsRecord {};

}  // namespace VRDA::Domain::PossessionItem
