#pragma once

namespace VRDA::UI::Layout::Title {

// The title scene's template and the widgets placed in it.
inline constexpr const char* TITLE_SCENE = "TitleScene";
inline constexpr const char* CACHE_CLEAR_DIALOG = "CacheClearDialog";
// The scene code the title is loaded by.
inline constexpr const char* TITLE_SCENE_CODE = "TIT001";

// Registers the templates above and the title scene with the running frame loop.
void RegisterTitleLayouts();

}  // namespace VRDA::UI::Layout::Title
