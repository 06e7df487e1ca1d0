/*
 * Checks the fighter details panel, the profile dialog and the placement of the interaction
 * picture inside a running fighter scene. The fixture enters the scene before the test body, and
 * the tests reach the parts through the screen, fill them with made-up data and compare texts,
 * sizes and positions. Tasks are run to their end before their result is read. Replies queued on a
 * facade are used in the order given, so they are set right before the call that needs them.
 */
#include "ui/scene/fighter/fig001/ui/FighterDetailsUIPanel.h"

#include <gmock/gmock.h>

#include "platform/assets/TextAsset.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/support/HangGuard.h"
#include "tests/ui/scene/fighter/FighterWorld.h"
#include "ui/scene/fighter/fig001/ui/FighterImageChange.h"
#include "ui/scene/fighter/fig001/ui/FighterInteractUIPanel.h"
#include "ui/scene/fighter/fig001/ui/FighterIntimacyUp.h"
#include "ui/scene/fighter/fig001/ui/FighterProfileDialog.h"
#include "ui/scene/fighter/fig001/ui/FighterProfileRootObjectSetting.h"
#include "ui/shell/project/AssetLoader.h"

namespace VRDA::UI::Scene::Fighter::FIG001::UI {
namespace {

using VRDA::Tests::Support::HANG_GUARD;
using namespace FIG001::Testing;
using Platform::Engine::Vector3;
using TextAnswer = Response<std::shared_ptr<Platform::Assets::TextAsset>>;

class FighterDetailsTest : public ::testing::Test {
protected:
    FighterDetailsTest() { w.Enter(); }

    FighterDetailsUIPanel& Panel() { return *FighterWorld::Screen()->GetSceneParts().fighterDetailsUIPanel; }
    const std::string& Text(Platform::UI::Text* text) { return text->GetText(); }
    float GaugeWidth() { return Panel().GetParts().nextExperienceGaugeMask->Size().x; }

