#pragma once

#include <functional>
#include <string>

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class ScrollRect;
}
namespace VRDA::Infrastructure::Api {
class ISnsApi;
}

// What the messenger's three widgets share: the interface and the view of the screen they serve,
// and their lists' panels.
namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS {

// The device's answers on the download screen, the game server's on the home screen.
Infrastructure::Api::ISnsApi& SnsApiOf(bool isDownloadScreen);

// Shows the view of the screen and hides the other; answers the one shown (either may be absent).
Platform::UI::ScrollRect* ShowView(bool isDownloadScreen, Platform::UI::ScrollRect* home,
                                   Platform::UI::ScrollRect* download);

// Takes every panel out of the container at once (so that counting them right after sees none)
// and destroys them.
void RemovePanels(Platform::Engine::GameObject& container);

// Raises the loading animation and the touch mask, and lowers both once: at Lower, or when it goes
// (a step that ends early, throws, is cancelled or ends with its screen). handedOver, asked when
// lowering, answers true when a newer step raised them since and owns them now.
class BusyScope {
public:
    explicit BusyScope(std::function<bool()> handedOver = {});
    ~BusyScope() { Lower(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

    void Lower();

private:
    std::function<bool()> m_handedOver;
    bool m_lowered = false;
};

// A panel made from the registered template as the container's last child, at scale 1.
Platform::Engine::GameObject* AddPanel(const std::string& templateName,
                                       Platform::Engine::GameObject* container);

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS
