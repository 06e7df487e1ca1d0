/*
 * Declares a panel that is set up in steps: widgets through SetParts, handlers through the
 * Register methods, then a card through SetCard. The button methods return tasks that finish when
 * the registered handler's own task has finished, so whoever starts them can wait for the whole
 * operation. The sprites, their ids and the awaken state belong to the card set last and change
 * together in SetCard.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/card/DetailData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Animation {
class Animator;
}
namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Button;
class Image;
class Text;
}  // namespace Platform::UI
namespace VRDA::UI::Component::Button {
class ToggleButtonGroup;
}
namespace VRDA::UI::Scene::Common::Card {
class CardDetailAttributeIcon;
class CardDetailAwaken;
class CardDetailLockIcon;
class CardDetailSkill;
}  // namespace VRDA::UI::Scene::Common::Card

namespace VRDA::UI::Scene::Card::CAR001::UI {

// The card screen's detail view of one owned card. Every button goes to a handler the scene
// registers; the panel itself only fills and plays the short wording after an operation.
class CardDetailUIPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    // The numbers double as positions in the awaken toggle: OnClickToggle casts the tapped index
    // to this type. Renumbering would break that mapping.
    enum class AwakenState : std::int32_t { Before = 0, After = 1 };

    using CardRecord = Infrastructure::Data::Shared<Infrastructure::Data::Card::CardData>;
    using DetailRecord = Infrastructure::Data::Shared<Infrastructure::Data::Card::DetailData>;
    using Callback = std::function<Platform::Task<void>()>;
    using LockCallback = std::function<Platform::Task<void>(bool)>;

    // The panel uses these widgets without owning them. Any may stay null: the methods test each
    // pointer before use and leave that piece out.
    struct Parts {
        Platform::UI::Text* nameText = nullptr;
        Platform::UI::Text* levelText = nullptr;
        Platform::UI::Text* spSkillName = nullptr;
        Platform::UI::Text* spSkillDescription = nullptr;
        Common::Card::CardDetailSkill* cardDetailSkill1 = nullptr;
        Common::Card::CardDetailSkill* cardDetailSkill2 = nullptr;
        Common::Card::CardDetailAwaken* cardDetailAwaken = nullptr;
        Platform::UI::Image* cardImage = nullptr;
        Common::Card::CardDetailAttributeIcon* attributeIcon = nullptr;
        Common::Card::CardDetailLockIcon* cardDetailLockIcon = nullptr;
        // Switched on or off with each card, according to whether HasSpEffect holds for it.
        Platform::Engine::GameObject* spEffectObj = nullptr;
        Platform::UI::Button* enhanceButton = nullptr;
        Platform::UI::Button* limitBreakButton = nullptr;
        Platform::UI::Button* awakenButton = nullptr;
        // Plays the wording after an operation. StartWordingProduction sets a named trigger on it
        // and waits for the state to end.
        Platform::Animation::Animator* wordingProduction = nullptr;
        ::VRDA::UI::Component::Button::ToggleButtonGroup* awakenToggleButton = nullptr;
    };

    // Set the parts before SetCard. Widgets supplied later stay unfilled until the next SetCard.
    void SetParts(const Parts& parts) { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    // False when a skill icon or either art is missing.
    Platform::Engine::OwnedTask<bool> SetCard(DetailRecord detailData, CardRecord cardData);
    // False when the sound is missing; nothing plays then.
    Platform::Engine::OwnedTask<bool> StartWordingProduction(std::string triggerName, std::string seId);
    // Meant for when the card leaves the view. It releases the skills and unloads both art ids,
    // but the texts and the awaken state stay as they are.
    void UnloadCardDetail();
    // Also true before any card is set, since the state starts as Before.
    bool IsBeforeToggleEnable() const noexcept { return m_awakenState == AwakenState::Before; }
    AwakenState GetAwakenState() const noexcept { return m_awakenState; }
    // Puts the lock mark to a state without calling the handler (a refused lock change).
    void SetLockMark(bool isLock);

    // Each registration replaces the one before. A handler already running is not affected,
    // because Invoke works on a copy.
    void RegisterEnhanceCallback(Callback callback) { m_onClickEnhanceCallback = std::move(callback); }
    void RegisterLimitBreakCallback(Callback callback) { m_onClickLimitBreakCallback = std::move(callback); }
    void RegisterAwakeningCallback(Callback callback) { m_onClickAwakeningCallback = std::move(callback); }
    void RegisterCardCallback(Callback callback) { m_onClickCardCallback = std::move(callback); }
    void RegisterSpEffectCallback(Callback callback) { m_onClickSpEffectCallback = std::move(callback); }
    // The lock handler differs from the others: its argument is the lock state the mark has just
    // taken, not the one it had.
    void RegisterLockToggleCallback(LockCallback callback) {
        m_onClickLockToggleCallback = std::move(callback);
    }

    Platform::Engine::OwnedTask<void> OnClickEnhanceButton();
    Platform::Engine::OwnedTask<void> OnClickLimitBreakButton();
    Platform::Engine::OwnedTask<void> OnClickAwakeningButton();
    Platform::Engine::OwnedTask<void> OnClickCardImageButton();
    Platform::Engine::OwnedTask<void> OnClickSpEffectButton();
    Platform::Engine::OwnedTask<void> ChangeCardLock();

private:
    // By value on purpose: a reference to the member could change under the coroutine while it
    // waits.
    Platform::Engine::OwnedTask<void> Invoke(Callback callback);
    // The index is the toggle's position. Other positions and the one already showing are ignored.
    Platform::Engine::OwnedTask<void> OnClickToggle(std::int32_t index);

    Parts m_parts;
    Callback m_onClickEnhanceCallback;
    Callback m_onClickLimitBreakCallback;
    Callback m_onClickAwakeningCallback;
    Callback m_onClickCardCallback;
    Callback m_onClickSpEffectCallback;
    LockCallback m_onClickLockToggleCallback;
    // Both arts are held for as long as the card is shown, so that switching between them is
    // immediate.
    std::shared_ptr<Platform::Assets::Sprite> m_beforeSprite;
    std::shared_ptr<Platform::Assets::Sprite> m_afterSprite;
    AwakenState m_awakenState = AwakenState::Before;
    // Kept apart from the sprites because unloading goes by id. Both are empty until SetCard
    // stores them, and UnloadCardDetail does not clear them.
    std::string m_thumbnailBeforeResourceID;
    std::string m_thumbnailAfterResourceID;
};

}  // namespace VRDA::UI::Scene::Card::CAR001::UI
