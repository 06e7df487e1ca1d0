/*
 * Names the templates of three services and declares the one call that registers them. The manager
 * names "DownloadManager", "WebViewManager" and "TutorialManager" must keep the spelling
 * ShellLayouts.h uses for them: the scene root finds its managers by that text, and one it cannot
 * find is left unmade.
 */
#pragma once

namespace VRDA::UI::Layout::Services {

// The templates of the download, web page and how-to-play services.
inline constexpr const char* DOWNLOAD_MANAGER = "DownloadManager";
inline constexpr const char* DOWNLOAD_SNS_DIALOG = "DownloadSnsDialog";
inline constexpr const char* DOWNLOAD_DIALOG = "DownloadDialog";
inline constexpr const char* VOICE_DOWNLOAD_DIALOG = "VoiceDownloadDialog";
inline constexpr const char* VOICE_DOWNLOAD_CONFIRMATION_DIALOG = "VoiceDownloadConfirmationDialog";
inline constexpr const char* FULL_VOICE_DOWNLOAD_CONFIRMATION_DIALOG = "FullVoiceDownloadConfirmationDialog";
inline constexpr const char* WEB_VIEW_MANAGER = "WebViewManager";
inline constexpr const char* WEB_VIEW_DIALOG = "WebViewDialog";
inline constexpr const char* TUTORIAL_MANAGER = "TutorialManager";
inline constexpr const char* TUTORIAL_DIALOG = "TutorialDialog";
inline constexpr const char* TUTORIAL_PAGE = "TutorialPage";
inline constexpr const char* TUTORIAL_PAGE_DOT = "TutorialPageDot";

void RegisterServiceLayouts();

}  // namespace VRDA::UI::Layout::Services
