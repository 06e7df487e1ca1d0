/*
 * Names the row templates of the home screen's dialogs and declares the builders, each of which
 * puts one dialog under the given parent and returns it by reference.
 */
#pragma once

namespace Platform::Engine {
class GameObject;
}
namespace VRDA::UI::Scene::Mypage::MYP001::UI {
class CautionDialog;
class RecieveDialog;
namespace Mission {
class MissionDialog;
}
namespace PresentBox {
class PresentBoxDialog;
}
}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI

namespace VRDA::UI::Layout::Mypage {

// The home screen's dialogs and the templates of their rows.
inline constexpr const char* MISSION_ROW = "MypageMission";
inline constexpr const char* RECIEVE_ELEMENT = "MypageRecieveElement";
inline constexpr const char* PRESENT_ROW = "MypagePresent";
inline constexpr const char* HISTORY_ROW = "MypageHistory";
inline constexpr const char* PRESENT_PAGE_DOT = "MypagePresentPageDot";

// RegisterMypageLayouts calls this just before it registers the scene, whose builder then makes
// the four dialogs through the functions below.
void RegisterMypageDialogTemplates();

Scene::Mypage::MYP001::UI::Mission::MissionDialog& BuildMissionDialog(Platform::Engine::GameObject& parent);
Scene::Mypage::MYP001::UI::RecieveDialog& BuildRecieveDialog(Platform::Engine::GameObject& parent);
Scene::Mypage::MYP001::UI::PresentBox::PresentBoxDialog& BuildPresentBoxDialog(
    Platform::Engine::GameObject& parent);
Scene::Mypage::MYP001::UI::CautionDialog& BuildCautionDialog(Platform::Engine::GameObject& parent);

}  // namespace VRDA::UI::Layout::Mypage
