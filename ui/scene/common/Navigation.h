#pragma once

#include <cstdint>
#include <string>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace Platform::Engine {
class GameObject;
class RectTransform;
}  // namespace Platform::Engine
namespace Platform::UI {
class CanvasGroup;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Common {

// The strip under the header that names the page and gives a one-line hint for it. It slides in
// from the left while fading in; a hint wider than its mask runs as a ticker.
class Navigation final : public Platform::Engine::Component {
public:
    enum class NavigationType : std::int32_t { None = 0, Back = 1, Title = 2, All = 3 };

    enum class PageType : std::int32_t {
        MainStory = 0,
        SideStory = 1,
        CardStory = 2,
        EventStory = 3,
        Fight = 4,
        FightOrganization = 5,
        FightOrganizationConfirmation = 6,
        Training = 7,
        TrainingOrganization = 8,
        Gacha = 9,
        Fighter = 10,
        FighterDetails = 11,
        Status = 12,
        Card = 13,
        Team = 14,
        Exchange = 15,
        ItemExchange = 16,
        EventExchange = 17,
        Item = 18,
        Album = 19,
        StillAlbum = 20,
        CardAlbum = 21,
        VoiceAlbum = 22,
        Music = 23,
        Event = 24,
        TrespassingFight = 25,
        Shop = 26,
    };

    enum class NaviType : std::int32_t {
        None = 0,
        SelectStory = 1,
        SelectFighter = 2,
        FighterDetails = 3,
        SelectCard = 4,
        SelectEventStory = 5,
        SelectFight = 6,
        SelectTraining = 7,
        TakeNewCard = 8,
        CheckFighterDetail = 9,
        UseCard = 10,
        SelectTeam = 11,
        SelectExchange = 12,
        UseFightStar = 13,
        UseEventPoint = 14,
        CheckItem = 15,
        SelectAlbum = 16,
        CheckStill = 17,
        CheckCardDetail = 18,
        CheckVoice = 19,
        ListenVoice = 20,
        ListenMusic = 21,
        CollectEventPoint = 22,
        Shop = 23,
    };

    struct Parts {
        Platform::Engine::GameObject* rootObjcet = nullptr;
        Platform::UI::CanvasGroup* rootCanvasGroup = nullptr;
        Platform::Engine::GameObject* buttonOojcet = nullptr;
        Platform::Engine::GameObject* titleOojcet = nullptr;
        Platform::UI::Text* pageNameText = nullptr;
        // A child of the mask, moved along x by the ticker.
        Platform::UI::Text* messageText = nullptr;
        Platform::Engine::RectTransform* maskRectTransform = nullptr;
    };

    // Seconds the hint rests at its start before it runs, and its speed in units a second.
    static constexpr float SCROLL_WAIT_TIME = 5;
    static constexpr float SCROLL_SPEED = 50;

    const Platform::Engine::Vector3 HIDE_STATE_LEFT_ROOT_OBJECT_POSITION;

    Navigation();

    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    Platform::Task<void> OpenNavigation(NavigationType type, PageType pageType, NaviType naviType);
    // An empty page name keeps the one shown.
    Platform::Task<void> OpenNavigation(NavigationType type, std::string pageName, std::string naviMessage);
    Platform::Task<void> Show();
    Platform::Task<void> Hide();

    // A value outside the tables logs an error and answers the empty text.
    static std::string GetPageName(PageType type);
    static std::string GetNaviMessage(NaviType type);

    void DisplayNavigation(NavigationType type);
    // Sets both texts and starts the ticker for a hint wider than the mask, or stops it.
    void SetNavigation(const std::string& pageName, const std::string& naviMessage);
    bool IsScrolling() const noexcept { return m_scrollRoutine.IsRunning(); }

protected:
    void Awake() override;

private:
    Platform::Engine::Routine ScrollMessage();
    Platform::Engine::OwnedTask<void> HideExec();
    void SetMessageX(float x);
    float MessageX() const;

    Parts m_parts;
    Platform::Engine::RoutineHandle m_scrollRoutine;
};

}  // namespace VRDA::UI::Scene::Common
