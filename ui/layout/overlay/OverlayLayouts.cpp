#include "ui/layout/overlay/OverlayLayouts.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/layout/LayoutKit.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TapEffectGenerator.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/scene/common/SceneTransition.h"

namespace VRDA::UI::Layout::Overlay {

namespace {

using Platform::Engine::GameObject;
using Platform::UI::Color;

void BuildTapEffect(GameObject& root, Color color) {
    MakeRect(root, Place::At({80, 80}));
    auto& image = root.AddComponent<Platform::UI::Image>();
    image.SetColor(color);
    // The effect must never take the press it was made for.
    image.SetRaycastTarget(false);
}

void BuildOverlay(GameObject& root) {
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>().SetSortingOrder(OVERLAY_SORTING_ORDER);
    // Drawing order, lowest first: the screens' dialogs under the transition cover; the error
    // dialogs above the cover and the touch mask, so a failure can be answered at any time.
    GameObject& overlayDialogRoot = AddPanel(root, "OverlayDialogRoot");
    GameObject& downloadDialogRoot = AddPanel(root, "DownloadDialogRoot");

    GameObject& cover = AddPanel(root, "Transition");
    auto& coverGroup = cover.AddComponent<Platform::UI::CanvasGroup>();
    Platform::UI::Image& fade = AddImage(cover, "Fade", Place::Fill(), Color::Black());
    auto& transition = cover.AddComponent<Scene::Common::SceneTransition>(
        Scene::Common::SceneTransition::Parts{.canvasGroup = &coverGroup, .fadeImage = &fade});
    cover.SetActive(false);

    GameObject& loading = AddPanel(root, "LoadingAnimation");
    loading.AddComponent<Platform::UI::CanvasGroup>();
    Platform::UI::Image& spinner =
        AddImage(loading, "Animation", Place::At({120, 120}, {820, -400}), Color::White());
    spinner.SetRaycastTarget(false);
    auto& loadingAnimation = loading.AddComponent<Common::LoadingAnimation>(&spinner.GetGameObject());

    GameObject& maskRoot = AddPanel(root, "TouchMask");
    Platform::UI::Image& mask = AddImage(maskRoot, "Mask", Place::Fill(), Color::Clear());
    auto& touchMask = maskRoot.AddComponent<Common::TouchMask>(&mask.GetGameObject());

    GameObject& errorDialogRoot = AddPanel(root, "ErrorDialogRoot");

    GameObject& tapRoot = AddPanel(root, "TapEffect");
    GameObject* cameraObject = GameObject::Create("TapEffectCamera", &tapRoot);
    auto& camera = cameraObject->AddComponent<Platform::UI::Camera>();
    auto& tapEffect = tapRoot.AddComponent<Common::TapEffectGenerator>(Common::TapEffectGenerator::Parts{
        .camera = &camera, .normalEffect = TAP_EFFECT_NORMAL, .heartEffect = TAP_EFFECT_HEART});

    root.AddComponent<Common::OverlayCanvas>(Common::OverlayCanvas::Parts{
        .transition = &transition,
        .touchMask = &touchMask,
        .loadingAnimation = &loadingAnimation,
        .tapEffectGenerator = &tapEffect,
        .overlayDialogRoot = &overlayDialogRoot,
        .errorDialogRoot = &errorDialogRoot,
        .downloadDialogRoot = &downloadDialogRoot,
    });
}

}  // namespace

void RegisterOverlayLayouts() {
    Platform::Engine::Templates::Register(OVERLAY_CANVAS, BuildOverlay);
    Platform::Engine::Templates::Register(TAP_EFFECT_NORMAL,
                                          [](GameObject& root) { BuildTapEffect(root, Color::White()); });
    Platform::Engine::Templates::Register(TAP_EFFECT_HEART, [](GameObject& root) {
        BuildTapEffect(root, Color{1, 0.4f, 0.7f, 1});
    });
}

}  // namespace VRDA::UI::Layout::Overlay
