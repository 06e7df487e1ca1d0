#pragma once

#include <functional>
#include <map>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/gacha/GachaCardData.h"
#include "infrastructure/data/gacha/ResultData.h"
#include "platform/animation/Animator.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "platform/engine/Routine.h"
#include "ui/scene/gacha/gac002/ui/GachaEffectSe.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Engine {
class GameObject;
}

namespace VRDA::UI::Scene::Gacha::GAC002::UI {

class CardAnimation;
class CharacterEnterAnimation;
class GachaEffectAnimation;

// The whole draw presentation: the intro that waits for a tap, the dealt card list, then card after
// card a flip, a character entry closed by a tap, and a white-out; or for a select ticket the one
// card's entry alone. Its end, natural or skipped, goes to the registered end callback.
class GachaEffectUIPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    using SE = GachaEffectSe;
    using ResultPtr = Infrastructure::Data::Shared<Infrastructure::Data::Gacha::ResultData>;
    using CardPtr = Infrastructure::Data::Shared<Infrastructure::Data::Gacha::GachaCardData>;
    using FinishCallback = std::function<Platform::Task<void>()>;

    static constexpr const char* IN_TRIGGER_NAME = "in";
    static constexpr const char* OUT_TRIGGER_NAME = "out";
    static constexpr const char* INTRO_OUT_ANIMATION_NAME = "e_gacha_intro_out";
    static constexpr const char* CARD_OUT_ANIMATION_NAME = "e_gacha_card_out";
    static constexpr const char* R_CHARACTER_OUT_ANIMATION_NAME = "e_gacha_r_out";
    static constexpr const char* SR_CHARACTER_OUT_ANIMATION_NAME = "e_gacha_sr_out";
    static constexpr const char* SSR_CHARACTER_OUT_ANIMATION_NAME = "e_gacha_ssr_out";
    static constexpr const char* WHITE_OUT_STATE_ANIMATION_NAME = "State";
    static constexpr int NEXT_ENTER_CARD_WAIT_TIME = 30;
    static constexpr int OPEN_CARD_WAIT_TIME = 2000;
    static constexpr int NEXT_OPEN_CARD_WAIT_TIME = 500;
    static constexpr int INACTIVE_CHARACTER_WAIT_TIME = 100;
    static constexpr int WHITE_OUT_IN_DELAY = 200;

    // The effect sounds' asset ids.
    const std::map<SE, const char*> SE_FILE_NAME_DICT;

    struct Parts {
        GachaEffectAnimation* introAnimation = nullptr;
        std::vector<CardAnimation*> cardAnimationList;
        GachaEffectAnimation* whiteOutAnimation = nullptr;
        CharacterEnterAnimation* characterEntryAnimationR = nullptr;
        CharacterEnterAnimation* characterEntryAnimationSR = nullptr;
        CharacterEnterAnimation* characterEntryAnimationSSR = nullptr;
        Platform::Engine::GameObject* introBgObject = nullptr;
        Platform::Engine::GameObject* introOutButtonObject = nullptr;
        Platform::Engine::GameObject* cardListBgObject = nullptr;
        Platform::Engine::GameObject* nextCardOpenButtonObject = nullptr;
        Platform::Engine::GameObject* skipButtonObject = nullptr;
    };

    GachaEffectUIPanel();

    void SetEffectParts(Parts parts) { m_effectParts = std::move(parts); }
    const Parts& GetEffectParts() const noexcept { return m_effectParts; }

    // Every sound and picture the presentation of the result plays, into the asset cache; true when
    // none is missing.
    Platform::Engine::OwnedTask<bool> PreloadAllResource(ResultPtr gachaResultData);
    // Wires the clips' ends to the sequence.
    void Init(ResultPtr gachaResultData);
    void RegisterFinishGachaEffectCallback(FinishCallback callback) {
        m_onFinishGachaEffectCallback = std::move(callback);
    }
    void SetSelectTicketEffect();
    Platform::Engine::OwnedTask<void> PlaySelectTicketEffect(ResultPtr gachaResultData);
    void InIntoroAnimation();

    // The buttons' handlers.
    void OnClickIntroOutButton();
    void OnClickNextCardOpenButton();
    Platform::Engine::OwnedTask<void> OnClickSkipButton();

    void PlaySe(SE se) { PlayEffectSe(se); }
    void EnterCharacter(const CardPtr& card);
    void PlayEffectSe(SE se);

    bool IsNextCardOpen() const noexcept { return m_isNextCardOpen; }

private:
    Platform::Engine::Routine IntroAnimationFinish(ResultPtr gachaResultData,
                                                   Platform::Animation::AnimatorStateInfo stateInfo);
    Platform::Engine::Routine FinishCharacterEntryAnimation(Platform::Animation::AnimatorStateInfo stateInfo);
    Platform::Engine::OwnedTask<void> RunFinish();
    CharacterEnterAnimation* EntryOf(Infrastructure::Data::Card::CardData::Rarity rarity) const;
    void StopVoice();

    Parts m_effectParts;
    bool m_isNextCardOpen = false;
    FinishCallback m_onFinishGachaEffectCallback;
};

}  // namespace VRDA::UI::Scene::Gacha::GAC002::UI
