/*
 * Draws small UI trees off-screen and checks the pixels and counters that follow, and that window
 * input reaches the right object. The drawing tests build objects under the fixture's canvas, let
 * Draw step the engine and render, then sample the shot: At takes reference units from the
 * bottom-left, PixelAt takes target pixels from the top-left. Two ink helpers measure text in a
 * shot and in a line SDL2_ttf renders by itself, so that one can be held against the other. The
 * input tests pass SDL events to an InputRouter and step the host before they check the effect.
 */
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

#include "platform/animation/SkeletonGraphic.h"
#include "platform/render_sdl/InputRouter.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "tests/platform/render_sdl/RenderFixture.h"

namespace Platform::RenderSdl::Testing {
namespace {

using Engine::GameObject;
using UI::Color;
using UI::Color32;

constexpr Color32 BLACK{0, 0, 0, 255};
constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 GREEN{0, 255, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};

// A 30x30 picture with a 10-pixel border: red corners, blue edges, a green middle.
std::shared_ptr<Assets::Sprite> FramedSprite() {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            // Texel (5, 5) lies in both borders and is red, (15, 5) lies only in the y border and
            // is blue, and (15, 15) lies in neither and is green.
            const bool edgeX = x < 10 || x >= 20;
            const bool edgeY = y < 10 || y >= 20;
            const Color32 c = edgeX && edgeY ? RED : (edgeX || edgeY) ? BLUE : GREEN;
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    auto texture = std::make_shared<Assets::Texture2D>(30, 30, std::move(rgba), "frame");
    return Assets::Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
}

TEST_F(RenderTest, PanelsSlicesGroupsAndMasksShowWhereTheTreeSaysTheyAre) {
    Panel("Red", canvasObject, 100, 100, 200, 100, Color::Red());
    UI::Image& sliced = Panel("Sliced", canvasObject, 400, 100, 300, 200, Color::White());
    // Plain stretching would make the 10-texel corners 100 units wide and about 67 high, so the
    // samples at (420, 103) and (403, 120) would be red. Sliced, the corners stay 10 units, and
    // both points, 20 units along an edge, fall on blue.
    sliced.SetSprite(FramedSprite());
    sliced.SetType(UI::Image::Type::Sliced);

    // A half-transparent group of a blue panel over a red one.
    Panel("Under", canvasObject, 800, 100, 200, 200, Color::Red());
    // The group has the same rectangle as the red panel, so its child at (0, 0) covers that panel
    // exactly. At alpha 0.5 the blue over red gives 255 * 0.5, about 128, in both channels.
    GameObject* group = Rect("Group", canvasObject, 800, 100, 200, 200);
    group->AddComponent<UI::CanvasGroup>().SetAlpha(0.5f);
    Panel("Over", group, 0, 0, 200, 200, Color::Blue());

    // A 100x100 mask over a 300x300 child, the mask's own graphic hidden.
    UI::Image& maskImage = Panel("Mask", canvasObject, 1200, 200, 100, 100, Color::Green());
    maskImage.GetGameObject().AddComponent<UI::Mask>().SetShowMaskGraphic(false);
    // The offset counts from the mask's corner at (1200, 200), so the child covers 1100 to 1400
    // across and 100 to 400 up. The samples at (1150, 250) and (1250, 350) are therefore inside
    // the child, and only the mask keeps them black.
    Panel("Clipped", &maskImage.GetGameObject(), -100, -100, 300, 300, Color::Yellow());

    const Screenshot shot = Draw();
    const struct {
        const char* what;
        int x, y;
        Color32 expected;
    } cases[] = {
        {"panel", 150, 150, RED},
        {"beside the panel", 350, 150, BLACK},
        {"slice corner keeps its 10 units", 403, 103, RED},
        {"bottom edge past the corner", 420, 103, BLUE},
        {"left edge past the corner", 403, 120, BLUE},
        {"top-right corner", 696, 296, RED},
        {"stretched middle", 550, 200, GREEN},
        {"group alpha over red", 900, 200, {128, 0, 128, 255}},
        {"child inside the mask", 1250, 250, Color::Yellow().ToColor32()},
        {"child outside the mask", 1150, 250, BLACK},
        {"child above the mask", 1250, 350, BLACK},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(At(shot, c.x, c.y), c.expected)) << c.what;
    }
}

TEST_F(RenderTest, AWiderOrTallerWindowGetsBlackBarsAndTheScreenScaledInside) {
    Panel("Backdrop", canvasObject, 0, 0, 1920, 1080, Color::White());
    Panel("Corner", canvasObject, 0, 0, 192, 108, Color::Red());

    // 4:3: the reference screen is 800x450 in the middle, bars of 75 above and below.
    Screenshot shot = Draw(800, 600);
    EXPECT_TRUE(Near(shot.PixelAt(400, 30), BLACK));
    EXPECT_TRUE(Near(shot.PixelAt(400, 570), BLACK));
    EXPECT_TRUE(Near(shot.PixelAt(400, 300), {255, 255, 255, 255}));
    // The corner panel of 192 by 108 units shrinks by 800 / 1920 to 80 by 45 pixels, in columns 0
    // to 79 and rows 480 to 524. Column 40 is inside it and column 90 just past it, while row 520
    // is still above the lower bar.
    EXPECT_TRUE(Near(shot.PixelAt(40, 520), RED));  // a tenth of the screen at its bottom-left
    EXPECT_TRUE(Near(shot.PixelAt(90, 520), {255, 255, 255, 255}));

    // Wider than 16:9: the bars stand beside it.
    shot = Draw(1000, 450);
    // The height now sets the scale: 450 / 1080 of 1920 units is 800 pixels, which leaves 100 for
    // each bar, columns 0 to 99 and 900 to 999.
    EXPECT_TRUE(Near(shot.PixelAt(50, 225), BLACK));
    EXPECT_TRUE(Near(shot.PixelAt(950, 225), BLACK));
    EXPECT_TRUE(Near(shot.PixelAt(500, 225), {255, 255, 255, 255}));
}

// The ink of drawn text: the bounding box of the pixels that are not black.
SDL_Rect InkBox(const Screenshot& shot) {
    // The box starts inside out, so the first inked pixel sets all four sides. A shot without ink
    // keeps these values and returns a negative width and height, for example -1920 and -1080 at
    // full size.
    int minX = shot.Width(), minY = shot.Height(), maxX = -1, maxY = -1;
    for (int y = 0; y < shot.Height(); ++y) {
        for (int x = 0; x < shot.Width(); ++x) {
            const Color32 p = shot.PixelAt(x, y);
            if (p.r > 40 || p.g > 40 || p.b > 40) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// The ink box of a line as SDL2_ttf renders it whole, relative to the line's top-left.
SDL_Rect FaceInkBox(const std::string& utf8, int size) {
    // SDL_ttf must be initialised before this call. The font and both surfaces belong to this
    // function, which frees them before it returns.
    TTF_Font* font = TTF_OpenFontIndex(UI::FontLibrary::Default().Path().c_str(), size, 0);
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, utf8.c_str(), {255, 255, 255, 255});
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_RGBA32, 0);
    int minX = rgba->w, minY = rgba->h, maxX = -1, maxY = -1;
    for (int y = 0; y < rgba->h; ++y) {
        for (int x = 0; x < rgba->w; ++x) {
            // RGBA32 puts alpha in the fourth byte on any byte order, and rows are stepped by
            // pitch because they may be padded. The threshold matches InkBox: white at alpha 40
            // over black shows as 40 in each channel.
            const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
            if (p[3] > 40) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(line);
    TTF_CloseFont(font);
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

TEST_F(RenderTest, DrawnTextLandsWhereTheFaceWouldDrawTheLineWhole) {
    const std::string line = "Hamburg 日本語の文字";
    GameObject* object = Rect("Label", canvasObject, 100, 500, 1600, 200);
    UI::Text& text = object->AddComponent<UI::Text>();
    // At 1920x1080 one unit is one pixel, so the size here and the size given to FaceInkBox must
    // stay the same for the boxes to be comparable.
    text.SetFontSize(48);
    text.SetHorizontalOverflow(UI::HorizontalWrapMode::Overflow);
    text.SetText(line);
    const float width = text.PreferredWidth();

    const SDL_Rect ink = InkBox(Draw());
    const SDL_Rect face = FaceInkBox(line, 48);
    const int top = 1080 - 700;  // upper-left alignment: the line starts at the rectangle's top
    EXPECT_NEAR(ink.x, 100 + face.x, 2);
    EXPECT_NEAR(ink.y, top + face.y, 2);
    EXPECT_NEAR(ink.x + ink.w, 100 + face.x + face.w, 2);
    EXPECT_NEAR(ink.y + ink.h, top + face.y + face.h, 2);
    EXPECT_LE(ink.x + ink.w, 100 + width + 1);
}

TEST_F(RenderTest, RichTextRunsAreDrawnInTheirSizeAndColourWithinTheMeasuredWidth) {
    GameObject* object = Rect("Label", canvasObject, 100, 500, 1600, 200);
    UI::Text& text = object->AddComponent<UI::Text>();
    text.SetFontSize(32);
    text.SetHorizontalOverflow(UI::HorizontalWrapMode::Overflow);
    text.SetText("Tap <color=#FF0000>日本語</color><size=64>の文字</size>");
    const float width = text.PreferredWidth();
    const float height = text.PreferredHeight();

    const Screenshot shot = Draw();
    const SDL_Rect ink = InkBox(shot);
    EXPECT_GE(ink.x, 100);
    EXPECT_NEAR(ink.x + ink.w, 100 + width, 4);  // the last glyph's side bearing
    EXPECT_GE(ink.y, 1080 - 700);
    EXPECT_LE(ink.y + ink.h, 1080 - 700 + static_cast<int>(height) + 1);
    EXPECT_GT(ink.h, height / 2);  // the large run sets the line's height
    // Looks for one strongly red pixel and stops at the first. White or grey ink has equal
    // channels and can't pass, so a hit proves that the colour tag took effect.
    bool sawRed = false;
    for (int x = ink.x; x < ink.x + ink.w && !sawRed; ++x) {
        for (int y = ink.y; y < ink.y + ink.h && !sawRed; ++y) {
            const Color32 p = shot.PixelAt(x, y);
            sawRed = p.r > 200 && p.g < 40 && p.b < 40;
        }
    }
    EXPECT_TRUE(sawRed);
}

TEST_F(RenderTest, ATextureIsUploadedOnceAgainWhenItChangesAndDroppedWithIt) {
    UI::Image& image = Panel("Picture", canvasObject, 0, 0, 100, 100, Color::White());
    auto texture = SolidTexture(4, 4, RED);
    image.SetSprite(Assets::Sprite::Create(texture));
    Draw();
    // This is the second draw of an unchanged texture, so an upload count still at 1 shows that
    // the first upload was used again.
    EXPECT_TRUE(Near(At(Draw(), 50, 50), RED));
    EXPECT_EQ(renderer->Textures().UploadCount(), 1U);

    texture->SetPixels(SolidTexture(4, 4, BLUE)->Pixels());
    EXPECT_TRUE(Near(At(Draw(), 50, 50), BLUE));
    EXPECT_EQ(renderer->Textures().UploadCount(), 2U);

    // Both the image's sprite and the test's own pointer have to go before the draw, since either
    // would keep the texture alive and the renderer's count above zero.
    image.SetSprite(nullptr);
    texture.reset();
    Draw();
    EXPECT_EQ(renderer->Textures().Count(), 0U);
}

TEST_F(RenderTest, SkeletonPartsTakeTheirSpritesWithPremultipliedTint) {
    renderer = nullptr;
    Draw();  // makes the renderer, to give it the resolver
    // The resolver belongs to this renderer, so it has to be set after the first Draw, and later
    // draws must keep the same size: another size makes Draw build a new renderer without it.
    renderer->SetSpriteResolver([](const std::string& name) {
        return name == "body" ? Assets::Sprite::Create(SolidTexture(8, 8, GREEN)) : nullptr;
    });
    Animation::PartData body;
    body.name = "body";
    body.image = "body";
    body.width = 100;
    body.height = 100;
    Animation::PartData arm = body;
    arm.name = "arm";
    arm.image = "arm";  // no sprite: a plain quad of its colour
    arm.setup.x = 200;
    auto data = std::make_shared<Animation::SkeletonData>(std::vector{body, arm},
                                                          std::vector<Animation::AnimationData>{});
    auto& skeleton =
        Rect("Fighter", canvasObject, 500, 500, 10, 10)->AddComponent<Animation::SkeletonGraphic>();
    skeleton.Initialize(data);
    skeleton.SetColor({1, 1, 1, 0.5f});

    const Screenshot shot = Draw();
    // The tint's alpha must count once: 255 * 0.5 gives 128 over black, while counting it twice
    // would give about 64. The second sample is 200 units to the right, by the arm's setup.x, and
    // shows the plain white quad at half strength.
    EXPECT_TRUE(Near(At(shot, 505, 505), {0, 128, 0, 255}));  // half of green over black
    EXPECT_TRUE(Near(At(shot, 705, 505), {128, 128, 128, 255}));
}

TEST_F(RenderTest, AMousePressAtAWindowPixelReachesTheObjectUnderItAndNeverThroughABar) {
    int backdropClicks = 0;
    int buttonClicks = 0;
    // The backdrop reaches 200 units past the top and bottom of the screen, about 83 pixels at
    // this scale. That is more than the 75-pixel bars, so a press in a bar would hit it if bars
    // were not excluded.
    GameObject* backdrop = Rect("Backdrop", canvasObject, 0, -200, 1920, 1480);  // beyond the screen
    backdrop->AddComponent<UI::Image>();
    backdrop->AddComponent<UI::Button>().OnClick().AddListener([&] { ++backdropClicks; });
    GameObject* button = Rect("Button", canvasObject, 1500, 850, 200, 100);
    button->AddComponent<UI::Image>();
    button->AddComponent<UI::Button>().OnClick().AddListener([&] { ++buttonClicks; });
    Draw(800, 600);

    InputRouter input;
    // Events come in window points and the target has twice as many pixels each way. The button's
    // middle, at pixel row 75 + 75 = 150, is thus pressed at window row 75, and its column is 1600
    // * 400 / 1920 = 333.
    input.SetSizes(400, 300, 800, 600);  // a window of half the pixel density
    const auto click = [&](int x, int y) {
        SDL_Event event{};
        event.button = {};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        input.Handle(event);
        // The press and the release each get a frame of their own, and the counters are read only
        // after the second step.
        host.Step();
        event.type = event.button.type = SDL_MOUSEBUTTONUP;
        input.Handle(event);
        host.Step();
    };
    // The button's middle, (1600, 900) units, lies at 800/1920 of that, 75 pixels down the bar.
    click(1600 * 400 / 1920, (75 + 180 * 800 / 1920) / 2);
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(backdropClicks, 0);
    click(200, 10);  // the bar above: the backdrop reaches there, but nothing is hit
    EXPECT_EQ(backdropClicks, 0);
    // Window point (200, 100) is pixel (400, 200), 125 pixels below the upper bar. That is 300
    // units down the screen, at (960, 780), left of the button, so only the backdrop counts it.
    click(200, 100);
    EXPECT_EQ(backdropClicks, 1);
    EXPECT_EQ(buttonClicks, 1);
}

TEST_F(RenderTest, TypedTextAndTheEditingKeysReachTheFocusedInputField) {
    GameObject* object = Rect("Name", canvasObject, 100, 100, 400, 80);
    object->AddComponent<UI::Image>();
    auto& field = object->AddComponent<UI::InputField>();
    field.SetTextComponent(&Rect("Text", object, 0, 0, 400, 80)->AddComponent<UI::Text>());
    std::vector<std::string> ended;
    field.OnEndEdit().AddListener([&](const std::string& text) { ended.push_back(text); });
    Draw();
    field.ActivateInputField();
    host.Step();

    InputRouter input;
    const auto send = [&](SDL_Event event) {
        EXPECT_TRUE(input.Handle(event));
        host.Step();
    };
    SDL_Event typed{};
    typed.text.type = SDL_TEXTINPUT;
    // The event holds its text in a fixed array, and the size given here keeps the copy inside it
    // and terminated. The three characters take nine bytes of UTF-8.
    std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "日本語");
    send(typed);
    SDL_Event key{};
    key.key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    send(key);
    // Backspace has to remove a whole character, here three bytes, and not a single byte of it.
    EXPECT_EQ(field.GetText(), "日本");
    key.key.keysym.sym = SDLK_RETURN;
    send(key);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"日本"});
    key.key.keysym.sym = SDLK_a;  // other keys come as text, not as keys
    EXPECT_FALSE(input.Handle(key));
}

}  // namespace
}  // namespace Platform::RenderSdl::Testing
