#pragma once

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

// A panel made from the registered template as the container's last child, at scale 1.
Platform::Engine::GameObject* AddPanel(const std::string& templateName,
                                       Platform::Engine::GameObject* container);

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS
