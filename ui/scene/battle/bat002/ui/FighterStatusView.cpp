/*
 * Drives one fighter's panel: its face, gauges, buff icons, yell-target frame and overlay.
 * SetParts stores the widgets and has to come before Init, which draws the first face and the sp
 * gauge through them. Widgets are checked for null before use, so panels that lack some of them
 * can share this code.
 */
#include "ui/scene/battle/bat002/ui/FighterStatusView.h"

#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "ui/scene/battle/bat002/ui/BuffIconListView.h"
#include "ui/scene/battle/bat002/ui/SpSkillGauge.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Battle::BAT002::UI {
namespace {

void SetActive(Platform::Engine::GameObject* object, bool active) {
    if (object != nullptr)
        object->SetActive(active);
}

}  // namespace

// Maps a gauge of 0 to 100 onto the slider's 0 to 1, so 50 gives 0.5, without firing the slider's
// change listeners.
void FriendshipGauge::UpdateGauge(std::int32_t gauge) {
    if (m_slider != nullptr)
        m_slider->SetValueWithoutNotify(static_cast<float>(gauge) / 100.0f);
}

void FighterStatusView::SetParts(Parts parts) {
    m_parts = std::move(parts);
    SetActive(m_parts.yellMaxCircleEffect, false);
    if (m_parts.friendshipGauge != nullptr)
        m_parts.friendshipGauge->UpdateGauge(0);
}

void FighterStatusView::Init(std::shared_ptr<const Record> fighterResourceData, std::int32_t power) {
    m_fighterResourceData = std::move(fighterResourceData);
    ChangeFace(FaceType::Normal);
    SetSpecialSkillGauge(power);
}

// Normal and HpRow are lasting faces and are remembered for RevertFace; Skill and YellMax are
// passing ones and are not. After HpRow then Skill, RevertFace brings HpRow back. The lasting face
// is noted before the sprite is looked up, so it counts even when its picture cannot be shown.
void FighterStatusView::ChangeFace(FaceType faceType) {
    const Record::FaceData* face = m_fighterResourceData ? m_fighterResourceData->Face().get() : nullptr;
    std::string id;
    switch (faceType) {
        case FaceType::Normal:
            m_revertFaceType = FaceType::Normal;
            id = face != nullptr ? face->FaceNormalResourceID() : std::string();
            break;
        case FaceType::HpRow:
            m_revertFaceType = FaceType::HpRow;
            id = face != nullptr ? face->FaceHpRowResourceID() : std::string();
            break;
        case FaceType::Skill:
            id = face != nullptr ? face->FaceSkillResourceID() : std::string();
            break;
        case FaceType::YellMax:
            id = face != nullptr ? face->FaceYellMaxResourceID() : std::string();
            break;
        default:
            break;
    }
    // Also the way out for a missing record and for face types outside the switch. m_shownFace
    // then keeps its old value.
    if (id.empty())
        return;
    auto sprite = Project::SceneRoot::I()->Asset()->GetSpriteFromCache(id);
    if (!sprite)
        return;
    if (m_parts.fighterImage != nullptr) {
        m_parts.fighterImage->SetSprite(std::move(sprite));
        m_parts.fighterImage->GetGameObject().SetActive(true);
    }
    m_shownFace = faceType;
}

void FighterStatusView::SetSpecialSkillGauge(std::int32_t gauge) {
    if (m_parts.specailSkillGauge != nullptr)
        m_parts.specailSkillGauge->UpdateGauge(gauge);
}

void FighterStatusView::SetBuff(const Infrastructure::Data::Fight::BuffData& buff) {
    if (m_parts.buffIconListView != nullptr)
        m_parts.buffIconListView->SetBuff(buff);
}

// Every call moves the gauge, plays the rise effect and beats the heart; the sound and the max
// effects follow only at a full gauge.
void FighterStatusView::UpdateYellGaugeAndPlayEffect(std::int32_t gauge) {
    if (m_parts.friendshipGauge != nullptr)
        m_parts.friendshipGauge->UpdateGauge(gauge);
    if (m_parts.yellUpEffect != nullptr)
        m_parts.yellUpEffect->Play();
    if (m_parts.heartAnimator != nullptr) {
        // The heart beats on while the yell-max presentation holds the game at time scale 0.
        m_parts.heartAnimator->SetUpdateMode(Platform::Animation::Animator::UpdateMode::UnscaledTime);
        m_parts.heartAnimator->Play(YELL_TAP_HEART_ANIMATION_NAME);
    }
    // An exact comparison, so a value above the maximum does not count as full, and each call at
    // the maximum plays the effects again.
    if (gauge != Defines::FightConstant::YELL_GAUGE_MAX)
        return;
    Project::SceneRoot& root = *Project::SceneRoot::I();
    root.Sound()->PlaySe(root.Asset()->GetAudioClipFromCache(Project::SoundManager::FIGHT_GAUGE_YELL_SE_NAME),
                         false);
    if (m_parts.yellMaxEffect != nullptr)
        m_parts.yellMaxEffect->Play();
    // Stays on once shown: later gauge updates do not hide it, only SetParts does.
    SetActive(m_parts.yellMaxCircleEffect, true);
}

// Swaps the mask and shows one of each pair of frames. The native size is taken after the sprite
// is set because it comes from the current sprite; without a sprite the size is left alone.
void FighterStatusView::SwitchToYellTarget(bool isTarget) {
    if (m_parts.maskImage != nullptr) {
        m_parts.maskImage->SetSprite(isTarget ? m_parts.selectedMaskSprite : m_parts.defaultMaskSprite);
        if (m_parts.maskImage->GetSprite())
            m_parts.maskImage->SetNativeSize();
    }
    SetActive(m_parts.frameSelected, isTarget);
    SetActive(m_parts.coverFrameSelected, isTarget);
    SetActive(m_parts.frameNormal, !isTarget);
    SetActive(m_parts.coverFrameNormal, !isTarget);
}

// Only shows the overlay; the face and gauges stay as they are, and no other method here hides it
// again.
void FighterStatusView::Dead() {
    SetActive(m_parts.overlayImage, true);
}

// Adds a listener rather than replacing one; on a panel without a button the action is dropped.
void FighterStatusView::RegisterClickFighterUIEvent(std::function<void()> action) {
    if (m_parts.tapButton != nullptr)
        m_parts.tapButton->OnClick().AddListener(std::move(action));
}

// Null before Init has supplied a record, while an empty optional means a record without yell
// lines. The pointer leads into the record this panel holds, so it should not be kept across
// another Init.
const std::optional<Infrastructure::Data::List<FighterStatusView::Record::YellData>>*
FighterStatusView::YellDataList() const {
    return m_fighterResourceData ? &m_fighterResourceData->YellList() : nullptr;
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
