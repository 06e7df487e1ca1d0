/*
 * Declares a ranking row that looks up no data itself: its widgets come in through Parts and its
 * values through Setup. The scroll calls UpdateItem with an index, and the hook turns that index
 * into values, so the hook has to be set before the first UpdateItem for the row to be filled.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "ui/common/component/scroll/IRecyclableScrollItem.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Event::EVE001::UI {

// One row of the ranking list. The dialog's recycling scroll binds it through the dialog's hook.
class RankingListUiController final : public Platform::Engine::Component,
                                      public ::VRDA::UI::Component::Scroll::IRecyclableScrollItem {
public:
    using Sprite = std::shared_ptr<Platform::Assets::Sprite>;
    using RefreshHook = std::function<void(std::int32_t, RankingListUiController&)>;

    // Raw pointers that the row does not delete. Each may stay null, and Setup then leaves that
    // part out.
    struct Parts {
        Platform::UI::Image* cardIcon = nullptr;
        Platform::UI::Text* playerName = nullptr;
        Platform::UI::Text* rank = nullptr;
        Platform::UI::Text* ranking = nullptr;
        Platform::UI::Text* point = nullptr;
        Platform::UI::Image* crown = nullptr;
        Platform::Engine::GameObject* frame = nullptr;
    };

    explicit RankingListUiController(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void Setup(Sprite cardIcon, const std::string& playerName, std::int32_t rank, std::int32_t ranking,
               std::int32_t point, Sprite crown, bool isMyRanking);
    void SetRefreshHook(RefreshHook hook) { m_refreshHook = std::move(hook); }

    void UpdateItem(std::int32_t index) override;
    // Does nothing with the scroll's list, because the hook finds the values by index.
    void SetDataList(const ::VRDA::UI::Component::Scroll::DataListPtr&) override {}

private:
    Parts m_parts;
    RefreshHook m_refreshHook;
};

}  // namespace VRDA::UI::Scene::Event::EVE001::UI
