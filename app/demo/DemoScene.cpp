/*
 * Builds the demo scene wholly in code. Register gives the SceneManager a builder, and loading the
 * scene runs Build, which places everything under one canvas, laid out in 1920 by 1080 units from
 * the bottom-left corner. The skeleton names its part pictures only by string, and the renderer
 * fetches them through PartSprite, so the names in DemoSkeleton and PartSprite must agree. The
 * button's position comes from the constants that the off-screen run also taps at.
 */
#include "app/demo/DemoScene.h"

#include <vector>

#include "app/demo/TapCounter.h"
#include "app/demo/VideoSurface.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/assets/VideoClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoPlayer.h"

namespace Vrda::App {
namespace {

using Platform::Assets::Sprite;
using Platform::Assets::Texture2D;
using Platform::Engine::GameObject;
using Platform::UI::Color;
namespace UI = Platform::UI;
namespace Animation = Platform::Animation;

// A rectangle with its bottom-left corner at (x, y) of its parent, in reference units.
GameObject* Place(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
    GameObject* object = GameObject::CreateUI(name, parent);
    Platform::Engine::RectTransform& rect = *object->GetRectTransform();
    // With both anchors on one point, the size delta set below is the plain width and height,
    // whatever the size of the parent.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({x, y});
    rect.SetSizeDelta({w, h});
    return object;
}

UI::Text& Label(GameObject* object, const std::string& text, int size, UI::TextAnchor alignment) {
    auto& label = object->AddComponent<UI::Text>();
    label.SetFontSize(size);
    label.SetAlignment(alignment);
    label.SetText(text);
    // Labels ignore the pointer, so a tap on the button's text is taken by the button beneath it.
    label.SetRaycastTarget(false);
    return label;
}

// A square picture of one colour with a rim of a darker one, border pixels wide.
std::shared_ptr<Texture2D> FramedTexture(int size, int border, Color fill, Color rim, std::string name) {
    std::vector<std::uint8_t> rgba;
    // The cast comes first so that the product is computed in std::size_t and not in int. A
    // 48-pixel picture takes 48 * 48 * 4 = 9216 bytes.
    rgba.reserve(static_cast<std::size_t>(size) * size * 4);
    const auto fill32 = fill.ToColor32();
    const auto rim32 = rim.ToColor32();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // For size 48 and border 16, columns and rows 0 to 15 and 32 to 47 are rim, which
            // leaves a 16 by 16 fill in the middle.
            const bool edge = x < border || y < border || x >= size - border || y >= size - border;
            const auto c = edge ? rim32 : fill32;
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return std::make_shared<Texture2D>(size, size, std::move(rgba), std::move(name));
}

// Makes a four-part figure with one two-second animation, "idle". Parts refer to their parent by
// position in the list: the body has -1 and is the root, the other three have 0 and hang from it.
// Draw order is separate from list order: armL stands third but has the lowest, 0, and armR the
// highest, 3. Timelines use the same list positions, so reordering the parts means changing the
// timelines too.
std::shared_ptr<Animation::SkeletonData> DemoSkeleton() {
    using Animation::PartData;
    const auto part = [](std::string name, std::string image, int parent, int order, float w, float h,
                         float x, float y) {
        PartData p;
        p.name = std::move(name);
        p.image = std::move(image);
        p.parent = parent;
        p.drawOrder = order;
        p.width = w;
        p.height = h;
        p.setup.x = x;
        p.setup.y = y;
        return p;
    };
    std::vector<PartData> parts = {
        part("body", "demo_body", -1, 1, 120, 180, 0, 120),
        part("head", "demo_head", 0, 2, 110, 110, 0, 150),
        part("armL", "demo_arm", 0, 0, 40, 150, -85, 10),
        part("armR", "demo_arm", 0, 3, 40, 150, 85, 10),
    };
    Animation::AnimationData idle{"idle", 2, {}, {}};
    // Keys one part's angle at 0, 1 and 2 seconds; the nullopt channels are left without a key.
    // The first and last keys are equal, so the loop restarts without a jump.
    const auto swing = [](int index, float angle) {
        Animation::PartTimeline timeline{index, {}};
        timeline.keys.push_back(
            {0, std::nullopt, std::nullopt, 0.0f, std::nullopt, std::nullopt, std::nullopt});
        timeline.keys.push_back(
            {1, std::nullopt, std::nullopt, angle, std::nullopt, std::nullopt, std::nullopt});
        timeline.keys.push_back(
            {2, std::nullopt, std::nullopt, 0.0f, std::nullopt, std::nullopt, std::nullopt});
        return timeline;
    };
    // 2 and 3 are armL and armR in the list above; the opposite signs make the arms swing as
    // mirror images.
    idle.timelines.push_back(swing(2, -35));
    idle.timelines.push_back(swing(3, 35));
    // Part 1 is the head. Its keys start and end at 150, the y it was set up with, and lift it by
    // 15 units to 165 halfway through.
    Animation::PartTimeline bob{1, {}};
    bob.keys.push_back({0, std::nullopt, 150.0f, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
    bob.keys.push_back({1, std::nullopt, 165.0f, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
    bob.keys.push_back({2, std::nullopt, 150.0f, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
    idle.timelines.push_back(bob);
    return std::make_shared<Animation::SkeletonData>(std::move(parts),
                                                     std::vector<Animation::AnimationData>{idle});
}

// Creates the whole scene below a new canvas. A missing picture or logo clip does not stop it: the
// picture falls back to a flat grey, and the logo simply gets no player.
void Build() {
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<UI::Canvas>();
    Place("Backdrop", canvas, 0, 0, 1920, 1080)->AddComponent<UI::Image>().SetColor({0.11f, 0.13f, 0.19f, 1});

    Label(Place("Title", canvas, 60, 950, 1800, 120),
          "<size=64>描画デモ</size>  <color=#FFD24A>日本語</color>の<color=#7FD8FF>リッチテキスト</color>と"
          "<size=28>いろいろな部品</size>",
          44, UI::TextAnchor::MiddleLeft);

    // An image: the title background the build made.
    auto& picture = Place("Picture", canvas, 60, 560, 640, 360)->AddComponent<UI::Image>();
    if (auto sprite = Platform::Assets::Resources::Load<Sprite>("Images/Title/Bg/title_bg")) {
        picture.SetSprite(sprite);
    } else {
        picture.SetColor({0.3f, 0.3f, 0.35f, 1});
    }

    // A 9-slice panel: the rim stays 16 units wide however large the panel.
    GameObject* panel = Place("Panel", canvas, 760, 560, 480, 360);
    auto& sliced = panel->AddComponent<UI::Image>();
    // The last argument, the sprite's border, equals the 16-pixel rim that FramedTexture paints,
    // so only the plain middle is stretched. On this 480 by 360 panel the middle covers 448 by 328
    // units. Changing one of the two numbers alone would stretch part of the rim or leave fill in
    // the corners.
    sliced.SetSprite(
        Sprite::Create(FramedTexture(48, 16, {0.95f, 0.93f, 0.85f, 1}, {0.8f, 0.35f, 0.2f, 1}, "frame"),
                       {0, 0, 48, 48}, {0.5f, 0.5f}, 100, {16, 16, 16, 16}));
    sliced.SetType(UI::Image::Type::Sliced);
    auto& panelText = Label(Place("Text", panel, 30, 30, 420, 300), "九分割パネル\n角は伸びません", 36,
                            UI::TextAnchor::MiddleCenter);
    panelText.SetColor({0.2f, 0.15f, 0.1f, 1});

    // A button counting taps, with a tone on each.
    GameObject* button =
        Place("Button", canvas, DemoScene::BUTTON_X - 240, DemoScene::BUTTON_Y - 70, 480, 140);
    button->AddComponent<UI::Image>().SetColor({0.2f, 0.55f, 0.9f, 1});
    button->AddComponent<UI::Button>();
    // Without this the source could start by itself when the scene opens, not on a tap.
    button->AddComponent<Platform::Audio::AudioSource>().SetPlayOnAwake(false);
    auto& count = Label(Place("Label", button, 0, 0, 480, 140), "", 48, UI::TextAnchor::MiddleCenter);
    // The counter is given the label's address, so the label has to live as long as the counter;
    // both hang from the same button.
    button->AddComponent<TapCounter>().Bind(
        &count, Platform::Assets::Resources::Load<Platform::Assets::AudioClip>("Sounds/SE/se_01_tap_common"));

    // A logo clip.
    GameObject* video = Place("Logo", canvas, 60, 250, 480, 270);
    video->AddComponent<UI::Image>().SetColor(Color::White());
    if (auto clip = Platform::Assets::Resources::Load<Platform::Assets::VideoClip>("Movies/logo_studio")) {
        video->AddComponent<Platform::Video::VideoPlayer>().SetClip(clip);
    }
    // Added after the player, and also when no clip was found and the object has no VideoPlayer.
    video->AddComponent<VideoSurface>();

    // A scrolling list behind a mask.
    GameObject* list = Place("List", canvas, 1300, 80, 560, 840);
    list->AddComponent<UI::Image>().SetColor({0.18f, 0.2f, 0.27f, 1});
    list->AddComponent<UI::Mask>();
    auto& scroll = list->AddComponent<UI::ScrollRect>();
    scroll.SetHorizontal(false);
    GameObject* content = GameObject::CreateUI("Content", list);
    Platform::Engine::RectTransform& contentRect = *content->GetRectTransform();
    // The content hangs from the list's top-left corner, so the first row shows at the start and
    // the rows run downwards with negative y.
    contentRect.SetAnchors({0, 1}, {0, 1});
    contentRect.SetPivot({0, 1});
    // Each of the 30 rows takes 110 units, 100 of height and a gap of 10, and one more gap closes
    // the end: 3310 units in all. The list shows 840 of them, which leaves 2470 to scroll. The 30
    // here and in the loop below must change together.
    contentRect.SetSizeDelta({560, 30 * 110.0f + 10});
    scroll.SetContent(&contentRect);
    for (int i = 0; i < 30; ++i) {
        GameObject* row = Place("Row" + std::to_string(i + 1), content, 10, 0, 540, 100);
        Platform::Engine::RectTransform& rect = *row->GetRectTransform();
        // Replaces the bottom-left anchoring and the position that Place set. Row tops then lie at
        // -10, -120 and so on to -3200 for the last, whose lower edge at -3300 leaves the closing
        // gap of 10.
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        rect.SetAnchoredPosition({10, -10 - 110.0f * static_cast<float>(i)});
        row->AddComponent<UI::Image>().SetColor(i % 2 ? Color(0.28f, 0.32f, 0.42f, 1)
                                                      : Color(0.24f, 0.27f, 0.36f, 1));
        // Labels count from 1 while i counts from 0, so the star falls on items 1, 4, 7 and so on.
        Label(Place("Text", row, 24, 0, 500, 100),
              "項目 " + std::to_string(i + 1) + (i % 3 == 0 ? "  <color=#FFD24A>★</color>" : ""), 36,
              UI::TextAnchor::MiddleLeft);
    }

    // A skeleton waving its arms.
    GameObject* fighter = Place("Fighter", canvas, 880, 0, 10, 10);
    auto& skeleton = fighter->AddComponent<Animation::SkeletonGraphic>();
    // The skeleton data goes in first, because the animation started on the next line is one that
    // this data defines.
    skeleton.Initialize(DemoSkeleton());
    skeleton.State().SetAnimation(0, "idle", true);
    skeleton.SetRaycastTarget(false);

    // Particles.
    auto& sparks = Place("Sparks", canvas, 1150, 200, 10, 10)->AddComponent<Animation::ParticleSystem>();
    // A reference to the system's own settings, so the values written here are in place when Play
    // is called. At 40 particles a second living 1.2 seconds each, about 48 are alive at once.
    Animation::ParticleSystem::Settings& settings = sparks.Main();
    settings.loop = true;
    settings.duration = 2;
    settings.emissionRate = 40;
    settings.startLifetime = 1.2f;
    settings.startSpeed = 160;
    settings.startSize = 22;
    settings.startColor = {1, 0.7f, 0.25f, 0.9f};
    sparks.Play();
}

}  // namespace

// Builds nothing yet: Build runs when the scene is loaded, so this has to be called before the
// loop boots into NAME.
void DemoScene::Register() {
    Platform::Engine::SceneManager::RegisterScene(NAME, [] { Build(); });
}

// The three textures are made on the first call and kept for the life of the program; each
// matching call wraps one of them in a sprite. Both arms use "demo_arm" and so share a texture.
// The pictures are only 16 pixels square and are scaled to the size of the part, for example 120
// by 180 for the body.
std::shared_ptr<Sprite> DemoScene::PartSprite(const std::string& name) {
    static const auto body = FramedTexture(16, 2, {0.85f, 0.3f, 0.3f, 1}, {0.4f, 0.1f, 0.1f, 1}, "demo_body");
    static const auto head =
        FramedTexture(16, 2, {0.98f, 0.85f, 0.7f, 1}, {0.5f, 0.35f, 0.25f, 1}, "demo_head");
    static const auto arm = FramedTexture(16, 2, {0.9f, 0.6f, 0.3f, 1}, {0.45f, 0.25f, 0.1f, 1}, "demo_arm");
    if (name == "demo_body") {
        return Sprite::Create(body);
    }
    if (name == "demo_head") {
        return Sprite::Create(head);
    }
    if (name == "demo_arm") {
        return Sprite::Create(arm);
    }
    return nullptr;
}

}  // namespace Vrda::App
