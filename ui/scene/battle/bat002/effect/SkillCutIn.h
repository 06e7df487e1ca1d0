/*
 * Declares the cut-in panel, the widgets it fills and the one flag that ties its animation to its
 * waiting routine. Play is the way in for a whole presentation, calling SetSkillInfo and then
 * PlayCutinAnime. OnFinishAnime, reached from the animator, and OnClickScreen both end the wait by
 * lowering m_isPlayingAnime.
 */
#pragma once

#include <memory>
#include <vector>

#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/fight/FighterResourceData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Platform::Animation {
class Animator;
}
namespace Platform::Assets {
class Sprite;
}
namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Battle::BAT002::Effect {

class EffectManager;

// The panel that presents one of the player's fighters with up to two skills before the fight.
class SkillCutIn : public Platform::Engine::Component {
public:
    using Attribute = Infrastructure::Data::Card::CardData::Attribute;
    using SkillCutInData = Infrastructure::Data::Fight::FighterResourceData::SkillCutInData;

    static constexpr const char* FIRST_ENTER_ANIME_NAME = "first_enter";
    static constexpr const char* ENTER_ANIME_NAME = "enter";
    static constexpr const char* LAST_ENTER_ANIME_NAME = "last_enter";
    static constexpr const char* SKIP_ANIME_NAME = "skip";
    static constexpr float SKILL_CUT_IN_INTERVAL = 0.3f;

    // Pairs one attribute with its icon. The sprite is shared, so the entry keeps it alive while
    // the panel may still show it.
    struct AttributeData {
        std::shared_ptr<Platform::Assets::Sprite> IconSprite;
        Attribute attribute = Attribute::None;
    };

    // The raw pointers are borrowed and never freed by the panel. A null widget is left out when
    // the panel is filled, so a layout may lack some of them.
    struct Parts {
        Platform::Animation::Animator* animator = nullptr;
        Platform::UI::Image* fighter = nullptr;
        Platform::UI::Image* attribute = nullptr;
        Platform::UI::Text* crownName = nullptr;
        Platform::UI::Text* name = nullptr;
        Platform::UI::Image* skillIcon1 = nullptr;
        Platform::UI::Image* skillIcon2 = nullptr;
        Platform::UI::Text* skillName1 = nullptr;
        Platform::UI::Text* skillName2 = nullptr;
        Platform::UI::Text* skill1 = nullptr;
        Platform::UI::Text* skill2 = nullptr;
        // A plain list in spite of its name: it is searched from the front, and the first entry
        // with the attribute wins.
        std::vector<AttributeData> attributeDataMap{};
        // The whole block of a skill, switched on only when the fighter has a skill at that index.
        Platform::Engine::GameObject* skill1Object = nullptr;
        Platform::Engine::GameObject* skill2Object = nullptr;
    };
    // Also wires the animator's events to OnFinishAnime and OnPlaySlidInSe.
    void SetParts(Parts parts);
    const Parts& GetParts() const noexcept { return m_parts; }

    // A null cutinData leaves the panel with what it showed before. A skip seen before or during
    // the opening interval ends the routine without showing the panel.
    Platform::Engine::Routine Play(EffectManager* effectManager, bool isFirst, bool isLast,
                                   const SkillCutInData* cutinData, Attribute attribute);
    // An attribute without an icon entry hides the icon rather than show another's.
    void SetSkillInfo(const SkillCutInData& data, Attribute attribute);
    void PlayCutinAnime(bool isFirst, bool isLast);
    void PlaySkipAnime();

    void OnPlaySlidInSe();
    void OnFinishAnime() noexcept { m_isPlayingAnime = false; }
    void OnClickScreen() { PlaySkipAnime(); }

    bool IsPlayingAnime() const noexcept { return m_isPlayingAnime; }

private:
    Parts m_parts;
    // True from the start of an entry until its end event or a tap.
    bool m_isPlayingAnime = false;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::Effect
