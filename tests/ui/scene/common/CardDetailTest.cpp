/*
 * Drives the card detail dialog, the card zoom panel and the special effect list, and checks what
 * their widgets show. The tests that load pictures queue the answers with NextPicture, start a
 * set-up, run it to its end with Finish, and then read the widgets through the parts that the
 * dialogs expose. Answers are handed out in the order the pictures are asked for, skill icons
 * before card pictures in the detail dialog, so an answer too many or too few shifts the later
 * ones. Taps go through the host by object path, and the host is stepped so that opening and
 * closing can play out.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/CardWidgetsWorld.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/scene/common/CardZoomPanel.h"
#include "ui/scene/common/card/CardDetailAttributeIcon.h"
#include "ui/scene/common/card/CardDetailAwaken.h"
#include "ui/scene/common/card/CardDetailLockIcon.h"
#include "ui/scene/common/card/CardDetailSkill.h"
#include "ui/scene/common/dialog/CardDetailDialog.h"
#include "ui/scene/common/dialog/CardSpEffectDialog.h"
#include "ui/shell/project/AssetLoader.h"

namespace VRDA::UI::Scene::Common::Dialog {
namespace {

namespace Layouts = Layout::Card;
using Attribute = Infrastructure::Data::Card::CardData::Attribute;
using Infrastructure::Data::Card::SpecialEffectData;

// GoogleTest builds a new fixture for each test, so the dialog, the queued answers and the list of
// asked pictures start fresh. Within one test they carry over from one set-up to the next, which
// several tests below rely on.
class CardDetailTest : public UI::Testing::CardWidgetsWorld {
protected:
    CardDetailTest() : dialog(Make<CardDetailDialog>(Layouts::CARD_DETAIL_DIALOG)) {}

    // Answers the two skill icons and the picture, then sets the dialog up for the card.
    bool SetUpOwned(const std::shared_ptr<const CardData>& card,
                    const std::shared_ptr<const DetailData>& detail, bool isCloseRelese = false) {
        // An owned card shows a single picture, before or after awakening, so three answers are
        // enough; an album card needs four. The card's picture has to come last, because the skill
        // icons are asked for first and would otherwise take it.
        NextPicture(Picture());
        NextPicture(Picture());
        NextPicture(picture);
        return Finish(dialog.Setup(detail, card, isCloseRelese)).Result();
    }
    // Taps are sent by position on the host, so the tests that tap an owned card's dialog go
    // through here first.
    void OpenAndSettle() {
        dialog.Open();
        Host().Step(30);
    }
    const CardDetailDialog::DetailParts& Parts() { return dialog.GetDetailParts(); }
    std::string Text(Platform::UI::Text* text) { return text->GetText(); }
    // Asks by resource id, which is the detail's tag with a suffix such as _skill1 or
    // _thumb_before.
    bool Cached(const std::string& id) { return Root().Asset()->IsCached(id); }

    // Members are initialised in the order they are declared, so this picture exists before the
    // constructor makes the dialog.
    Sprite picture = Picture(12);
    CardDetailDialog& dialog;
};

// Both rows run on the same dialog, locked first and open second, so the second round also shows
// that a new set-up replaces the locked text and colour of the card before it.
TEST_F(CardDetailTest, AnOwnedCardBeforeAwakeningShowsItsSecondSkillLocked) {
    // With awakening 0 the second skill reads Lv.1, has the unlock hint in place of its
    // description and uses the disabled colour. With awakening 1 it reads Lv.5 with its own
    // description, and the card picture asked for changes from c0_thumb_before to c1_thumb_after.
    const struct {
        int awakening;
        std::string level2, text2;
        bool enabled2;
        const char* picture;
    } cases[] = {{0, "Lv.1", "覚醒１段階で解放", false, "c0_thumb_before"},
                 {1, "Lv.5", "skill 2", true, "c1_thumb_after"}};
    for (const auto& c : cases) {
        // The tag ends up in the name and in the resource ids, so the two rows ask for pictures
        // that can be told apart.
        const std::string tag = "c" + std::to_string(c.awakening);
        ASSERT_TRUE(
            SetUpOwned(Card({.level = 35, .awakeningCount = c.awakening, .attributeType = Attribute::Vital}),
                       Detail(tag)));
        const Card::CardDetailSkill::Parts& skill1 = Parts().cardDetailSkill1->GetParts();
        const Card::CardDetailSkill::Parts& skill2 = Parts().cardDetailSkill2->GetParts();
        // 35 is the level of the owned card, while 60 is the maximum of a Detail made without a
        // level of its own.
        EXPECT_EQ(Text(Parts().levelText), "35/60");
        EXPECT_EQ(Text(Parts().nameText), "【" + tag + "】");
        EXPECT_EQ(Text(Parts().specialSkillName), "必殺");
        EXPECT_EQ(Text(skill1.levelText), "Lv.3");
        EXPECT_EQ(Text(skill1.descriptText), "skill 1");
        EXPECT_EQ(skill1.descriptText->GetColor(), skill1.enableColor);
        EXPECT_EQ(Text(skill2.levelText), c.level2);
        EXPECT_EQ(Text(skill2.descriptText), c.text2);
        EXPECT_EQ(skill2.descriptText->GetColor(), c.enabled2 ? skill2.enableColor : skill2.desableColor);
        // Keeps the colour check above meaningful: with two equal colours it would pass for a
        // locked and an open skill alike.
        EXPECT_NE(skill2.enableColor, skill2.desableColor);
        // The list of asked pictures grows over both rows, so only its last entry belongs to the
        // card just set up.
        EXPECT_EQ(PicturesAsked().back(), c.picture);
        EXPECT_EQ(Parts().cardImage->GetSprite(), picture);
        // The picture button and the before/after switch belong to the album view; for an owned
        // card the first is disabled and the second hidden. The effect button is hidden because
        // this detail carries no effects.
        EXPECT_FALSE(Parts().cardButton->Interactable());
        EXPECT_FALSE(Parts().toggleButtonGroup->GetGameObject().ActiveSelf());
        EXPECT_FALSE(Parts().specialEffectButton->GetGameObject().ActiveSelf());
        EXPECT_TRUE(Parts().attributeIcon->GetGameObject().ActiveSelf());
    }
}

TEST_F(CardDetailTest, AnAlbumCardShowsItsMaximumLevelEveryMarkAndAnOpenLockAndOpensItself) {
    // Locked beforehand, so that the open lock checked below must come from the set-up and not
    // from the initial state.
    Parts().cardDetailLockIcon->SetLock(true);
    const Sprite before = Picture(3), after = Picture(4);
    for (const Sprite& answer : {Picture(), Picture(), before, after})
        NextPicture(answer);
    // The last argument tells whether the card is awakened. In Setup the last argument is the
    // release flag instead, so the two calls must not be confused.
    ASSERT_TRUE(Finish(dialog.Setup_CardAlbum(Detail("album", 70), Attribute::Brave, false)).Result());
    // The album has no owned level to show, so the maximum of 70 passed to Detail stands on both
    // sides of the slash.
    EXPECT_EQ(Text(Parts().levelText), "70/70");
    EXPECT_EQ(Text(Parts().cardDetailSkill2->GetParts().levelText), "Lv.5");
    const auto& marks = Parts().cardDetailAwaken->GetParts();
    // The mark at index 0 is left out of the check; the marks from index 1 on must all carry the
    // enabled picture although the card is not awakened.
    for (std::size_t i = 1; i < marks.awakenImageList.size(); ++i)
        EXPECT_EQ(marks.awakenImageList[i]->GetSprite(), marks.awakenEnableSprite) << i;
    EXPECT_FALSE(Parts().cardDetailLockIcon->IsLock());
    // The flag and the picture are checked separately, since a flag that changes alone would leave
    // the old lock on screen.
    EXPECT_EQ(Parts().cardDetailLockIcon->GetParts().lockImage->GetSprite(),
              Parts().cardDetailLockIcon->GetParts().unLockSprite);
    EXPECT_FALSE(Parts().specialEffectButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(Parts().cardImage->GetSprite(), before);
    EXPECT_TRUE(dialog.IsBeforeToggleEnable());
    EXPECT_TRUE(Parts().cardButton->Interactable());
    // Not awakened: the switch shows, on the before picture, but cannot be tapped.
    EXPECT_TRUE(Parts().toggleButtonGroup->GetGameObject().ActiveSelf());
    for (auto* toggle : Parts().toggleButtonGroup->Buttons())
        EXPECT_FALSE(toggle->Button()->Interactable());
    // Index 0 is the before toggle and index 1 the after toggle.
    EXPECT_TRUE(Parts().toggleButtonGroup->Buttons()[0]->IsOn());
    EXPECT_FALSE(Parts().toggleButtonGroup->Buttons()[1]->IsOn());
    // No call to Open is made in this test, so the set-up itself has shown the dialog. It has also
    // turned on the release at closing, which the caller of Setup has to ask for.
    EXPECT_TRUE(dialog.GetGameObject().ActiveSelf());
    EXPECT_TRUE(dialog.IsCloseRelese());
    // Compares the whole list, so it fixes the order of the requests that the queued answers
    // depend on, and shows that both card pictures are loaded at once rather than at the first
    // flip.
    EXPECT_EQ(PicturesAsked(), (std::vector<std::string>{"album_skill1", "album_skill2", "album_thumb_before",
                                                         "album_thumb_after"}));
    EXPECT_TRUE(TouchOn());
}

// The two pictures are different sprites, so the image on screen tells which side is shown,
// independently of the state the dialog reports.
TEST_F(CardDetailTest, AnAwakenedAlbumCardStartsAfterAndOnlyTheOtherToggleFlipsThePicture) {
    const Sprite before = Picture(3), after = Picture(4);
    for (const Sprite& answer : {Picture(), Picture(), before, after})
        NextPicture(answer);
    ASSERT_TRUE(Finish(dialog.Setup_CardAlbum(Detail("awake"), Attribute::Strike, true)).Result());
    Host().Step(30);
    EXPECT_EQ(Parts().cardImage->GetSprite(), after);
    EXPECT_EQ(dialog.GetAwakenState(), CardDetailDialog::AwakenState::After);

    // This side is already on. The tap must neither switch it off nor flip the picture, as a plain
    // on/off toggle would.
    Host().Tap(Child(dialog, "Window/AwakenSwitch/After"));
    EXPECT_EQ(Parts().cardImage->GetSprite(), after);
    EXPECT_EQ(dialog.GetAwakenState(), CardDetailDialog::AwakenState::After);
    Host().Tap(Child(dialog, "Window/AwakenSwitch/Before"));
    EXPECT_EQ(Parts().cardImage->GetSprite(), before);
    EXPECT_TRUE(dialog.IsBeforeToggleEnable());
    // The same rule on the other side: a second tap on Before leaves the before picture in place.
    Host().Tap(Child(dialog, "Window/AwakenSwitch/Before"));
    EXPECT_EQ(Parts().cardImage->GetSprite(), before);
}

// The switch marks the picture shown even where it cannot be tapped, also after an awakened card
// marked the other one, and whether or not the dialog has opened yet.
TEST_F(CardDetailTest, TheAlbumSwitchMarksThePictureShownOnEveryCard) {
    // Reads the sprite drawn on the toggle's own button. IsOn could be right while the face still
    // shows the old mark, so both are checked.
    const auto face = [](const ::VRDA::UI::Component::Button::ToggleButton* toggle) {
        return toggle->Button()->GetGameObject().GetComponent<Platform::UI::Image>()->GetSprite();
    };
    const auto& toggles = Parts().toggleButtonGroup->Buttons();
    ASSERT_EQ(toggles.size(), 2u);
    // Holds the marked face found in the first round; the later rounds must show the same sprite
    // on whichever toggle is on.
    Sprite marked;
    int step = 0;
    // The third round is the one that would catch a mark left behind by the awakened card. The tag
    // is built from the step and not from the flag, because false comes up twice.
    for (const bool awakened : {false, true, false}) {
        SCOPED_TRACE(step);
        const std::string tag = "card" + std::to_string(step++);
        for (const Sprite& answer : {Picture(), Picture(), Picture(3), Picture(4)})
            NextPicture(answer);
        ASSERT_TRUE(Finish(dialog.Setup_CardAlbum(Detail(tag), Attribute::Strike, awakened)).Result());
        Host().Step(30);
        // Matches the order of the toggles, so 1 - shown is the index of the other one: for an
        // awakened card 1 is shown and 0 is not.
        const std::size_t shown = awakened ? 1 : 0;
        EXPECT_TRUE(toggles[shown]->IsOn());
        EXPECT_FALSE(toggles[1 - shown]->IsOn());
        ASSERT_NE(face(toggles[shown]), face(toggles[1 - shown])) << "the picture shown is marked";
        if (!marked)
            marked = face(toggles[shown]);
        EXPECT_EQ(face(toggles[shown]), marked);
        EXPECT_EQ(dialog.IsBeforeToggleEnable(), !awakened);
    }
}

TEST_F(CardDetailTest, AFailedPictureAnswersFalseAndTheAlbumLiftsItsTouchBlock) {
    // Owned: the second skill icon fails.
    NextPicture(Picture());
    // A null picture is the failed answer. It comes second, so it meets the second skill icon.
    NextPicture(nullptr);
    EXPECT_FALSE(Finish(dialog.Setup(Detail("o"), Card({.awakeningCount = 1}), false)).Result());
    // Two requests and not three: the set-up gives up at the first failure and never asks for the
    // card picture.
    EXPECT_EQ(PicturesAsked().size(), 2u);

    // Album: the after picture fails; the dialog stays closed and touch comes back.
    for (const Sprite& answer : {Picture(), Picture(), Picture()})
        NextPicture(answer);
    // Hold leaves a request open until Release, which lets the test look at the dialog in the
    // middle of its set-up. The three queued answers serve the requests before it.
    auto last = world.Facades().Asset().OnGetSprite.Hold();
    const auto setup = dialog.Setup_CardAlbum(Detail("a"), Attribute::Strike, true);
    Host().Step(2);
    // Touch is blocked while the pictures load. The failure path has to lift the block as well, or
    // the screen would stay dead after a failed load.
    EXPECT_FALSE(TouchOn());
    // An empty optional is the failed answer for a held request.
    last.Release(std::nullopt);
    EXPECT_FALSE(Finish(setup).Result());
    EXPECT_TRUE(TouchOn());
    EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
}

// The two rounds use different tags, so pictures kept by the first cannot be mistaken for pictures
// of the second.
TEST_F(CardDetailTest, ClosingReleasesThePicturesOnlyWhenAskedTo) {
    for (bool release : {false, true}) {
        const std::string tag = release ? "released" : "kept";
        ASSERT_TRUE(SetUpOwned(Card({.awakeningCount = 0}), Detail(tag), release));
        OpenAndSettle();
        // Needed before closing: a picture that was never cached would pass the release check
        // without anything being released.
        ASSERT_TRUE(Cached(tag + "_thumb_before"));
        Host().Tap(Child(dialog, "Window/Button"));  // 閉じる
        Host().Step(30);
        EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
        // Cached must be the opposite of release: true for kept_thumb_before and false for
        // released_thumb_before. The skill icon follows the same rule as the card picture.
        EXPECT_EQ(Cached(tag + "_thumb_before"), !release) << tag;
        EXPECT_EQ(Cached(tag + "_skill1"), !release) << tag;
    }
}

TEST_F(CardDetailTest, TheLockShowsItsNewStateBeforeTheHandlerAndTheOtherButtonsReachTheirs) {
    // A special card with one effect in its detail, which is what makes the effect button appear
    // here.
    ASSERT_TRUE(SetUpOwned(
        Card({.isSpecial = true, .isLock = false}),
        Detail("h", 60,
               {std::make_shared<const SpecialEffectData>("特効", "攻撃+10%", Platform::DateTime())})));
    OpenAndSettle();
    std::vector<bool> locks;
    std::vector<bool> shownAtCall;
    dialog.RegisterLockToggleCallback([&](bool isLock) {
        locks.push_back(isLock);
        // Samples the lock picture inside the handler. If the dialog changed the picture only
        // after the call, the two taps would record false, true instead of true, false.
        shownAtCall.push_back(Parts().cardDetailLockIcon->GetParts().lockImage->GetSprite() ==
                              Parts().cardDetailLockIcon->GetParts().lockSprite);
        return Platform::Tasks::CompletedTask();
    });
    std::size_t effects = 0;
    dialog.RegisterSpecialEffectButtonCallback([&](CardDetailDialog::EffectList list) {
        effects = list.size();
        return Platform::Tasks::CompletedTask();
    });
    EXPECT_TRUE(Parts().specialEffectButton->GetGameObject().ActiveSelf());
    Host().Tap(Child(dialog, "Window/Lock"));
    Host().Tap(Child(dialog, "Window/Lock"));
    EXPECT_EQ(locks, (std::vector<bool>{true, false}));
    EXPECT_EQ(shownAtCall, (std::vector<bool>{true, false}));
    Host().Tap(Child(dialog, "Window/SpecialEffect"));
    EXPECT_EQ(effects, 1u);
}

class CardZoomTest : public UI::Testing::CardWidgetsWorld {};

// The first argument decides the course: 4 loads a second, full picture and puts a tap between the
// two, while 3 loads one picture and closes on the first tap.
TEST_F(CardZoomTest, AnSsrCardNeedsATapForItsFullPictureAndAnotherCardClosesOnTheTap) {
    auto& panel = Make<CardZoomPanel>(Layouts::CARD_ZOOM_PANEL);
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    const Sprite card = Picture(5), full = Picture(6);
    NextPicture(card);
    NextPicture(full);
    // True asks for the before pictures and false, further down, for the after ones. That is the
    // reverse of the awakened flag of Setup_CardAlbum.
    ASSERT_TRUE(Finish(panel.Open(4, Detail("ssr"), true)).Result());
    EXPECT_EQ(PicturesAsked(), (std::vector<std::string>{"ssr_thumb_before", "ssr_full_before"}));
    EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
    // The full picture is already loaded and assigned but its image is disabled, so the tap only
    // has to swap which of the two is enabled.
    EXPECT_TRUE(panel.GetZoomParts().cardImage->Enabled());
    EXPECT_FALSE(panel.GetZoomParts().ssrCardImage->Enabled());
    EXPECT_EQ(panel.GetZoomParts().ssrCardImage->GetSprite(), full);
    panel.OnClickCommonCardButton();
    EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel.GetZoomParts().ssrCardImage->Enabled());
    EXPECT_FALSE(panel.GetZoomParts().cardImage->Enabled());
    // Shows that there is something to release before Close is checked for releasing it.
    ASSERT_TRUE(Root().Asset()->IsCached("ssr_full_before"));
    panel.Close();
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    EXPECT_FALSE(Root().Asset()->IsCached("ssr_full_before"));
    EXPECT_EQ(panel.SsrCardImageResourceID(), "");

    NextPicture(card);
    ASSERT_TRUE(Finish(panel.Open(3, Detail("sr"), false)).Result());
    EXPECT_EQ(PicturesAsked().back(), "sr_thumb_after");
    // Two requests from the first card and one from this one, so no full picture was asked for.
    EXPECT_EQ(PicturesAsked().size(), 3u);
    panel.OnClickCommonCardButton();
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());

    // No answer is left in the queue for this card, and Open reports the failure as false.
    EXPECT_FALSE(Finish(panel.Open(4, Detail("missing"), false)).Result());
}

class SpecialEffectDialogTest : public UI::Testing::CardWidgetsWorld {};

// One dialog is given lists of two, one and no effects in turn. Were rows added instead of
// replaced, the second reading would give three names.
TEST_F(SpecialEffectDialogTest, ASecondListReplacesTheRowsOfTheFirst) {
    auto& dialog = Make<CardSpecialEffectDialog>(Layouts::CARD_SPECIAL_EFFECT_DIALOG);
    const auto effect = [](std::string name) {
        return std::make_shared<const SpecialEffectData>(std::move(name), "説明",
                                                         Platform::DateTime(2026, 12, 31, 23, 59, 0));
    };
    // Reads the names from the children of the scroll content in tree order, so the order of the
    // rows is checked along with their number.
    const auto rows = [&dialog] {
        std::vector<std::string> names;
        auto& content = dialog.GetListParts().specialEffectScroll->Content()->GetGameObject();
        for (std::size_t i = 0; i < content.ChildCount(); ++i)
            names.push_back(content.GetChild(i)->Find("Name")->GetComponent<Platform::UI::Text>()->GetText());
        return names;
    };
    dialog.SetSpecialEffectList({effect("一"), effect("二")});
    Host().Step();
    EXPECT_EQ(rows(), (std::vector<std::string>{"一", "二"}));
    EXPECT_TRUE(dialog.GetGameObject().ActiveSelf());
    auto& content = dialog.GetListParts().specialEffectScroll->Content()->GetGameObject();
    // The end time has seconds, but the text stops at the minute.
    EXPECT_EQ(content.GetChild(0)->Find("TimeLimit")->GetComponent<Platform::UI::Text>()->GetText(),
              "2026/12/31 23:59 まで有効");
    dialog.SetSpecialEffectList({effect("三")});
    Host().Step();
    EXPECT_EQ(rows(), (std::vector<std::string>{"三"}));
    dialog.SetSpecialEffectList({});
    Host().Step(30);
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(dialog.GetListParts().specialEffectBaceObj->ActiveSelf());
    EXPECT_EQ(dialog.DialogParts().title->GetText(), "適用中の特別効果");
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common::Dialog
