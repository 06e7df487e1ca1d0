#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/training/TrainingData.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "ui/common/component/scroll/IRecyclableScrollItem.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Button;
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Training::TRA001::UI {

// One course row of the training list. The list's recycling scroll binds it to a course through the
// refresh hook its panel gives it; the row only shows the course and reports its taps.
class TrainingButton final : public Platform::Engine::Component,
                             public ::VRDA::UI::Component::Scroll::IRecyclableScrollItem {
public:
    using Sprite = std::shared_ptr<Platform::Assets::Sprite>;
    using Callback = std::function<Platform::Task<void>()>;
    using RefreshHook = std::function<void(std::int32_t)>;

    struct Parts {
        Platform::UI::Text* teamText = nullptr;
        Platform::UI::Text* tpText = nullptr;
        Platform::UI::Image* bgImage = nullptr;
        Sprite easy;
        Sprite normal;
        Sprite hard;
        Sprite expart;
        Platform::Engine::GameObject* suspensionImage = nullptr;
        Platform::Engine::GameObject* newImage = nullptr;
        Platform::Engine::GameObject* clearImage = nullptr;
        Platform::Engine::GameObject* lock = nullptr;
        Platform::UI::Button* button = nullptr;
    };

    explicit TrainingButton(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init(const Infrastructure::Data::Training::TrainingData& training);
    void RegisterClickButtonCallback(Callback callback) { m_OnClickButtonCallback = std::move(callback); }
    void SetRefreshHook(RefreshHook hook) { m_refreshHook = std::move(hook); }
    // Bound to the row's button.
    Platform::Task<void> OnClickButton();

    void UpdateItem(std::int32_t index) override;
    // The panel keeps the shown courses; the row reads them through its hook.
    void SetDataList(const ::VRDA::UI::Component::Scroll::DataListPtr&) override {}

private:
    Parts m_parts;
    Callback m_OnClickButtonCallback;
    RefreshHook m_refreshHook;
};

}  // namespace VRDA::UI::Scene::Training::TRA001::UI
