/*
 * Fills one entry of the fight list from the values its caller passes. Title, state marks and
 * locks are set before the single wait, so a locked fight cannot be tapped while its pictures
 * load. Faces, difficulty plate and attribute follow once all the faces have arrived. Widgets that
 * are null are skipped.
 */
#include "ui/scene/battle/bat001/ui/FightPanel.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/scene/common/card/WidgetServices.h"

namespace VRDA::UI::Scene::Battle::BAT001::UI {

namespace {

void Activate(Platform::Engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

}  // namespace

// The arguments are taken by value because the id list is read again after the wait, when the
// caller's own objects may be gone.
Platform::Engine::OwnedTask<void> FightPanel::Initialize(Difficulty difficulty,
                                                         std::vector<std::string> charaIconIdList,
                                                         Attribute attribute, std::string title,
                                                         State state) {
    if (m_parts.title != nullptr) {
        m_parts.title->SetText(std::move(title));
    }
    // Each mark is switched on or off explicitly, so a panel that is filled again loses its former
    // state.
    const bool locked = state == State::Locked;
    Activate(m_parts.newIcon, state == State::New);
    Activate(m_parts.clearIcon, state == State::Cleared);
    Activate(m_parts.lockIcon, locked);
    Activate(m_parts.lockFilter, locked);
    if (m_parts.lockFilterImage != nullptr) {
        m_parts.lockFilterImage->SetColor(locked ? Platform::UI::Color{0.5F, 0.5F, 0.5F, 1}
                                                 : Platform::UI::Color{1, 1, 1, 1});
    }
    for (Platform::UI::Button* button : m_parts.lockButtonList) {
        if (button != nullptr) {
            button->SetInteractable(!locked);
        }
    }
    std::vector<Platform::Task<Sprite>> loads;
    // Blank ids are loaded too, which keeps faces[i] in step with charaIconIdList[i].
    for (const std::string& id : charaIconIdList) {
        loads.push_back(Common::Card::Assets().LoadCharacterBattleUpFaceImage(id));
    }
    const auto faces = co_await Platform::Tasks::WhenAll(std::move(loads));
    for (std::size_t i = 0; i < m_parts.cpuIconList.size(); ++i) {
        Platform::UI::Image* icon = m_parts.cpuIconList[i];
        if (icon == nullptr) {
            continue;
        }
        // With the ids "a" and "" and three icons, only the first icon shows: the second id is
        // blank and the third is missing.
        const bool shown = i < charaIconIdList.size() && !charaIconIdList[i].empty();
        icon->GetGameObject().SetActive(shown);
        if (shown) {
            icon->SetSprite(faces[i]);
        }
    }
    // Counted from 1: value 1 takes sprite 0. A value of 0 or one past the sprites leaves the
    // plate as it was.
    const auto level = static_cast<std::size_t>(difficulty);
    if (level >= 1 && level <= m_parts.difficultySprites.size()) {
        const Sprite& plate = m_parts.difficultySprites[level - 1];
        if (m_parts.difficulty != nullptr) {
            m_parts.difficulty->SetSprite(plate);
        }
        if (m_parts.lockFilter != nullptr) {
            if (auto* under = m_parts.lockFilter->GetComponent<Platform::UI::Image>()) {
                under->SetSprite(plate);
            }
        }
    }
    // Counted from 0, unlike the difficulty, so the value is the index itself.
    const auto kind = static_cast<std::size_t>(attribute);
    if (kind < m_parts.attributeSprites.size() && m_parts.elementIcon != nullptr) {
        m_parts.elementIcon->SetSprite(m_parts.attributeSprites[kind]);
    }
}

}  // namespace VRDA::UI::Scene::Battle::BAT001::UI
