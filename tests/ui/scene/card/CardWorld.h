/*
 * Drives the card screen in tests by running its real scene on a headless host while fake facades
 * supply the data. Constructing the world boots a shell and sets standing answers for player
 * status, points, sprites, audio and tutorial text; the card list is supplied later, when the
 * screen is entered. A test therefore builds the world, calls Enter, and only then uses the
 * helpers that read tiles or tap, since these go through the live panel. Taps step the host a few
 * frames before returning, so a test can check the outcome straight away.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/data/card/DetailData.h"
#include "infrastructure/data/card/ListInfoData.h"
#include "infrastructure/data/card/SkillData.h"
#include "infrastructure/data/card/SpSkillData.h"
#include "infrastructure/data/tutorial/TutorialHowToPlayData.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/scene/card/CardFixtures.h"
#include "tests/ui/scene/common/FrameWorld.h"
#include "tests/ui/shell/project/AssetTestKit.h"
#include "ui/common/component/button/HoldButton.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/scene/card/car001/CardListUIPanel.h"
#include "ui/scene/card/car001/SceneManager.h"
#include "ui/scene/card/car001/SpEffectNames.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Card::CAR001::Testing {

using Infrastructure::Data::Card::DetailData;
using Infrastructure::Data::Card::ListInfoData;
using Infrastructure::Data::Card::SkillData;
using Infrastructure::Data::Tutorial::TutorialHowToPlayData;
using Infrastructure::Response::Response;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
template <class T>
using Answer = Response<std::shared_ptr<const T>>;

// Takes the cards by value and moves them into an immutable shared payload, so a caller that needs
// its list afterwards must pass a copy.
inline Answer<ListInfoData> ListOf(CardList cards, std::int32_t max = 200) {
    return Answer<ListInfoData>::Success(std::make_shared<const ListInfoData>(std::move(cards), max));
}

// Both skills are built at level 1 with otherwise identical contents, and the effect list is
// empty. Only the maximum level and the name vary between calls.
inline std::shared_ptr<const DetailData> DetailOf(std::int32_t maxLevel = 50,
                                                  std::string name = "[春]カード") {
    const auto skill = [](std::int32_t level) {
        return std::make_shared<const SkillData>(level, "効果", SkillData::Type::AtkUp, true, "skill_icon");
    };
    return std::make_shared<const DetailData>(std::move(name), maxLevel, skill(1), skill(1),
                                              std::make_shared<const SpSkill>("必殺", "説明"), SpEffectList{},
                                              "thumb_before", "thumb_after", "image_before", "image_after");
}

// The card screen from the real layouts over fake facades; "MYP001" is an empty home.
class CardWorld {
public:
    static constexpr const char* BOOT_SCENE = "CardSceneTestBoot";

    CardWorld()
        : world(BOOT_SCENE, [](VRDA::Testing::Shell::ShellWorld& shell) {
              // Registration is checked first so that the scene is added only if the scene manager
              // does not know it yet.
              if (!Platform::Engine::SceneManager::IsRegistered("MYP001"))
                  shell.AddScene("MYP001");
          }) {
        world.Host().Step(3);
        // From here on the answers are standing ones, so repeated requests during a test get the
        // same reply. By this point the facades reference is already bound, because members are
        // initialised before the constructor body runs.
        facades.User().OnGetPlayerStatus.AnswerAlways(Common::Testing::Status());
        facades.User().OnGetTP.AnswerAlways(
            Common::Testing::PointAnswer::Success(Common::Testing::Points(35)));
        facades.User().OnGetFP.AnswerAlways(
            Common::Testing::PointAnswer::Success(Common::Testing::Points(8, 10)));
        facades.Asset().OnGetSprite.AnswerAlways(Response<std::shared_ptr<Platform::Assets::Sprite>>::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8))));
        facades.Asset().OnGetAudioClip.AnswerAlways(
            Response<std::shared_ptr<Platform::Assets::AudioClip>>::Success(
                std::make_shared<Platform::Assets::AudioClip>("clip", Project::Testing::Tone(0.3), 0.3)));
        TutorialHowToPlayData::PageMap pages;
        pages.Add("カード", "一覧");
        facades.Tutorial().OnGetTutorialHowToPlayData.AnswerAlways(
            Answer<TutorialHowToPlayData>::Success(std::make_shared<const TutorialHowToPlayData>(
                false, std::vector<std::string>{"カード"}, std::move(pages))));
    }

    Platform::Engine::HeadlessHost& Host() { return world.Host(); }
    Project::SceneRoot& Root() { return world.Root(); }
    // Searches afresh on each call, so the result follows scene changes and is null while no such
    // screen exists. Panel dereferences it unchecked and needs a screen that is present.
    static SceneManager* Screen() { return Platform::Engine::GameObject::FindObjectOfType<SceneManager>(); }
    static CardListUIPanel& Panel() { return *Screen()->GetParts().cardListUIPanel; }

    bool Loading() { return Root().OverlayCanvas()->LoadingAnimation()->AnimationObject()->ActiveSelf(); }
    bool Masked() { return Root().OverlayCanvas()->TouchMask()->MaskObject()->ActiveSelf(); }

    // Opens the screen on these cards and runs until its list stands.
    bool Enter(CardList cards, std::int32_t max = 200) {
        // The list answer is set before the scene change, so it is in place when the screen asks
        // for its cards.
        facades.Card().OnGetCardListInfoData.Answer(ListOf(std::move(cards), max));
        entry = Root().ChangeScene("CAR001");
        Host().RunUntil(
            [&] {
                // The order matters: the null test on Screen must come before Panel, which would
                // otherwise dereference null while the scene is still changing.
                return Root().CurrentSceneName() == "CAR001" && Screen() != nullptr && !Loading() &&
                       Panel().GetGameObject().ActiveInHierarchy();
            },
            300);
        // Runs on a little after the wait, then tests the panel again, so the return value
        // reflects the state after these steps and is false if the screen never appeared.
        Host().Step(30);
        return Screen() != nullptr && Panel().GetGameObject().ActiveInHierarchy();
    }

    // The tile bound to the card now, or null.
    static Common::Card::FullCardIcon* IconOf(std::int64_t uid) {
        for (const auto& shown : Panel().ShownIcons()) {
            if (shown.UID() == uid) {
                return shown.GetFullCardIcon();
            }
        }
        return nullptr;
    }
    // False means either that the overlay is inactive or that the card has no tile, so check
    // IconOf as well when the difference matters.
    static bool Dark(std::int64_t uid) {
        auto* icon = IconOf(uid);
        return icon && icon->GetBaseParts().overlayObjects.front()->ActiveSelf();
    }
    void TapCard(std::int64_t uid) {
        auto* icon = IconOf(uid);
        if (!icon) {
            // A missing tile throws instead of being skipped, so a test cannot carry on as if the
            // tap had happened.
            throw std::runtime_error("card " + std::to_string(uid) + " has no tile");
        }
        Host().Tap(icon->GetBaseParts().button->GetGameObject());
        Host().Step(3);
    }
    void Mode(CardListUIPanel::SelectType type) {
        auto* toggles = Panel().GetParts().toggleButtonGroup;
        // The enum value is used directly as the button index, so a type with value 2 taps the
        // third button. Reordering either side breaks this match.
        Host().Tap(toggles->Buttons()[static_cast<std::size_t>(type)]->GetGameObject());
        Host().Step(3);
    }

    // Must stay declared before facades, which is initialised from it; members are built in
    // declaration order.
    VRDA::Testing::Shell::ShellWorld world;
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    Platform::Task<bool> entry;
};

}  // namespace VRDA::UI::Scene::Card::CAR001::Testing
