#pragma once

#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/engine/Math.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace Platform::UI {
class CanvasGroup;
class Image;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Story::STO006::UI {

// A key-item picture slid in from the right edge to just above the centre, in front of or behind
// the camera layer; the text rows read whether one is up.
class KeyItemPanel final : public NovelUiPanelBase {
public:
    static constexpr float DISTANCE_FROM_CENTER_TO_SCREEN_EDGE = 960.0f;
    static constexpr float DEFAULT_GROUP_ALPHA = 1.0f;
    static constexpr Platform::Engine::Vector3 KEYITEM_CENTER_POSITION{0, 72, 0};

    struct Parts {
        Platform::UI::Image* keyItemImage = nullptr;
        Platform::UI::CanvasGroup* alphaGroup = nullptr;
    };

    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    // The picture hidden, not shown, the panel hidden.
    void Init() override;

    bool IsShowKeyItem() const noexcept { return m_isShowKeyItem; }
    void SetIsShowKeyItem(bool value) noexcept { m_isShowKeyItem = value; }
    const std::string& NowKeyItemId() const noexcept { return m_nowKeyItemId; }

    // False, and nothing changed, when the picture cannot be had.
    Platform::Task<bool> SetKeyItemImageSprite(std::string keyItemId);
    // Each ends at once in its end state on a cancelled token.
    Platform::Engine::OwnedTask<void> SlideIn(float time, Platform::CancellationToken token);
    Platform::Engine::OwnedTask<void> SlideOut(float time, Platform::CancellationToken token);
    Platform::Engine::OwnedTask<void> FadeOut(float time, Platform::CancellationToken token);

private:
    float EdgeX() const;
    Platform::Engine::OwnedTask<void> Move(Platform::Engine::Vector3 from, Platform::Engine::Vector3 to,
                                           float time, Platform::CancellationToken token);
    void SetGroupAlpha(float alpha);

    Parts m_parts;
    bool m_isShowKeyItem = false;
    std::string m_nowKeyItemId;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
