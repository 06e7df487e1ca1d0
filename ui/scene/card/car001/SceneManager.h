/*
 * Declares the scene object behind the card screen. Its widgets arrive as plain pointers through
 * SetParts, which has to come before any handler that touches them, since they start out null.
 * Taps and holds enter through the public handlers, nearly all of which return a task. The private
 * steps are the pieces those tasks are built from: help, fetching information, filling a dialog,
 * then the result's voice and wording. They share the card list and the shown card with its
 * detail, and a step returning a bool tells its caller whether to carry on.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/card/DetailData.h"
#include "infrastructure/data/card/ResultData.h"
#include "infrastructure/response/Response.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/card/car001/SpEffectNames.h"
#include "ui/shell/project/SceneBase.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class CanvasGroup;
}
namespace VRDA::UI::Common {
// Needs the full VRDA::UI::Common path wherever this header uses it. Inside CAR001 a bare Common
// finds Scene::Common and a bare UI finds CAR001::UI, so a shortened name would look in the wrong
// namespace.
class DialogBase;
}
namespace VRDA::UI::Scene::Common {
class CardZoomPanel;
class StoryOpenDialog;
namespace Dialog {
class CardDetailDialog;
class CardFilterDialog;
class CardSortDialog;
}  // namespace Dialog
}  // namespace VRDA::UI::Scene::Common

namespace VRDA::UI::Scene::Card::CAR001 {

// Declared but not included, which is enough while the header only holds pointers to them. A
// source file that calls a member, or passes one of the dialogs as a DialogBase pointer, needs
// that class's own header.
class CardListUIPanel;
class CardAwakenProduction00;
class CardAwakenProduction01;
namespace UI {
class CardAwakenDialog;
class CardDetailUIPanel;
class CardEnhanceDialog;
class CardLimitBreakDialog;
class CardSellCompleteDialog;
class CardSellConfirmDialog;
}  // namespace UI

// The card screen: the owned cards with their sort, filter and sale, and one card's detail view
// with level-up, limit break, awakening and lock. Each operation is one short routine over the
// card service; the panels and dialogs only show.
class SceneManager final : public SceneBase {
public:
    // The trigger and sound names feed the trigger and seId parameters of TakeResult and
    // VoiceAndWording. Both are plain strings side by side, so a swapped pair still compiles; keep
    // each trigger with the sound of the same operation.
    static constexpr const char* ENHANCE_ANIM_TRIGGER = "levelup";
    static constexpr const char* LIMITBREAK_ANIM_TRIGGER = "upperbreak";
    static constexpr const char* AWAKEN_ANIM_TRIGGER = "change";
    static constexpr const char* ENHANCE_SE = "se_04_levelup";
    static constexpr const char* LIMITBREAK_SE = "se_04_limitbreak";
    static constexpr const char* AWAKEN_SE = "se_04_awakening";
    static constexpr const char* AWAKEN_CHANGE_SE = "se_04_awakening_change";
    // Between hiding one view and showing the other.
    static constexpr int VIEW_CHANGE_WAIT_MS = 1000;

    using CardRecord = Infrastructure::Data::Shared<Infrastructure::Data::Card::CardData>;
    using CardList = Infrastructure::Data::List<Infrastructure::Data::Card::CardData>;
    using DetailRecord = Infrastructure::Data::Shared<Infrastructure::Data::Card::DetailData>;

    // The pointers are borrowed: the struct neither creates nor frees what they point to, so the
    // widgets must outlive their use by the scene. As an aggregate it can be filled by position,
    // and a field inserted in the middle would shift such an initialiser.
    struct Parts {
        CardListUIPanel* cardListUIPanel = nullptr;
        Common::Dialog::CardFilterDialog* cardFilterDialog = nullptr;
        Common::Dialog::CardSortDialog* cardSortDialog = nullptr;
        UI::CardSellConfirmDialog* cardSellConfirmDialog = nullptr;
        UI::CardSellCompleteDialog* cardSellCompleteDialog = nullptr;
        // Same type as cardSpEffectDialog below, so the compiler cannot tell when the two are
        // exchanged.
        SpEffectDialog* cardBuySpEffectDialog = nullptr;
        UI::CardEnhanceDialog* enhanceDialog = nullptr;
        UI::CardLimitBreakDialog* limitBreakDialog = nullptr;
        UI::CardAwakenDialog* awakenDialog = nullptr;
        Common::Dialog::CardDetailDialog* cardDetailDialog = nullptr;
        SpEffectDialog* cardSpEffectDialog = nullptr;
        Common::StoryOpenDialog* storyOpenDialog = nullptr;
        UI::CardDetailUIPanel* cardDetailUIPanel = nullptr;
        Common::CardZoomPanel* cardZoomPanel = nullptr;
        CardAwakenProduction00* cardChangeProduction00 = nullptr;
        CardAwakenProduction01* cardChangeProduction01 = nullptr;
        Platform::Engine::GameObject* productionTapImage = nullptr;
    };

    // Replaces the whole set: a field left out of the argument becomes null here, even if an
    // earlier call had set it.
    void SetParts(const Parts& parts) { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    // These three accessors return references to the members, not snapshots. A caller that
    // suspends and then needs the same card should copy the record first, because an operation
    // finishing meanwhile can replace it.
    const CardList& Cards() const noexcept { return m_cardList; }
    const CardRecord& ShownCard() const noexcept { return m_cardData; }
    const DetailRecord& ShownDetail() const noexcept { return m_detailData; }

    // Records and strings are passed by value to the tasks: a coroutine keeps its own copy in its
    // frame, whereas a reference could dangle once the caller has returned and the task is still
    // suspended.
    Platform::Engine::OwnedTask<void> OpenCardDetail(CardRecord card);
    Platform::Engine::OwnedTask<void> CardLongTap(CardRecord cardData);
    Platform::Engine::OwnedTask<void> OnClickLockToggle(CardRecord cardData, bool isLock);
    Platform::Engine::OwnedTask<void> OnClickLockToggle2(CardRecord cardData, bool isLock);
    // Unlike the two lock handlers above it takes no card, so it depends on the one the scene
    // holds.
    Platform::Engine::OwnedTask<void> OnClickDetailLockToggle(bool isLock);
    Platform::Engine::OwnedTask<void> OnClickSellConfirmButton(Platform::UI::CanvasGroup* canvasGroup);
    Platform::Engine::OwnedTask<void> OnClickSellConfirmDialogButton();
    Platform::Engine::OwnedTask<void> BackCardList();
    Platform::Engine::OwnedTask<bool> PlayVoice(std::string voiceID);
    Platform::Engine::OwnedTask<void> OnClickEnhanceButton();
    Platform::Engine::OwnedTask<void> EnhanceDialogOnClickButton();
    Platform::Engine::OwnedTask<void> OnClickLimitBreakButton();
    Platform::Engine::OwnedTask<void> LimitBreakDialogOnClickButton();
    Platform::Engine::OwnedTask<void> OnClickAwakenButton();
    Platform::Engine::OwnedTask<void> AwakenDialogOnClickButton();
    Platform::Engine::OwnedTask<void> AwakenDialogLongTapMaterialButton(CardRecord cardData);
    Platform::Engine::OwnedTask<void> OnClickCard();
    // The one click handler here without a task, so its caller has nothing to await.
    void OnClickAwakenProduction();

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    template <class Info>
    using InfoRecord = Infrastructure::Data::Shared<Info>;
    // A lambda gives the compiler no way to deduce Info through std::function, so a call to
    // OpenOperation with lambdas has to name Info explicitly.
    template <class Info>
    using InfoFetch = std::function<Platform::Task<Infrastructure::Response::Response<InfoRecord<Info>>>(
        std::int64_t cardUid)>;
    // Receives only the fetched information; a dialog that also needs the card and its detail, as
    // CardAwakenDialog::SetCard does, must get them from the function's captures. The awaited bool
    // is the outcome of the fill.
    template <class Info>
    using InfoFill = std::function<Platform::Task<bool>(InfoRecord<Info>)>;

    // The first visit's help, the operation's information for the card shown, its dialog filled and
    // opened.
    template <class Info>
    Platform::Engine::OwnedTask<void> OpenOperation(int help, InfoFetch<Info> fetch, InfoFill<Info> fill,
                                                    VRDA::UI::Common::DialogBase* dialog);
    // The result's voice and the wording; on false the operation has stopped and left the player free.
    Platform::Engine::OwnedTask<bool> VoiceAndWording(VRDA::UI::Common::DialogBase* dialog,
                                                      std::string voiceID, std::string trigger,
                                                      std::string seId, bool refill);
    // The card and detail of an accepted level-up or limit break taken, its dialog closed, its voice
    // and wording; false as VoiceAndWording.
    Platform::Engine::OwnedTask<bool> TakeResult(
        Infrastructure::Data::Shared<Infrastructure::Data::Card::ResultData> result,
        VRDA::UI::Common::DialogBase* dialog, std::string trigger, std::string seId);
    Platform::Engine::OwnedTask<bool> Open();
    Platform::Engine::OwnedTask<bool> StartListView();
    Platform::Engine::OwnedTask<void> Stalled();
    Platform::Engine::OwnedTask<void> ShowListView();
    Platform::Engine::OwnedTask<bool> OpenHelp(int kind);
    Platform::Engine::OwnedTask<void> ShowDetailDialog(CardRecord cardData, bool fromAwakening);
    // The answer is written through a pointer, so the record it points to must stay alive until
    // the task has finished, not just until the call returns.
    Platform::Engine::OwnedTask<bool> Lock(std::int64_t cardUid, bool isLock, CardRecord* answer);
    void RegisterDetailConnections();
    void SetTapArea(bool enabled);
    // After the server accepted an operation, a step that cannot go on leaves the player free to.
    void Recover(VRDA::UI::Common::DialogBase* dialog, bool refill);

    Parts m_parts;
    CardList m_cardList;
    // Keep this and m_detailData on the same card. The awakening dialog, for one, takes the stage
    // from a card record and the skill levels from a detail record, so a mismatched pair would
    // show two cards mixed.
    CardRecord m_cardData;
    DetailRecord m_detailData;
    bool m_isSelling = false;
};

}  // namespace VRDA::UI::Scene::Card::CAR001
