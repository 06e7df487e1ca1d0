#pragma once

namespace Platform::Engine {
class GameObject;
}
namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS {
class SnsPanelManager;
}

namespace VRDA::UI::Layout::Mypage {

// The home screen's parts: the home panel with its banners, and the messenger in its two forms
// (the home screen's full-screen layer and the download screen's side panel), with the templates
// their lists and pages are made from.
inline constexpr const char* MYPAGE_SCENE = "MYP001";
inline constexpr const char* MYPAGE_PANEL = "MypagePanel";
inline constexpr const char* MYPAGE_CAMPAIGN_BANNER = "MypageCampaignBanner";
inline constexpr const char* MYPAGE_EVENT_BANNER = "MypageEventBanner";
inline constexpr const char* SNS_PANEL = "SnsPanel";
inline constexpr const char* SNS_PANEL_DOWNLOAD = "SnsPanelDownload";
inline constexpr const char* SNS_FIGHTER_PANEL = "SnsFighterPanel";
inline constexpr const char* SNS_FIGHTER_PANEL_DOWNLOAD = "SnsFighterPanelDownload";
inline constexpr const char* SNS_CONTACT_PLAYER = "SnsContactPlayer";
inline constexpr const char* SNS_CONTACT_CHARACTER = "SnsContactCharacter";
inline constexpr const char* SNS_CONTACT_PLAYER_DOWNLOAD = "SnsContactPlayerDownload";
inline constexpr const char* SNS_CONTACT_CHARACTER_DOWNLOAD = "SnsContactCharacterDownload";
inline constexpr const char* SNS_STAMP = "SnsStamp";
inline constexpr const char* SNS_STAMP_SELECT = "SnsStampSelect";
inline constexpr const char* SNS_STAMP_PAGE = "SnsStampPage";
inline constexpr const char* SNS_STAMP_PAGE_DOWNLOAD = "SnsStampPageDownload";

void RegisterMypageLayouts();

// The download form of the messenger built into place (the download screen's "SnsPanel"); answers
// its manager.
Scene::Mypage::MYP001::UI::SNS::SnsPanelManager& BuildDownloadSnsPanel(Platform::Engine::GameObject& place);

}  // namespace VRDA::UI::Layout::Mypage
