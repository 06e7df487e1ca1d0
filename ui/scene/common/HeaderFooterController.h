#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "ui/scene/common/Navigation.h"
#include "ui/shell/project/IHeaderFooterController.h"
#include "ui/shell/project/SceneConstant.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Button;
class CanvasGroup;
}  // namespace Platform::UI
namespace VRDA::Infrastructure::Data::User {
class FooterData;
class PointData;
}  // namespace VRDA::Infrastructure::Data::User

namespace VRDA::UI::Scene::Common {

class BackButton;
class Footer;
class Header;

// The one component through which a menu screen drives its frame: header, footer, navigation
// bar, back button and the dimming background behind an opened footer menu. It fetches the
// player status once per screen, lays the frame out by scene type, routes the footer's buttons
// and the option menu's choices to scene changes, and opens the option menu, the profile, the
// crystal shop and the recovery-item lists. It lives and dies with its screen.
class HeaderFooterController final : public Platform::Engine::Component,
                                     public Project::IHeaderFooterController {
public:
    // Seconds of every slide and fade of the frame.
    static constexpr float HEADER_FOOTER_MOVE_TIME = 0.1f;

    // The frame a screen was opened with; a screen opened without one was set up wrongly, which
    // the error names by the screen's kind ("card", "shop", ...).
    static HeaderFooterController& Of(Project::IHeaderFooterController* controller, const char* screen);

    enum class HeaderActivePattern : std::int32_t { All = 0, All_SelectButton = 1, Simple = 2 };
    enum class SubFooterType : std::int32_t { None = 0, Story = 1, Management = 2 };

    struct Parts {
        Header* header = nullptr;
        Footer* footer = nullptr;
        Navigation* navigation = nullptr;
        std::string playerProfileDialogTemplate;
        Platform::UI::Button* storyBtutton = nullptr;
        Platform::UI::Button* managementBtutton = nullptr;
        Platform::Engine::GameObject* bgObject = nullptr;
        Platform::UI::CanvasGroup* bgCanvasGroup = nullptr;
        Platform::UI::Button* bgButton = nullptr;
        BackButton* backButton = nullptr;
        std::string etcDialogTemplate;
    };

    HeaderFooterController();
    ~HeaderFooterController() override;

    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const noexcept { return m_parts; }

    Platform::Task<bool> CallInterface();
    Platform::Task<void> Active(Defines::SceneConstant::Type type);
    Platform::Task<void> SetNavigation(Navigation::NavigationType type, Navigation::PageType pageType,
                                       Navigation::NaviType naviType);
    Platform::Task<void> SetNavigationInScene(Navigation::NavigationType type, std::string pageName,
                                              std::string naviMessage);
    void SetBackButtonEvent(std::function<Platform::Task<void>()> handler);
    void SetFP(const Infrastructure::Data::User::PointData& pointData);
    void SetTP(const Infrastructure::Data::User::PointData& pointData);
    bool IsFpMax() const override;
    bool IsTpMax() const override;
    void SetFighterPoint(std::int32_t fightStar) override;
    void SetCrystal(std::int32_t crystal) override;
    Platform::Task<void> OpenHeaderInScene();
    Platform::Task<void> CloseHeaderInScene();
    Platform::Task<void> CloseNavigationInScene();
    Platform::Task<void> ShowBg();
    Platform::Task<void> HideBg();
    Platform::Task<void> ChangeBg();
    Platform::Task<void> Invalidation();
    bool IsHeaderAndFooterMove() const;
    Platform::Task<void> NextScene(Defines::SceneConstant::Type scene);
    Platform::Task<void> OpenSubFooter(SubFooterType type);

    bool IsMainFooterAlways() const noexcept { return m_isMainFooterAlways; }
    const std::shared_ptr<const Infrastructure::Data::User::FooterData>& FooterData() const noexcept {
        return m_footerData;
    }

    // Bound to the layout's buttons; each is started, not awaited.
    void OnClickMenuButton();
    void OnClickHomeButton();
    void OnClickBg();
    void OnClickRank();
    void OnClickMainStory();
    void OnClickSideStory();
    void OnClickCardStory();
    void OnClickEventStory();
    void OnClickBattle();
    void OnClickFormation();
    void OnClickTraining();
    void OnClickFighter();
    void OnClickCard();
    void OnClickGacha();
    // The last handler started, for those who wait on it.
    const Platform::Task<void>& LastHandler() const noexcept { return m_lastHandler; }

protected:
    void Awake() override;

private:
    Platform::Task<void> OpenShopDialog();
    Platform::Task<void> OpenTpItemList();
    Platform::Task<void> OpenFpItemList();
    void OnClickOption();
    Platform::Engine::OwnedTask<void> OnClickOptionExec();
    Platform::Engine::OwnedTask<void> OnClickOptionDialogNextScene(Defines::SceneConstant::Type type);
    void OnOptionDialogClick();
    Platform::Engine::OwnedTask<void> OnClickRankExec();
    Platform::Engine::OwnedTask<void> NextSceneExec(Defines::SceneConstant::Type scene);
    Platform::Engine::OwnedTask<void> OpenSubFooterExec(SubFooterType type);
    Platform::Engine::OwnedTask<void> ShowBgExec();
    Platform::Engine::OwnedTask<void> HideBgExec();
    Platform::Engine::OwnedTask<bool> CallInterfaceExec();
    Platform::Task<void> MenuToggle();
    Platform::Task<void> BgToggle();
    // Makes a dialog from the template as a child of this object, at scale 1; null (logged) when
    // the template is not registered.
    Platform::Engine::GameObject* MakeDialog(const std::string& templateName, const char* what);
    float BgAlpha() const;
    void Route(Defines::SceneConstant::Type scene);

    Parts m_parts;
    bool m_isMainFooterAlways = false;
    std::shared_ptr<const Infrastructure::Data::User::FooterData> m_footerData;
    Platform::Task<void> m_lastHandler;
};

}  // namespace VRDA::UI::Scene::Common
