#pragma once

#include <functional>
#include <memory>

#include "infrastructure/data/training/ResultFighterData.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::UI {
class Image;
}

namespace VRDA::UI::Scene::Training::TRA003::UI {

class ResultIntimacy;
class ResultRank;

// One team slot of the result: the fighter's picture, rank widget and friendship gain.
class ResultFighter : public Platform::Engine::Component {
public:
    static constexpr float CLOSENESS_WAIT_DURATION = 1.0f;

    struct Parts {
        ResultRank* gauge = nullptr;
        ResultIntimacy* intimacy = nullptr;
        Platform::UI::Image* image = nullptr;
    };
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    // A fighter whose picture did not load keeps an empty picture.
    void Init(const Infrastructure::Data::Training::ResultFighterData& data,
              std::shared_ptr<Platform::Assets::Sprite> image);
    void RegisterRankUpCallback(std::function<void()> action);
    Platform::Engine::OwnedTask<void> PlayGaugeAnimation();
    Platform::Engine::OwnedTask<void> ShowIntimacy();

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Training::TRA003::UI
