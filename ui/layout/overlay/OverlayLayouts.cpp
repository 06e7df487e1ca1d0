/*
 * Builds the layer drawn over the scenes, with the ring effect for taps, and draws its circles in
 * code. The canvas builder adds its layers as siblings, so the order of the calls is the order of
 * drawing, and then hands pointers to them to one component on the root. The two tap effects share
 * a ring builder and differ in name and colour; TapRing grows and fades the ring frame by frame.
 * The circle sprites and the loading animation are made once and shared.
 */
#include "ui/layout/overlay/OverlayLayouts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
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

// A circle with soft edges, white for the colour to tint, hollow inside thickness texels of its rim.
std::shared_ptr<Platform::Assets::Sprite> CircleSprite(float thickness, const char* name) {
    constexpr int size = 64;
    // One texel short of the half size, so the soft rim fades out before the texture's edge and is
    // not cut flat there.
    constexpr float outer = size / 2.0f - 1;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The half texel measures from texel centres, which keeps the circle symmetric about
            // the middle of an even-sized texture.
            const float dx = static_cast<float>(x) + 0.5f - size / 2.0f;
            const float dy = static_cast<float>(y) + 0.5f - size / 2.0f;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float inside = std::clamp(outer - d, 0.0f, 1.0f);
            // With thickness 5 the hole's radius is 31 - 5 = 26: a texel at distance 28 is opaque,
            // one at 26.5 or 30.5 is half covered. With thickness 64 the radius is -33, so this
            // factor is 1 everywhere and the disc is solid.
            const float beyondHole = std::clamp(d - (outer - thickness), 0.0f, 1.0f);
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(inside * beyondHole * 255));
        }
    }
    return Platform::Assets::Sprite::Create(
        std::make_shared<Platform::Assets::Texture2D>(size, size, std::move(rgba), name));
}

const std::shared_ptr<Platform::Assets::Sprite>& RingSprite() {
    // Built on the first call and kept, so later rings reuse the one texture.
    static const std::shared_ptr<Platform::Assets::Sprite> sprite = CircleSprite(5, "tap_ring");
    return sprite;
}

const std::shared_ptr<Platform::Assets::Sprite>& DotSprite() {
    static const std::shared_ptr<Platform::Assets::Sprite> sprite = CircleSprite(64, "loading_dot");
    return sprite;
}

constexpr const char* LOADING_ANIMATOR = "LoadingSpinner";
constexpr int LOADING_DOTS = 8;

// One turn of the dots a second, for as long as the indicator is up.
void RegisterLoadingAnimator() {
    using namespace Platform::Animation;
    // Each new indicator comes through here, so a controller already registered is left as it is.
    if (AnimatorControllers::Find(LOADING_ANIMATOR)) {
        return;
    }
    AnimatorStateData spin;
    spin.name = "spin";
    spin.length = 1;
    spin.loop = true;
    AnimationTrack turn;
    // Must match the name of the dots' panel in AddLoadingIndicator. Only that panel turns; the
    // disc and the words stay still.
    turn.path = "Dots";
    turn.property = TrackProperty::Rotation;
    // The last key is a full turn from the first, so the loop restarts without a visible jump.
    turn.keys = {Keyframe{0, {0}}, Keyframe{1, {-360}}};
    spin.tracks.push_back(std::move(turn));
    AnimatorControllerData data;
    data.states.push_back(std::move(spin));
    AnimatorControllers::Register(LOADING_ANIMATOR, std::move(data));
}

// The indicator between scenes: a ring of dots fading round its circle, turning, over a dark disc
// with the words under it, at the screen's bottom right.
GameObject& AddLoadingIndicator(GameObject& parent) {
    RegisterLoadingAnimator();
    Platform::UI::Image& badge =
        AddImage(parent, "Animation", Place::At({200, 200}, {820, -400}), {0.05f, 0.06f, 0.12f, 0.75f});
    badge.SetSprite(DotSprite());
    GameObject& dots = AddPanel(badge.GetGameObject(), "Dots", Place::At({120, 120}, {0, 16}));
    for (int i = 0; i < LOADING_DOTS; ++i) {
        // Sine for x and cosine for y put dot 0 at the top and go clockwise. Dot 2 stands at a
        // quarter turn, {46, 0}, with alpha 0.8; the last, dot 7, has 0.3.
        const float angle = 6.2831853f * static_cast<float>(i) / LOADING_DOTS;
        Platform::UI::Image& dot = AddImage(dots, "Dot" + std::to_string(i),
                                            Place::At({20, 20}, {46 * std::sin(angle), 46 * std::cos(angle)}),
                                            {1, 1, 1, 1 - 0.1f * static_cast<float>(i)});
        dot.SetSprite(DotSprite());
    }
    AddText(badge.GetGameObject(), "Text", Place::At({200, 40}, {0, -70}), "Loading",
            {.fontSize = 24, .color = Color::White()});
    auto& animator = badge.GetGameObject().AddComponent<Platform::Animation::Animator>();
    animator.SetController(LOADING_ANIMATOR);
    // Unscaled time keeps the dots turning at the same pace when the game's time is slowed or
    // stopped.
    animator.SetUpdateMode(Platform::Animation::Animator::UpdateMode::UnscaledTime);
    return badge.GetGameObject();
}

