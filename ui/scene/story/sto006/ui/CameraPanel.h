#pragma once

#include <memory>
#include <utility>

#include "platform/ui/Material.h"
#include "ui/scene/story/sto006/data/StoryConstant.h"
#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

class CameraEffectRender;

// The hooks on the novel screen's five cameras (back, character, screen, effect, main): the
// script's camera effect goes over the character camera's picture, and the full-screen text mode
// draws the screen camera's picture in sepia.
class CameraPanel final : public NovelUiPanelBase {
public:
    static constexpr const char* RATIO_WIDTH = "_RatioWidth";
    static constexpr const char* RATIO_HEIGHT = "_RatioHeight";

    struct Parts {
        CameraEffectRender* backCameraRender = nullptr;
        CameraEffectRender* characterCameraRender = nullptr;
        CameraEffectRender* screenCameraRender = nullptr;
        CameraEffectRender* effectCameraRender = nullptr;
        CameraEffectRender* mainCameraRender = nullptr;
        std::shared_ptr<const Platform::UI::Material> sepiaMaterial;
        std::shared_ptr<const Platform::UI::Material> blurMaterial;
        std::shared_ptr<const Platform::UI::Material> mistFrameMaterial;
    };

    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const noexcept { return m_parts; }

    // Every hook off but the screen one, which takes the sepia and is switched off too; the mist
    // frame's copy gets the ratios of this screen.
    void Init() override;
    // Sepia, blur or the mist frame on the character camera, switched on; any other value nothing.
    void ReflectMaterial(Data::StoryConstant::NovelConst::CameraEffect cameraEffectType);
    // Switches off the back, character, effect and main hooks; the screen hook stays as it is.
    void DisabledCameraRender();
    void EnabledScreenRender();
    void DisabledScreenRender();
    bool IsScreenRender() const;

    const std::shared_ptr<const Platform::UI::Material>& DisplayMistFrameMaterial() const noexcept {
        return m_displayMistFrameMaterial;
    }
    // The mist frame's "_RatioWidth" and "_RatioHeight" for a screen of that size in pixels.
    static std::pair<float, float> MistFrameRatios(int width, int height);

private:
    Parts m_parts;
    std::shared_ptr<const Platform::UI::Material> m_displayMistFrameMaterial;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
