#pragma once

// The framework asset-package sample's template.
namespace VRDA::DevTools::Scenes::Layout {

inline constexpr const char* ASSET_BUNDLE_SAMPLE_SCENE = "KestroAssetBundleSampleScene";

// Registers the template above and the scene "KestroAssetBundleSample" with the running frame loop.
void RegisterAssetBundleSampleLayouts();

}  // namespace VRDA::DevTools::Scenes::Layout