    FighterWorld w;
};

// The gauge shows the share of the rank already earned, 1 - next / (max - min). With 1 left
// between 100 and 103 that is 1 - 1/3, with 100 left between 100 and 200 it is 0. A span of 0
// gives 0 and must not be divided by; 5000 left of a span of 100 would give -49 and is held at 0.
// At the highest rank the text is MAX and the gauge is empty.
TEST_F(FighterDetailsTest, TheDetailsShowTheStatusWithSeparatorsAndTheGaugeItsShareOfTheRank) {
    // Must be read before the first Initialize, which changes the width that the fills are
    // measured against.
    const float full = GaugeWidth();
    ASSERT_GT(full, 0);
    const struct {
        const char* name;
        std::int32_t rank, rankMax;
        std::int64_t nextExp, minExp, maxExp;
        std::int32_t hp;
        std::int64_t intimacy;
        const char* hpText;
        const char* intimacyText;
        const char* maxText;
        const char* nextText;
        float fill;
    } cases[] = {
        {"mid rank", 5, 60, 1, 100, 103, 12345, 0, "12,345", "0", "＜＜ ＭＡＸ 60 ＞＞", "1",
         1.0f - 1.0f / 3.0f},
        {"nothing left to earn", 7, 60, 0, 100, 200, 1, 1234567, "1", "1,234,567", "＜＜ ＭＡＸ 60 ＞＞", "0",
         1},
        {"the whole span left", 7, 60, 100, 100, 200, 1000, 5, "1,000", "5", "＜＜ ＭＡＸ 60 ＞＞", "100", 0},
        {"the highest rank", 60, 60, 2500, 0, 1000, 0, 0, "0", "0", "＜＜ ＭＡＸ 60 ＞＞", "MAX", 0},
        {"a span of 0", 9, 30, 5, 300, 300, 2, 2, "2", "2", "＜＜ ＭＡＸ 30 ＞＞", "5", 0},
        {"more left than the span", 9, 30, 5000, 0, 100, 2, 2, "2", "2", "＜＜ ＭＡＸ 30 ＞＞", "5,000", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Panel().Initialize(101, "天城 ハヤト", false,
                           *Detail(c.intimacy, c.rank, c.rankMax, c.nextExp, c.minExp, c.maxExp, c.hp),
                           Picture(9));
        const auto& p = Panel().GetParts();
        EXPECT_EQ(Text(p.rankText), std::to_string(c.rank));
        EXPECT_EQ(Text(p.maxRankText), c.maxText);
        EXPECT_EQ(Text(p.nextExperienceText), c.nextText);
        EXPECT_EQ(Text(p.hpText), c.hpText);
        EXPECT_EQ(Text(p.intimacyText), c.intimacyText);
        EXPECT_EQ(Panel().GetIntimacy(), c.intimacy);
        EXPECT_FLOAT_EQ(GaugeWidth(), c.fill * full);
    }
    // The fill is worked out in single precision, as the gauge's own arithmetic is.
    EXPECT_EQ(FighterDetailsUIPanel::GaugeFill(StatusData(1, 60, 1, 0, 3, 0, 0, 0, 0)), 1.0f - 1.0f / 3.0f);
}

// The button's face and IsPartner follow the reply, not the click: a refused registration changes
// neither, and the mask and the loading display must still go away. The failure is queued for one
// call, so the next click registers and the one after it unregisters.
TEST_F(FighterDetailsTest, ThePartnerButtonRegistersOrUnregistersAndAFailureLeavesItsFace) {
    const auto& p = Panel().GetParts();
    Panel().Initialize(101, "天城 ハヤト", false, *Detail(), Picture(9));
    EXPECT_EQ(p.partnerButtonImage->GetSprite(), p.partnerOffSprite);

    w.facades.Fighter().OnRegisterPartner.Answer(FighterWorld::Failure());
    w.world.Finish(Panel().OnClickPartnerButton());
    EXPECT_EQ(p.partnerButtonImage->GetSprite(), p.partnerOffSprite);
    EXPECT_FALSE(Panel().IsPartner());
    EXPECT_FALSE(w.Masked());
    EXPECT_FALSE(w.Loading());

    w.world.Finish(Panel().OnClickPartnerButton());
    EXPECT_EQ(std::get<0>(w.facades.Fighter().OnRegisterPartner.LastCall()), 101);
    EXPECT_EQ(p.partnerButtonImage->GetSprite(), p.partnerOnSprite);
    EXPECT_TRUE(Panel().IsPartner());

    w.world.Finish(Panel().OnClickPartnerButton());
    EXPECT_EQ(w.facades.Fighter().OnUnregisterPartner.CallCount(), 1u);
    EXPECT_EQ(p.partnerButtonImage->GetSprite(), p.partnerOffSprite);

    // Coming back from the interaction keeps the flag the panel shows.
    w.world.Finish(Panel().OnClickPartnerButton());
    // InitializeBackScene takes no bool where Initialize has one, so the flag that is still true
    // comes from the click before.
    Panel().InitializeBackScene(101, "天城 ハヤト", *Detail(3), Picture(9));
    EXPECT_TRUE(Panel().IsPartner());
}

TEST_F(FighterDetailsTest, ThePictureSlidesOutLeftAndFadesIn130MsAndBack) {
    const auto& p = Panel().GetParts();
    Platform::Task<void> hiding = Panel().HideCharacter();
    // Two steps in, the picture must lie between 0 and -960, which shows that it slides instead of
    // jumping.
    w.Host().Step(2);
    EXPECT_LT(p.characterRootObj->LocalPosition().x, 0);
    EXPECT_GT(p.characterRootObj->LocalPosition().x, -960);
    w.world.Finish(hiding);
    EXPECT_EQ(p.characterRootObj->LocalPosition(), (Vector3{-960, 0, 0}));
    EXPECT_EQ(p.characterCanvasGroup->Alpha(), 0);
    w.world.Finish(Panel().ShowCharacter());
    EXPECT_EQ(p.characterRootObj->LocalPosition(), Vector3::Zero());
    EXPECT_EQ(p.characterCanvasGroup->Alpha(), 1);
}

TEST_F(FighterDetailsTest, ThePlacementTableTakesTheFightersFirstRowAndSkipsARowThatIsNotWhole) {
    // After Id and Name come the picture's place for landscape (a, b) and portrait (c, d), then
    // the touch area's place and size for landscape (e to h) and portrait (i to l). The word oops
    // stands in a portrait column, yet the landscape request for 102 passes over the whole row and
    // takes the next one. The second row of 101 must never be used.
    constexpr const char* table =
        "Id,Name,a,b,c,d,e,f,g,h,i,j,k,l\n"
        "101,x,1,2,3,4,5,6,7,8,9,10,11,12\n"
        "102,x,1,2,oops,4,5,6,7,8,9,10,11,12\n"
        "102,x,21,22,23,24,25,26,27,28,29,30,31,32\n"
        "101,x,91,92,93,94,95,96,97,98,99,90,91,92\n";
    FighterImageChange& change = *FighterWorld::Screen()
                                      ->GetSceneParts()
                                      .fighterInteractUIPanel->GetParts()
                                      .fighterIntimacyUp->GetParts()
                                      .landscape.fighterImageChange;
    const auto& p = change.GetParts();
    const struct {
        std::int32_t fighter;
        bool portrait;
        Vector3 pose, area;
        Platform::Engine::Vector2 size;
    } cases[] = {
        {101, false, {1, 2, 0}, {5, 6, 0}, {7, 8}},
        {101, true, {3, 4, 0}, {9, 10, 0}, {11, 12}},
        {102, false, {21, 22, 0}, {25, 26, 0}, {27, 28}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fighter) + (c.portrait ? " portrait" : " landscape"));
        change.ApplyCharacterPosition(table, c.fighter, c.portrait);
        EXPECT_EQ(p.fighterImage->GetTransform().LocalPosition(), c.pose);
        EXPECT_EQ(p.touchArea->LocalPosition(), c.area);
        EXPECT_EQ(p.touchArea->SizeDelta(), c.size);
    }
    // A fighter without a row keeps the places it had.
    change.ApplyCharacterPosition(table, 104, false);
    // The 21 and 22 are left from the last case above, so this check depends on the order of the
    // cases.
    EXPECT_EQ(p.fighterImage->GetTransform().LocalPosition(), (Vector3{21, 22, 0}));
}

TEST_F(FighterDetailsTest, TheFaceSitsWhereTheNovelDefineTableSaysForTheOrientation) {
    // FacePosition serves portrait and LargeFacePosition landscape, so one row gives 10, 260 or
    // 20, 420.
    constexpr const char* define =
        "Id,Name,FacePositionX,FacePositionY,LargeFacePositionX,LargeFacePositionY,a,b,c,d,e,f,g,FaceType\n"
        "101,ハヤト,10,260,20,420,0,0,0,0,0,0,0,2\n";
    constexpr const char* table = "Id,Name,a,b,c,d,e,f,g,h,i,j,k,l\n";
    FighterIntimacyUp& reaction =
        *FighterWorld::Screen()->GetSceneParts().fighterInteractUIPanel->GetParts().fighterIntimacyUp;
    for (const bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        FighterImageChange& change =
            *(portrait ? reaction.GetParts().portrait : reaction.GetParts().landscape).fighterImageChange;
        // Both texts are asked for through the same facade call, so the order counts: the define
        // table first, then the placement table, which here has a heading but no rows.
        w.facades.Asset().OnGetTextAsset.Answer(
            TextAnswer::Success(std::make_shared<Platform::Assets::TextAsset>("define", define)));
        w.facades.Asset().OnGetTextAsset.Answer(
            TextAnswer::Success(std::make_shared<Platform::Assets::TextAsset>("table", table)));
        Platform::Task<bool> init = change.Initialize(101, "pose", "face", portrait);
        w.world.Finish(init);
        ASSERT_TRUE(init.Result());
        EXPECT_EQ(change.GetParts().fighterFaceImage->GetTransform().LocalPosition(),
                  portrait ? (Vector3{10, 260, 0}) : (Vector3{20, 420, 0}));
        // Without this the second pass could be served from the texts already loaded and leave its
        // queued answers unused.
        w.Root().Asset()->CacheClear();
    }
    // Without its default face the picture does not stand.
    w.facades.Asset().OnGetSprite.Answer(Response<SpritePtr>::Success(Picture(4)));
    w.facades.Asset().OnGetSprite.Answer(Response<SpritePtr>::Failure(HandlingType::Retry, 1, "network"));
    FighterImageChange& change = *reaction.GetParts().landscape.fighterImageChange;
    Platform::Task<bool> init = change.Initialize(101, "pose_missing", "face_missing", false);
    w.world.Finish(init);
    EXPECT_FALSE(init.Result());
}

// A line holds 18 UTF-16 units, one line makes a height of 54, and each further line adds the font
// size of 30. So 36 units need two lines and 84, while 37 need three and 114. A line break starts
// a new count, and an empty line between two others still takes its height.
TEST_F(FighterDetailsTest, AProfileRowGrowsAFontSizeALineCountingUtf16Units) {
    FighterProfileDialog& dialog = *FighterWorld::Screen()->GetSceneParts().fighterProfileDialog;
    FighterProfileRootObjectSetting& row = *dialog.GetProfileParts().hobby;
    const float font = 30;
    const std::string eighteen = "あいうえおかきくけこさしすせそたちつ";
    // The last case keeps 17 characters of 3 UTF-8 bytes each and adds an emoji of two units, 19
    // in all, hence the second line.
    const struct {
        const char* name;
        std::string text;
        float height;
    } cases[] = {
        {"18 characters", eighteen, 54},
        {"19 characters", eighteen + "て", 54 + font},
        {"36 characters", eighteen + eighteen, 54 + font},
        {"37 characters", eighteen + eighteen + "と", 54 + 2 * font},
        {"two short lines", "走る\n泳ぐ", 54 + font},
        {"an empty line between", "走る\n\n泳ぐ", 54 + 2 * font},
        {"a character outside the basic plane counts two", std::string(eighteen, 0, 17 * 3) + "😀", 54 + font},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        row.Init(c.text);
        EXPECT_EQ(row.GetGameObject().GetRectTransform()->Size().y, c.height);
    }
}

// A missing photo makes the result false, but the texts are filled all the same, so the dialog can
// be read without it.
TEST_F(FighterDetailsTest, TheProfileFillsEveryTextAndAnswersFalseWithoutItsPhoto) {
    FighterProfileDialog& dialog = *FighterWorld::Screen()->GetSceneParts().fighterProfileDialog;
    Platform::Task<bool> filled = dialog.SetFighter(*Profile("no_such_photo"));
    // The photo is looked for on the thread pool.
    w.world.Host().RunUntilCompleted(filled, HANG_GUARD);
    EXPECT_FALSE(filled.Result());
    EXPECT_EQ(dialog.GetProfileParts().fullName->GetText(), "天城 ハヤト");
    EXPECT_EQ(dialog.GetProfileParts().voiceActor->GetText(), "CV.新田 湊");
    EXPECT_EQ(dialog.GetProfileParts().scrollRect->VerticalNormalizedPosition(), 1);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
