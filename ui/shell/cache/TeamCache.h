#pragma once

#include <memory>
#include <utility>

namespace VRDA::UI::Scene::Common {
class CardSortData;
class CardFilterData;
}  // namespace VRDA::UI::Scene::Common

namespace VRDA::UI::Cache {

// The favourite card select dialog's sort and filter, kept until the process ends.
class TeamCache final {
public:
    using SortData = std::shared_ptr<const Scene::Common::CardSortData>;
    using FilterData = std::shared_ptr<const Scene::Common::CardFilterData>;

    const SortData& FavoriteSortData() const noexcept { return m_favoriteSortData; }
    const FilterData& FavoriteFilterData() const noexcept { return m_favoriteFilterData; }
    bool ExistsCache() const noexcept { return m_existsCache; }
    // Whether the filter is one the player confirmed, rather than the default made from the cards.
    bool IsFavoriteFilterChosen() const noexcept { return m_isFavoriteFilterChosen; }
    void SetFavoriteFilterChosen(bool chosen) noexcept { m_isFavoriteFilterChosen = chosen; }

    void SaveFavoriteSortData(SortData sortData) {
        m_favoriteSortData = std::move(sortData);
        m_existsCache = true;
    }
    void SaveFavoriteFilterData(FilterData filterData) {
        m_favoriteFilterData = std::move(filterData);
        m_existsCache = true;
    }
    void Clear() noexcept {
        m_favoriteSortData.reset();
        m_favoriteFilterData.reset();
        m_existsCache = false;
        m_isFavoriteFilterChosen = false;
    }

private:
    SortData m_favoriteSortData;
    FilterData m_favoriteFilterData;
    bool m_existsCache = false;
    bool m_isFavoriteFilterChosen = false;
};

}  // namespace VRDA::UI::Cache
