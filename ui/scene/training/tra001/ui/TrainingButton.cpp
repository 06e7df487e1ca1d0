/*
 * Fills one training row from its course and forwards taps and index updates to callbacks the row
 * holds. Parts are checked for null before use, so a row may lack some of them. Init sets every
 * marker either on or off, so filling the row again leaves no marker of the previous course.
 */
#include "ui/scene/training/tra001/ui/TrainingButton.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/utility/StringUtility.h"

namespace VRDA::UI::Scene::Training::TRA001::UI {

namespace {

using Difficulty = Infrastructure::Data::Training::TrainingData::Difficulty;
using ClearState = Infrastructure::Data::Training::TrainingData::ClearState;

void Show(Platform::Engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

}  // namespace

void TrainingButton::Init(const Infrastructure::Data::Training::TrainingData& training) {
    Sprite background;
    switch (training.DifficultyType()) {
        case Difficulty::Easy:
            background = m_parts.easy;
            break;
        case Difficulty::Normal:
            background = m_parts.normal;
            break;
        case Difficulty::Hard:
            background = m_parts.hard;
            break;
        case Difficulty::Expart:
            background = m_parts.expart;
            break;
        default:
            // No difficulty: the row keeps the picture it had.
            break;
    }
    // An unset picture counts like a missing difficulty: the image is not touched.
    if (background && m_parts.bgImage != nullptr) {
        m_parts.bgImage->SetSprite(std::move(background));
    }
    if (m_parts.teamText != nullptr) {
        m_parts.teamText->SetText(training.TeamName());
        // A suspended course hides its team name and shows the suspension mark instead.
        m_parts.teamText->GetGameObject().SetActive(!training.IsSuspend());
    }
    if (m_parts.tpText != nullptr) {
        m_parts.tpText->SetText(
            ::VRDA::UI::Utility::StringUtility::ConvertNumToCommaSeparatedNum(training.RequireTp()));
    }
    // New and cleared test the same state, so at most one shows, and any other state hides both.
    // Suspension and lock are decided independently.
    Show(m_parts.newImage, training.State() == ClearState::New);
    Show(m_parts.clearImage, training.State() == ClearState::Cleared);
    Show(m_parts.suspensionImage, training.IsSuspend());
    Show(m_parts.lock, training.IsLocked());
}

Platform::Task<void> TrainingButton::OnClickButton() {
    if (m_OnClickButtonCallback) {
        // Runs from a copy, so a handler registered during the await does not replace the one in
        // progress.
        Callback callback = m_OnClickButtonCallback;
        Platform::Task<void> running = callback();
        co_await running;
    }
}

void TrainingButton::UpdateItem(std::int32_t index) {
    // The row does not use the index itself; without a hook it keeps its present content.
    if (m_refreshHook) {
        m_refreshHook(index);
    }
}

}  // namespace VRDA::UI::Scene::Training::TRA001::UI
