/*
 * Holds shared pointers to immutable sort and filter settings, a pair for the list mode and a pair
 * for the sell mode, behind a single flag. Each save replaces one slot and raises the flag, and
 * Clear empties the slots and lowers it. The flag covers the cache as a whole, so a reader that
 * finds it set still has to test the pointer it wants.
 */
#pragma once

#include <memory>
#include <utility>

namespace VRDA::UI::Scene::Common {
class CardSortData;
class CardFilterData;
}  // namespace VRDA::UI::Scene::Common

namespace VRDA::UI::Cache {

// The card list's sort and filter of its two modes, kept until the process ends. The settings
// belong to the card list screen; the cache only holds them.
class CardListCache final {
public:
    using SortData = std::shared_ptr<const Scene::Common::CardSortData>;
    using FilterData = std::shared_ptr<const Scene::Common::CardFilterData>;

    const SortData& CardListSrotData() const noexcept { return m_cardListSrotData; }
    const SortData& CardSellSortData() const noexcept { return m_cardSellSortData; }
    const FilterData& CardListFilterData() const noexcept { return m_cardListFilterData; }
    const FilterData& CardSellFilterData() const noexcept { return m_cardSellFilterData; }
    // After SaveCardSellSortData alone this is true while the other three pointers are still null.
    bool ExistsCache() const noexcept { return m_existsCache; }

    void SaveCardListSortData(SortData sortData) {
        m_cardListSrotData = std::move(sortData);
        m_existsCache = true;
    }
    void SaveCardSellSortData(SortData sortData) {
        m_cardSellSortData = std::move(sortData);
        m_existsCache = true;
    }
    void SaveCardListFilterData(FilterData filterData) {
        m_cardListFilterData = std::move(filterData);
        m_existsCache = true;
    }
    void SaveCardSellFilterData(FilterData filterData) {
        m_cardSellFilterData = std::move(filterData);
        m_existsCache = true;
    }
    // Gives up this cache's references only; settings that another holder still shares stay alive.
    void Clear() noexcept {
        m_cardListSrotData.reset();
        m_cardSellSortData.reset();
        m_cardListFilterData.reset();
        m_cardSellFilterData.reset();
        m_existsCache = false;
    }

private:
    SortData m_cardListSrotData;
    SortData m_cardSellSortData;
    FilterData m_cardListFilterData;
    FilterData m_cardSellFilterData;
    bool m_existsCache = false;
};

}  // namespace VRDA::UI::Cache