// The image has to be on the object for TapRing to show anything. Only the colour's red, green and
// blue last: TapRing::Show replaces its alpha.
void BuildTapEffect(GameObject& root, Color color) {
    MakeRect(root, Place::At({TapRing::SIZE, TapRing::SIZE}));
    auto& image = root.AddComponent<Platform::UI::Image>();
    image.SetSprite(RingSprite());
    image.SetColor(color);
    // The effect must never take the press it was made for.
    image.SetRaycastTarget(false);
    root.AddComponent<TapRing>();
}

}  // namespace

// Sets the small, most opaque look at once, without waiting for time to pass.
void TapRing::Start() {
    Show(0);
}

void TapRing::Update() {
    m_elapsed += Platform::Engine::Time::UnscaledDeltaTime();
    // The cap at 1 makes the last step land exactly on full size and zero alpha. After 0.2 of the
    // 0.4 seconds t is 0.5, which gives scale 0.675 and alpha 0.275.
    Show(std::min(m_elapsed / GROW_SECONDS, 1.0f));
}

void TapRing::Show(float t) {
    auto* image = GetComponent<Platform::UI::Image>();
    // A disabled image marks a finished ring, so the updates that follow until the object is
    // removed change nothing.
    if (image == nullptr || !image->Enabled()) {
        return;
    }
    const float scale = START_SCALE + (1 - START_SCALE) * t;
    GetTransform().SetLocalScale({scale, scale, 1});
    Color color = image->GetColor();
    color.a = START_ALPHA * (1 - t);
    image->SetColor(color);
    // At t = 1 the alpha is already zero, so switching the image off is not seen.
    if (t >= 1) {
        image->SetEnabled(false);
    }
}

namespace {

void BuildOverlay(GameObject& root) {
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>().SetSortingOrder(OVERLAY_SORTING_ORDER);
    // Drawing order, lowest first: the screens' dialogs under the transition cover; the error
    // dialogs above the cover and the touch mask, so a failure can be answered at any time.
    GameObject& overlayDialogRoot = AddPanel(root, "OverlayDialogRoot");
    // Download dialogs are drawn over the screens' own dialogs but still under the cover.
    GameObject& downloadDialogRoot = AddPanel(root, "DownloadDialogRoot");

    GameObject& cover = AddPanel(root, "Transition");
    auto& coverGroup = cover.AddComponent<Platform::UI::CanvasGroup>();
    // While a screen changes, nothing of either screen can be touched through the fade.
    Platform::UI::Image& fade = TakePresses(AddImage(cover, "Fade", Place::Fill(), Color::Black()));
    auto& transition = cover.AddComponent<Scene::Common::SceneTransition>(
        Scene::Common::SceneTransition::Parts{.canvasGroup = &coverGroup, .fadeImage = &fade});
    // Starts inactive, so the black fade neither shows nor takes presses until the cover is
    // activated.
    cover.SetActive(false);

    // Added after the cover, so the indicator stays visible over a black screen.
    GameObject& loading = AddPanel(root, "LoadingAnimation");
    loading.AddComponent<Platform::UI::CanvasGroup>();
    GameObject& spinner = AddLoadingIndicator(loading);
    auto& loadingAnimation = loading.AddComponent<Common::LoadingAnimation>(&spinner);

    GameObject& maskRoot = AddPanel(root, "TouchMask");
    // While it is shown, nothing of the screen under it can be touched.
    Platform::UI::Image& mask = TakePresses(AddImage(maskRoot, "Mask", Place::Fill(), Color::Clear()));
    // The component sits on the layer's root and is given the child that holds the image, so the
    // two can be switched separately.
    auto& touchMask = maskRoot.AddComponent<Common::TouchMask>(&mask.GetGameObject());

    GameObject& errorDialogRoot = AddPanel(root, "ErrorDialogRoot");

    // The last layer, so rings are drawn even over error dialogs; they can lie there because their
    // images take no presses.
    GameObject& tapRoot = AddPanel(root, "TapEffect");
    GameObject* cameraObject = GameObject::Create("TapEffectCamera", &tapRoot);
    auto& camera = cameraObject->AddComponent<Platform::UI::Camera>();
    auto& tapEffect = tapRoot.AddComponent<Common::TapEffectGenerator>(Common::TapEffectGenerator::Parts{
        .camera = &camera, .normalEffect = TAP_EFFECT_NORMAL, .heartEffect = TAP_EFFECT_HEART});

    // Added last, since it needs pointers to the parts built above.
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
    // The same ring in pink; the alpha given here is replaced like that of the white one.
    Platform::Engine::Templates::Register(TAP_EFFECT_HEART, [](GameObject& root) {
        BuildTapEffect(root, Color{1, 0.4f, 0.7f, 1});
    });
}

}  // namespace VRDA::UI::Layout::Overlay
