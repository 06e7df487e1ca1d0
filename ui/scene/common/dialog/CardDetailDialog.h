/*
 * Declares a dialog that is filled by a coroutine set-up and then answers taps through registered
 * handlers. The widget parts are plain pointers handed in together, and they have to be set before
 * OnInit, which attaches the click listeners to them. Each set-up records the picture ids and the
 * release choice, which OnDisable and Release use later. The loaded pair of sprites and the
 * awakening state belong to the album path.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/card/DetailData.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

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

namespace VRDA::UI::Scene::Common::Dialog {

// One card in full: name, level, skills, special skill, awakening, attribute, lock and picture.
// It asks no server: the lock, the picture tap and the special effects go to the opening
// screen's handlers. Owned cards are set up with Setup (the screen opens the dialog on true),
// album cards with Setup_CardAlbum (which opens it and lets the player flip between the pictures
// before and after awakening).
class CardDetailDialog final : public SingleButtonDialog {
public:
    // The values double as toggle positions: the album set-up compares them with the loop index,
    // and a tapped index is cast back to this type.
    enum class AwakenState : std::int32_t { Before = 0, After = 1 };

    using CardRecord = Infrastructure::Data::Shared<Infrastructure::Data::Card::CardData>;
    using DetailRecord = Infrastructure::Data::Shared<Infrastructure::Data::Card::DetailData>;
    using EffectList = Infrastructure::Data::List<Infrastructure::Data::Card::SpecialEffectData>;
    using Attribute = Infrastructure::Data::Card::CardData::Attribute;
    using LockToggleCallback = std::function<Platform::Task<void>(bool)>;
    using SpecialEffectButtonCallback = std::function<Platform::Task<void>(EffectList)>;
    using CardButtonCallback = std::function<Platform::Task<void>()>;

    // Pointers the dialog uses but does not delete. Each is checked before use, so a layout may
    // leave parts out.
    struct DetailParts {
        Platform::UI::Text* nameText = nullptr;
        Platform::UI::Text* levelText = nullptr;
        Platform::UI::Text* specialSkillName = nullptr;
        Platform::UI::Text* specialSkillDescription = nullptr;
        Card::CardDetailSkill* cardDetailSkill1 = nullptr;
        Card::CardDetailSkill* cardDetailSkill2 = nullptr;
        Card::CardDetailAwaken* cardDetailAwaken = nullptr;
        Platform::UI::Image* cardImage = nullptr;
        Platform::UI::Button* cardButton = nullptr;
        Card::CardDetailAttributeIcon* attributeIcon = nullptr;
        Card::CardDetailLockIcon* cardDetailLockIcon = nullptr;
        // The image's object is what gets shown or hidden; the tap is heard on the separate button
        // below.
        Platform::UI::Image* specialEffectButton = nullptr;
        Platform::UI::Button* specialEffectButtonButton = nullptr;
        ::VRDA::UI::Component::Button::ToggleButtonGroup* toggleButtonGroup = nullptr;
    };

    void SetDetailParts(const DetailParts& parts) { m_parts = parts; }
    const DetailParts& GetDetailParts() const noexcept { return m_parts; }

    // Gives false when a record is null or when a skill or the picture does not load. The
    // isCloseRelese flag decides whether disabling the dialog releases its resources.
    Platform::Engine::OwnedTask<bool> Setup(DetailRecord detail, CardRecord card, bool isCloseRelese);
    // Opens the dialog only when everything has loaded; false means it was not opened by this
    // call. With isAwakening false the toggles are locked on the picture before awakening.
    Platform::Engine::OwnedTask<bool> Setup_CardAlbum(DetailRecord detail, Attribute attribute,
                                                      bool isAwakening);

    // Holds one handler: a new one replaces the last, and an empty function leaves taps without an
    // effect outside the dialog. The same goes for the two below.
    void RegisterLockToggleCallback(LockToggleCallback callback) {
        m_onClickLockToggleCallback = std::move(callback);
    }
    void RegisterSpecialEffectButtonCallback(SpecialEffectButtonCallback callback) {
        m_onClickSpecialEffectButtonCallback = std::move(callback);
    }
    void RegisterCardButtonCallback(CardButtonCallback callback) {
        m_onClickCardButtonCallback = std::move(callback);
    }

    void SetActiveLockToggle(bool isActive);
    // Tells which picture the album last chose. Setup does not touch this state, so it says
    // nothing about an owned card.
    bool IsBeforeToggleEnable() const noexcept { return m_awakenState == AwakenState::Before; }
    AwakenState GetAwakenState() const noexcept { return m_awakenState; }
    bool IsCloseRelese() const noexcept { return m_closeRelese; }

    // These three play the tap sound first and then give back the handler's task, or one that
    // completes at once when there is no handler.
    Platform::Task<void> ChangeCardLock();
    Platform::Task<void> OnClickCardButton();
    Platform::Task<void> OnClickSpecialEffectButton();
    // Unloads the pictures and skills without closing the dialog; OnDisable calls it when the
    // release flag is set.
    void Release();

protected:
    void OnInit() override;
    void OnDisable() override;

private:
    void FillTexts(const Infrastructure::Data::Card::DetailData& detail, const std::string& level);
    // Swaps between the two sprites already held, so it needs no load and completes at once.
    Platform::Task<void> OnClickToggle(std::int32_t index);

    DetailParts m_parts;
    LockToggleCallback m_onClickLockToggleCallback;
    SpecialEffectButtonCallback m_onClickSpecialEffectButtonCallback;
    CardButtonCallback m_onClickCardButtonCallback;
    // Shared ownership keeps both pictures at hand for the toggle, whichever one the image shows.
    std::shared_ptr<Platform::Assets::Sprite> m_awakeningBeforeSprite;
    std::shared_ptr<Platform::Assets::Sprite> m_awakeningAfterSprite;
    AwakenState m_awakenState = AwakenState::Before;
    // Filled by Setup alone; the album path hides the button that would pass it on.
    EffectList m_specialEffectDataList;
    // Both ids are kept even when Setup loads only one of the pictures, because Release goes
    // through the pair.
    std::string m_thumbnailBeforeResourceID;
    std::string m_thumbnailAfterResourceID;
    // False until a set-up runs, so disabling a dialog that was never filled releases nothing.
    bool m_closeRelese = false;
};

}  // namespace VRDA::UI::Scene::Common::Dialog
