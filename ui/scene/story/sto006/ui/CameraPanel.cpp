/*
 * Switches the render hooks of the cameras on and off and chooses the material each effect draws
 * with. Init has to run before the mist frame or the sepia screen is used, because it builds the
 * mist frame copy and gives the screen hook its material. Later calls only pick a material for the
 * character hook or flip switches, and a hook that is null is skipped.
 */
#include "ui/scene/story/sto006/ui/CameraPanel.h"

#include "platform/ui/Screen.h"
#include "ui/scene/story/sto006/ui/CameraEffectRender.h"
#include "ui/scene/story/sto006/ui/StageRatio.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

using CameraEffect = Data::StoryConstant::NovelConst::CameraEffect;

namespace {

void Switch(CameraEffectRender* render, bool on) {
    if (render != nullptr) {
        render->SetEnabled(on);
    }
}

}  // namespace

// The larger ratio is divided by the smaller, so neither result drops below 1 and at least one is
// exactly 1. A screen twice as wide in proportion as the reference gives {2, 1}, one half as wide
// gives {1, 2}.
std::pair<float, float> CameraPanel::MistFrameRatios(int width, int height) {
    const float a0 = StageRatio::REFERENCE_RATIO;
    const float a = StageRatio::RatioOf(width, height);
    return {a0 < a ? a / a0 : 1.0f, a < a0 ? a0 / a : 1.0f};
}

void CameraPanel::Init() {
    DisabledCameraRender();
    if (m_parts.screenCameraRender != nullptr) {
        m_parts.screenCameraRender->SetMaterial(m_parts.sepiaMaterial);
        m_parts.screenCameraRender->Disable();
    }
    // The ratios are written to a copy, which leaves the shared mist frame material unchanged;
    // without a source an empty material takes them.
    auto copy = m_parts.mistFrameMaterial
                    ? std::make_shared<Platform::UI::Material>(*m_parts.mistFrameMaterial)
                    : std::make_shared<Platform::UI::Material>();
    const auto [ratioWidth, ratioHeight] =
        MistFrameRatios(Platform::UI::Screen::Width(), Platform::UI::Screen::Height());
    copy->SetFloat(RATIO_WIDTH, ratioWidth);
    copy->SetFloat(RATIO_HEIGHT, ratioHeight);
    m_displayMistFrameMaterial = std::move(copy);
}

void CameraPanel::ReflectMaterial(CameraEffect cameraEffectType) {
    CameraEffectRender* render = m_parts.characterCameraRender;
    if (render == nullptr) {
        return;
    }
    switch (cameraEffectType) {
        case CameraEffect::Sepia:
            render->SetMaterial(m_parts.sepiaMaterial);
            break;
        case CameraEffect::Blur:
            render->SetMaterial(m_parts.blurMaterial);
            break;
        case CameraEffect::MistFrame:
            render->SetMaterial(m_displayMistFrameMaterial);
            break;
        default:
            // Returning here skips Enable, so an effect already showing stays on with its
            // material.
            return;
    }
    render->Enable();
}

void CameraPanel::DisabledCameraRender() {
    Switch(m_parts.backCameraRender, false);
    Switch(m_parts.characterCameraRender, false);
    Switch(m_parts.effectCameraRender, false);
    Switch(m_parts.mainCameraRender, false);
}

void CameraPanel::EnabledScreenRender() {
    Switch(m_parts.screenCameraRender, true);
}

void CameraPanel::DisabledScreenRender() {
    Switch(m_parts.screenCameraRender, false);
}

bool CameraPanel::IsScreenRender() const {
    return m_parts.screenCameraRender != nullptr && m_parts.screenCameraRender->Enabled();
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
