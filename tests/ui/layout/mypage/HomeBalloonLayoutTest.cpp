#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/mypage/FavoriteCardData.h"
#include "infrastructure/data/mypage/MypageInfoData.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/layout/BuiltHidden.h"
#include "tests/ui/layout/WorldExtent.h"
#include "ui/common/component/serif/SerifControl.h"
#include "ui/layout/mypage/MypageLayouts.h"
#include "ui/scene/mypage/myp001/ui/CharacterController.h"
#include "ui/scene/mypage/myp001/ui/MypagePanel.h"

namespace VRDA::UI::Layout {
namespace {

using Platform::Engine::GameObject;
using VRDA::Testing::Shell::ShellWorld;

// Characters that draw a glyph: everything but spaces and line breaks.
std::size_t Drawable(const std::string& text) {
    std::size_t count = 0;
    for (const char byte : text) {
        const auto unit = static_cast<unsigned char>(byte);
        count += (unit & 0xC0) != 0x80 && unit != ' ' && unit != '\n' ? 1 : 0;
    }
    return count;
}

// The home fighter's balloon says each of the home lines whole: a line that wrapped onto one line
// more than the balloon holds lost its last characters with that line.
TEST(HomeBalloonLayoutTest, TheBalloonDrawsEveryHomeLineWhole) {
    ShellWorld world;
    GameObject* made = BuiltHidden(world, Mypage::MYPAGE_PANEL);
    ASSERT_NE(made, nullptr);
    GameObject* balloon = made->Find("Center/Serif/Text");
    ASSERT_NE(balloon, nullptr);
    auto* line = balloon->GetComponent<Platform::UI::Text>();
    ASSERT_NE(line, nullptr);
    // The home lines of the sample master, the morning one first: a space after its greeting.
    for (const std::string said : {
             "おはよう！ 朝のロードワーク、一緒に行くか？",
             "昼飯はカツ丼に限る。\nお前も食うか？",
             "今日もよく戦ったな。ゆっくり休めよ。",
             "まだ起きてたのか？ 明日に響くぞ。",
             "夏だ！ 海だ！ トーナメントだ！",
         }) {
        line->SetText(said);
        line->Mesh();
        EXPECT_EQ(line->Glyphs().size(), Drawable(said)) << said;
        const Platform::Engine::Rect box = line->LastRect();
        for (const Platform::UI::GlyphPlacement& glyph : line->Glyphs()) {
            EXPECT_LE(glyph.rect.x + glyph.rect.width, box.x + box.width + 0.5f) << said;
        }
    }
}

// The balloon stands over the top of the fighter's tap area. A tap there reaches the fighter, who
// turns to the next favourite card, whether the balloon is hidden by its alpha or says a line.
TEST(HomeBalloonLayoutTest, ATapOnTheFightersTopUnderTheBalloonReachesTheFighter) {
    using namespace Infrastructure::Data::Mypage;
    ShellWorld world("HomeBalloonLayoutTestBoot");
    world.Host().Step(2);
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Platform::UI::Canvas>();
    auto* panel = Platform::Engine::Templates::Instantiate(Mypage::MYPAGE_PANEL, canvas)
                      ->GetComponent<Scene::Mypage::MYP001::UI::MypagePanel>();
    world.Facades().Asset().OnGetSprite.AnswerAlways(
        Infrastructure::Response::Response<std::shared_ptr<Platform::Assets::Sprite>>::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8))));
    std::vector<std::shared_ptr<const FavoriteCardData>> cards;
    for (int id = 0; id < 3; ++id) {
        cards.push_back(std::make_shared<const FavoriteCardData>(id, "card" + std::to_string(id),
                                                                 Infrastructure::Data::List<SpeechData>{},
                                                                 "image_" + std::to_string(id), false));
    }
    Platform::Task<void> init = panel->Init(std::make_shared<const MypageInfoData>(
        0, "", Infrastructure::Data::List<BannerData>{}, std::move(cards),
        std::vector<MypageInfoData::PopupInformation>{}, 0, 0, false, 0));
    world.Finish(init);
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    panel->GetGameObject().SetActive(true);
    world.Host().Step(1);

    const auto* character = panel->CharacterController();
    const Extent area = ExtentOf(*panel->GetGameObject().Find("Center/CharacterButton"));
    const Extent bubble = ExtentOf(*panel->GetGameObject().Find("Center/Serif"));
    // The tap area's upper eighth, where the balloon lies over it.
    const Platform::Engine::Vector2 top{
        (std::max(area.left, bubble.left) + std::min(area.right, bubble.right)) / 2,
        area.top - (area.top - area.bottom) / 16};
    ASSERT_GT(top.y, bubble.bottom);
    ASSERT_LT(top.y, bubble.top);
    auto& group = *panel->GetGameObject().Find("Center/Serif")->GetComponent<Platform::UI::CanvasGroup>();
    ASSERT_EQ(group.Alpha(), 0.0f);
    world.Host().Tap(top);
    EXPECT_EQ(character->DisplayCardIndex(), 1) << "a tap under the hidden balloon missed the fighter";

    Platform::Task<void> line = character->GetParts().serif->SetSerif("おはよう！", 60000);
    world.Host().RunUntil([&group] { return group.Alpha() >= 1.0f; });
    world.Host().Tap(top);
    EXPECT_EQ(character->DisplayCardIndex(), 2) << "a tap on the balloon's line missed the fighter";
}

}  // namespace
}  // namespace VRDA::UI::Layout
