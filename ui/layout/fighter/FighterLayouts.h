#pragma once

namespace Platform::Engine {
class GameObject;
}
namespace VRDA::UI::Scene::Fighter::FIG001::UI {
class FighterListUIPanel;
}

namespace VRDA::UI::Layout::Fighter {

// The fighter screen: its scene, registered under its scene code, and the templates its present
// menu builds from.
inline constexpr const char* FIGHTER_SCENE = "FIG001";
inline constexpr const char* FIGHTER_PRESENT_ITEM = "FighterPresentItem";
inline constexpr const char* FIGHTER_PRESENT_PAGE = "FighterPresentPage";
inline constexpr const char* FIGHTER_PRESENT_PAGER = "FighterPresentPager";
inline constexpr const char* FIGHTER_PRESENT_PAGER_MARK = "FighterPresentPagerMark";
// The heart's animator states.
inline constexpr const char* FIGHTER_HEART_ANIMATOR = "FighterHeart";
// One face button per fighter of the sample world's master data (101 to 104).
inline constexpr int FIGHTER_BUTTON_COUNT = 4;

void RegisterFighterLayouts();

// The shared fighter list panel as the fighter screen lays it out, for the other screens that pick a
// fighter with it.
Scene::Fighter::FIG001::UI::FighterListUIPanel& BuildFighterListPanel(Platform::Engine::GameObject& parent);

}  // namespace VRDA::UI::Layout::Fighter
