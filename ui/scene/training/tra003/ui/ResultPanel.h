/*
 * Splits the result screen into steps that a caller awaits one by one, with the state those steps
 * share. SetParts comes first and Init second, since Init writes into the parts and stores the
 * fighter count and rank-up results used later. Skip only raises a flag, and PlayFighterAnimation
 * is the step that obeys it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/training/ResultFighterData.h"
#include "infrastructure/data/training/ResultPlayerData.h"
#include "infrastructure/data/training/ResultRewardData.h"
#include "platform/async/Task.h"
#include "platform/engine/Math.h"
#include "platform/engine/OwnedTask.h"
#include "platform/engine/Routine.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Training::TRA003::UI {

class ResultFighter;
class ResultRank;

// What a finished training run or fight brought: the fighters' pictures sliding in, the player's
// and every fighter's rank gauge, the friendship gains, the finish message and the blinking tap
// highlight. The owning screen drives it step by step and decides what a tap does.
class ResultPanel : public VRDA::UI::Common::UIPanelBase {
public:
    using FighterList = Infrastructure::Data::List<Infrastructure::Data::Training::ResultFighterData>;
    using RewardList = Infrastructure::Data::List<Infrastructure::Data::Training::ResultRewardData>;
    using ImageMap = std::map<std::int32_t, std::shared_ptr<Platform::Assets::Sprite>>;
    using TapCallback = std::function<Platform::Task<void>()>;

    // Length of one rise or one fall, so a whole blink takes 2 seconds.
    static constexpr float HIGHLIGHT_TAPSCREEN_DURATION = 1.0f;
    static constexpr float SHOW_FIGHTER_DURATION = 0.3f;
    static constexpr float SHOW_UI_DURATION = 0.5f;
    static constexpr const char* FAVORITE_POINT_SE = "se_07_favoritepoint";
    // Start position of pictures with an odd index; those with an even index use the left one.
    const Platform::Engine::Vector3 RIGHT_ROOT_OBJECT_POSITION;
    const Platform::Engine::Vector3 LEFT_ROOT_OBJECT_POSITION;

    // Pointers held without ownership. A null entry is passed over wherever the panel uses it.
    struct Parts {
        ResultRank* playerRank = nullptr;
        std::vector<ResultFighter*> fighters;
        // Matched to fighters by index; it may be shorter, and a fighter without a root is still
        // filled.
        std::vector<Platform::Engine::GameObject*> fighterImageRoots;
        Platform::UI::Text* speechText = nullptr;
        Platform::UI::Image* winImage = nullptr;
        Platform::UI::Image* loseImage = nullptr;
        Platform::UI::Image* tapScreenImage = nullptr;
        Platform::UI::Button* fullScreenButton = nullptr;
        Platform::UI::CanvasGroup* uiCanvasGroup = nullptr;
    };

    ResultPanel();
    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const noexcept { return m_parts; }

    // Fewer fighter records than widgets hides the widgets left over.
    void Init(const Infrastructure::Data::Training::ResultPlayerData& playerData,
              const FighterList& fighterList, const ImageMap& fighterImageList, const RewardList& rewardList,
              const std::vector<std::string>& storyList, bool isSendPresentBox,
              const std::string& finishMessage);
    void ShowWin();
    void ShowLose();
    void RegisterClickFullScreenButtonCallback(TapCallback action) {
        m_onClickFullScreenButtonCallback = std::move(action);
    }
    Platform::Engine::OwnedTask<void> PlayFighterAnimation();
    void DisabledTap();
    // Yields true when the player's rank rose, as found by Init.
    Platform::Engine::OwnedTask<bool> PlayGaugeAnimationPlayer();
    // Yields the records of the fighters whose rank rose, in slot order, once all gauges have
    // finished.
    Platform::Engine::OwnedTask<FighterList> PlayGaugeAnimationFighter();
    Platform::Engine::OwnedTask<void> PlayClosenessAnimation();
    // Call this before StartTapAnimation, which ends at once while the button is disabled.
    void EnabledTab();
    void StartTapAnimation();
    // Changes nothing by itself; a running entrance notices it on its next frame and jumps to the
    // end state.
    void Skip() noexcept { m_isSkipped = true; }
    // Bound to the full-screen button.
    Platform::Task<void> OnClickFullScreenButton();

    bool IsSkipped() const noexcept { return m_isSkipped; }

private:
    Platform::Engine::Routine TapScreenAnimation();
    void PlayValueChange();
    bool IsTapInteractable() const;

    Parts m_parts;
    bool m_isSkipped = false;
    bool m_isPlayerRankUp = false;
    FighterList m_rankUpFighterList;
    // The smaller of the widget and record counts, so an index below it is valid in both lists.
    std::size_t m_fighterCount = 0;
    // May be empty, in which case a tap just disables the button.
    TapCallback m_onClickFullScreenButtonCallback;
};

}  // namespace VRDA::UI::Scene::Training::TRA003::UI
