#pragma once

namespace VRDA::UI::Layout::Splash {

// The built-in logo clips the splash plays, by resource path.
inline constexpr const char* STUDIO_LOGO_CLIP = "Movies/logo_studio";
inline constexpr const char* LICENSOR_LOGO_CLIP = "Movies/logo_licensor";

// Registers the splash ("SPL001") and caution ("SPL002") scenes, unless a scene of that code is
// registered already.
void RegisterSplashScenes();

}  // namespace VRDA::UI::Layout::Splash
