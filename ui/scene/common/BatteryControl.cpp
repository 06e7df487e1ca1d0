/*
 * Drives a header panel that slides and fades in and out and shows the time and a battery level.
 * Show and Hide run the same frame motion in opposite directions between the origin and the hidden
 * position, over the shared header and footer time. The object is switched on before the motion in
 * and off after the motion out.
 */
#include "ui/scene/common/BatteryControl.h"

#include <array>

#include "domain/system/Datetime.h"
#include "platform/core/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/scene/common/FrameMotion.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/shell/defines/GameConfig.h"

namespace VRDA::UI::Scene::Common {

// The hidden position lies one base screen width away along x; being a const member, it has to be
// set in the initializer list.
BatteryControl::BatteryControl()
    : HIDE_STATE_BATTERY_ROOT_OBJECT_POSITION(Defines::GameConfig::BASE_SIZE.x, 0, 0) {}

// Starts switched off and transparent, which matches the alpha of 0 that Show fades from.
void BatteryControl::Awake() {
    if (m_parts.mainObject != nullptr)
        m_parts.mainObject->SetActive(false);
    if (m_parts.canvasGroup != nullptr)
        m_parts.canvasGroup->SetAlpha(0);
}

void BatteryControl::Update() {
    if (m_parts.nowTimeText != nullptr)
        m_parts.nowTimeText->SetText(
            Platform::Text::Format::ToString(Domain::System::Datetime::Now(), "HH:mm"));
}

void BatteryControl::SetBattery(std::int32_t level) {
    // The comparison is strict and runs from the fullest bar down. At 45 the tests against 80 and
    // 60 fail and those against 30 and 10 pass, so the last two bars light; at exactly 80 three
    // do, and at 10 none.
    constexpr std::array<std::int32_t, 4> ABOVE{80, 60, 30, 10};
    for (std::size_t i = 0; i < ABOVE.size() && i < m_parts.batteryBarList.size(); ++i) {
        if (m_parts.batteryBarList[i] != nullptr)
            m_parts.batteryBarList[i]->SetActive(level > ABOVE[i]);
    }
}

Platform::Task<void> BatteryControl::Show() {
    GetGameObject().SetActive(true);
    return RunFrameMotion(*this,
                          {.transform = m_parts.mainObject ? &m_parts.mainObject->GetTransform() : nullptr,
                           .basePos = HIDE_STATE_BATTERY_ROOT_OBJECT_POSITION,
                           .targetPos = Platform::Engine::Vector3::Zero(),
                           .canvasGroup = m_parts.canvasGroup,
                           .fromAlpha = 0,
                           .toAlpha = 1,
                           .time = HeaderFooterController::HEADER_FOOTER_MOVE_TIME});
}

namespace {

// The control is held by reference across the wait, so it must outlive the task; the motion is a
// copy. Switching the object off before the wait ends would cut the slide short.
Platform::Engine::OwnedTask<void> HideThenDeactivate(BatteryControl& control, FrameMotion motion) {
    Platform::Task<void> move = RunFrameMotion(control, motion);
    co_await move;
    control.GetGameObject().SetActive(false);
}

}  // namespace

Platform::Task<void> BatteryControl::Hide() {
    Platform::Engine::Transform* transform =
        m_parts.mainObject ? &m_parts.mainObject->GetTransform() : nullptr;
    // Puts the panel at its shown position first, so the slide out starts there wherever the panel
    // was.
    if (transform != nullptr)
        transform->SetLocalPosition(Platform::Engine::Vector3::Zero());
    return HideThenDeactivate(*this, {.transform = transform,
                                      .basePos = Platform::Engine::Vector3::Zero(),
                                      .targetPos = HIDE_STATE_BATTERY_ROOT_OBJECT_POSITION,
                                      .canvasGroup = m_parts.canvasGroup,
                                      .fromAlpha = 1,
                                      .toAlpha = 0,
                                      .time = HeaderFooterController::HEADER_FOOTER_MOVE_TIME});
}

}  // namespace VRDA::UI::Scene::Common
