/*
 * Fills the cut-in panel for one fighter, plays its entry and holds the caller until that entry is
 * over. PlayCutinAnime raises m_isPlayingAnime, and the animator's end event or a tap lowers it;
 * Play waits on that flag and on the manager's skip state. SetParts has to run first, since it
 * registers the handler for the end event.
 */
#include "ui/scene/battle/bat002/effect/SkillCutIn.h"

#include "platform/animation/Animator.h"
#include "platform/core/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/scene/battle/bat002/effect/EffectManager.h"
#include "ui/scene/battle/bat002/effect/EffectWaits.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Battle::BAT002::Effect {
namespace {

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

bool Skip(const EffectManager* effectManager) {
    // Without a manager nothing counts as skipped, so the panel plays in full.
    return effectManager != nullptr && effectManager->IsSkipStartEffect();
}

void SetText(Platform::UI::Text* text, std::string value) {
    if (text != nullptr)
        text->SetText(std::move(value));
}

void SetActive(Platform::Engine::GameObject* object, bool active) {
    if (object != nullptr)
        object->SetActive(active);
}

}  // namespace

void SkillCutIn::SetParts(Parts parts) {
    m_parts = std::move(parts);
    if (m_parts.animator == nullptr)
        return;
    // Both handlers capture this, so the component has to live as long as the animator can still
    // raise these events.
    m_parts.animator->RegisterEventHandler("OnFinishAnime", [this](const auto&) { OnFinishAnime(); });
    m_parts.animator->RegisterEventHandler("OnPlaySlidInSe", [this](const auto&) { OnPlaySlidInSe(); });
}

Platform::Engine::Routine SkillCutIn::Play(EffectManager* effectManager, bool isFirst, bool isLast,
                                           const SkillCutInData* cutinData, Attribute attribute) {
    if (Skip(effectManager))
        co_return;
    if (cutinData != nullptr)
        SetSkillInfo(*cutinData, attribute);
    co_yield Platform::Engine::Wait::Seconds(SKILL_CUT_IN_INTERVAL);
    // Checked again because the skip may have come during the interval; the panel is then never
    // activated by this call.
    if (Skip(effectManager))
        co_return;
    GetGameObject().SetActive(true);
    PlayCutinAnime(isFirst, isLast);
    co_yield WaitAnimatorFlag(
        m_parts.animator, [this, effectManager] { return m_isPlayingAnime && !Skip(effectManager); },
        "SkillCutIn");
}

void SkillCutIn::SetSkillInfo(const SkillCutInData& data, Attribute attribute) {
    // Both skill blocks start hidden and are shown again one by one below, so a fighter with one
    // skill doesn't keep the second block of the fighter before.
    SetActive(m_parts.skill1Object, false);
    SetActive(m_parts.skill2Object, false);
    SetText(m_parts.name, data.CharacterName());
    SetText(m_parts.crownName, data.CrownName());
    if (m_parts.attribute != nullptr) {
        const AttributeData* icon = nullptr;
        for (const AttributeData& entry : m_parts.attributeDataMap) {
            if (entry.attribute == attribute) {
                icon = &entry;
                break;
            }
        }
        m_parts.attribute->GetGameObject().SetActive(icon != nullptr);
        if (icon != nullptr)
            m_parts.attribute->SetSprite(icon->IconSprite);
    }
    if (m_parts.fighter != nullptr)
        m_parts.fighter->SetSprite(Root().Asset()->GetSpriteFromCache(data.CharacterResourceID()));
    const auto& skills = data.SkillList();
    // Entries past the second are ignored. A null entry leaves its own block hidden and does not
    // move the next one up: with a null first and a valid second, just the second block shows.
    for (std::size_t i = 0; i < skills.size() && i < 2; ++i) {
        const auto& skill = skills[i];
        if (!skill)
            continue;
        Platform::UI::Image* icon = i == 0 ? m_parts.skillIcon1 : m_parts.skillIcon2;
        if (icon != nullptr)
            icon->SetSprite(Root().Asset()->GetSpriteFromCache(skill->SkillIconResourceID()));
        // A skill named Slash at level 3 reads 【Slash】Lv.3.
        SetText(i == 0 ? m_parts.skillName1 : m_parts.skillName2,
                Platform::Text::Format::Composite("【{0}】Lv.{1}", skill->SkillName(), skill->SkillLevel()));
        SetText(i == 0 ? m_parts.skill1 : m_parts.skill2, skill->SkillDescription());
        SetActive(i == 0 ? m_parts.skill1Object : m_parts.skill2Object, true);
    }
}

void SkillCutIn::PlayCutinAnime(bool isFirst, bool isLast) {
    // isFirst wins over isLast, so a lone fighter, with both true, enters with "first_enter".
    const char* state = isFirst ? FIRST_ENTER_ANIME_NAME : isLast ? LAST_ENTER_ANIME_NAME : ENTER_ANIME_NAME;
    if (m_parts.animator != nullptr)
        m_parts.animator->Play(state);
    m_isPlayingAnime = true;
}

void SkillCutIn::PlaySkipAnime() {
    // Lets a tap count once per entry: after the end event or an earlier tap the skip state is not
    // started again.
    if (!m_isPlayingAnime)
        return;
    if (m_parts.animator != nullptr)
        m_parts.animator->Play(SKIP_ANIME_NAME);
    m_isPlayingAnime = false;
}

void SkillCutIn::OnPlaySlidInSe() {
    Root().Sound()->PlaySe(
        Root().Asset()->GetAudioClipFromCache(Project::SoundManager::FIGHT_SKILL_CUTIN_SE_NAME), false);
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::Effect
