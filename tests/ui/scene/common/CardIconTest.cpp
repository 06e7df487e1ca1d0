/*
 * Checks the card tiles and the marks on them: picture, awakening stage, badge, entry and
 * favourite mark, level, lock, special mark and darkening. Most tests make a tile, give it a card
 * record or call one of its setters, and read the parts back. The input tests press the tile's
 * Icon child through the host and collect what the click and hold listeners receive. Several tests
 * put a tile into another state first, because tiles are reused and a new record or picture must
 * replace what the last one left.
 */
#include <gtest/gtest.h>

#include "platform/engine/PointerInput.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/CardWidgetsWorld.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/scene/common/card/AwakeningIcon.h"
#include "ui/scene/common/card/BadgeIcon.h"
#include "ui/scene/common/card/EntryIcon.h"
#include "ui/scene/common/card/FightEditCardIcon.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/scene/common/card/LevelDisplay.h"
#include "ui/scene/common/card/SimpleCardIcon.h"
#include "ui/scene/common/card/SpIcon.h"
#include "ui/scene/common/card/StrengthenCardIcon.h"

namespace VRDA::UI::Scene::Common::Card {
namespace {

namespace Layouts = Layout::Card;

// The tiles take input on their Icon child, so TapIcon aims there and not at the tile's root.
class CardIconTest : public UI::Testing::CardWidgetsWorld {
protected:
    static bool Shown(const Platform::Engine::Component* part) { return part->GetGameObject().ActiveSelf(); }
    static bool Shown(const Platform::UI::Graphic* part) { return part->GetGameObject().ActiveSelf(); }
    void TapIcon(const CardIconBase& tile) { Host().Tap(Child(tile, "Icon")); }
};

// Two rules for null: the tiles derived from CardIconBase fall back to their own empty sprite,
// while the fight edit tile ends up with no sprite at all.
TEST_F(CardIconTest, ANullPictureShowsTheEmptyPictureAndEmptiesAMaterialSlot) {
    auto& full = Make<FullCardIcon>(Layouts::FULL_CARD_ICON);
    auto& simple = Make<SimpleCardIcon>(Layouts::SIMPLE_CARD_ICON);
    auto& strengthen = Make<StrengthenCardIcon>(Layouts::STRENGTHEN_CARD_ICON);
    auto& fight = Make<FightEditCardIcon>(Layouts::FIGHT_EDIT_CARD_ICON);
    const auto card = Card({.level = 12, .awakeningCount = 1, .isEntry = true});
    const Sprite picture = Picture();
    for (CardIconBase* tile : std::initializer_list<CardIconBase*>{&full, &simple, &strengthen}) {
        // A real picture goes in first, so the empty one must come from the null call and not from
        // the initial state.
        tile->SetCardIcon(picture);
        tile->SetCardIcon(nullptr);
        EXPECT_EQ(tile->GetBaseParts().icon->GetSprite(), tile->GetBaseParts().emptySprite) << tile->Name();
        EXPECT_NE(tile->GetBaseParts().emptySprite, nullptr);
    }

    // Fills the slot with a level, an awakening stage and an entry mark. Each mark checked as
    // hidden below has thus been given something to show before.
    strengthen.SetCardData(card);
    strengthen.SetAwakenIcon(1);
    strengthen.SetCardIcon(picture);
    // The background follows the picture: enabled by a real one, disabled by null.
    EXPECT_TRUE(strengthen.GetParts().bgImage->Enabled());
    strengthen.SetCardIcon(nullptr);
    EXPECT_FALSE(strengthen.GetParts().bgImage->Enabled());
    EXPECT_FALSE(Shown(strengthen.GetParts().entryIcon->GetParts().icon));
    EXPECT_FALSE(strengthen.GetParts().levelDisplay->GetParts().displayObject->ActiveSelf());
    EXPECT_FALSE(Shown(strengthen.GetParts().awakeningIcon));

    fight.SetCardIcon(picture);
    fight.SetCardIcon(nullptr);
    EXPECT_EQ(fight.GetParts().iconImage->GetSprite(), nullptr);
}

// Counts 1 to 3 pick the sprite of the same index. A count of 7 is held at the last index, 3, and
// counts of 0 or below hide the icon.
TEST_F(CardIconTest, TheAwakeningStageShowsThePictureOfItsCountAndTheLastOneBeyondThem) {
    auto& tile = Make<FullCardIcon>(Layouts::FULL_CARD_ICON);
    const AwakeningIcon& awakening = *tile.GetParts().awakeningIcon;
    const auto& sprites = awakening.GetParts().awakeningSprites;
    // The table uses indexes up to 3, so the test stops here if there are fewer sprites.
    ASSERT_EQ(sprites.size(), 4u);
    // The row for -1 follows the one for 7, so the sprite has to go back to index 0 even though
    // the icon is hidden.
    const struct {
        int count;
        bool shown;
        std::size_t picture;
    } cases[] = {{0, false, 0}, {1, true, 1}, {2, true, 2}, {3, true, 3}, {7, true, 3}, {-1, false, 0}};
    for (const auto& c : cases) {
        tile.SetCardData(Card({.awakeningCount = c.count}));
        EXPECT_EQ(awakening.GetParts().icon->GetGameObject().ActiveSelf(), c.shown) << c.count;
        EXPECT_EQ(awakening.GetParts().icon->GetSprite(), sprites[c.picture]) << c.count;
    }
}

TEST_F(CardIconTest, ABadgeHiddenAtZeroKeepsItsLastNumber) {
    auto& tile = Make<FullCardIcon>(Layouts::FULL_CARD_ICON);
    const BadgeIcon::Parts& badge = tile.GetParts().badgeIcon->GetParts();
    EXPECT_FALSE(badge.iconObject->ActiveSelf());  // hidden from the start
    tile.SetBadgeValue(5);
    EXPECT_TRUE(badge.iconObject->ActiveSelf());
    EXPECT_EQ(badge.valueText->GetText(), "5");
    tile.SetBadgeValue(0);
    EXPECT_FALSE(badge.iconObject->ActiveSelf());
    // Switched on by hand to look at the text behind it: setting zero hides the badge and does not
    // write 0 into it.
    badge.iconObject->SetActive(true);
    EXPECT_EQ(badge.valueText->GetText(), "5");
    // The number is written in full, with no upper limit such as 99+.
    tile.SetBadgeValue(1234);
    EXPECT_EQ(badge.valueText->GetText(), "1234");
}

TEST_F(CardIconTest, TheFavouriteMarkWinsOverTheEntryMark) {
    auto& tile = Make<FullCardIcon>(Layouts::FULL_CARD_ICON);
    const EntryIcon::Parts& entry = tile.GetParts().entryIcon->GetParts();
    EXPECT_FALSE(entry.icon->GetGameObject().ActiveSelf());
    // With both flags set the favourite sprite is expected. The last row has no sprite to compare,
    // which is why the loop checks the picture only when the mark is shown.
    const struct {
        bool isEntry, isFavorite, shown;
        Sprite picture;
    } cases[] = {{true, false, true, entry.entrySprite},
                 {false, true, true, entry.favoriteSprite},
                 {true, true, true, entry.favoriteSprite},
                 {false, false, false, nullptr}};
    for (const auto& c : cases) {
        tile.SetCardData(Card({.isEntry = c.isEntry, .isFavorite = c.isFavorite}));
        EXPECT_EQ(entry.icon->GetGameObject().ActiveSelf(), c.shown) << c.isEntry << c.isFavorite;
        if (c.shown) {
            EXPECT_EQ(entry.icon->GetSprite(), c.picture) << c.isEntry << c.isFavorite;
        }
    }
}

TEST_F(CardIconTest, TheRecordSetsLockLevelAndSpecialMarkButLeavesBadgeAndFrame) {
    auto& tile = Make<FullCardIcon>(Layouts::FULL_CARD_ICON);
    EXPECT_FALSE(tile.GetParts().selectFrameObject->ActiveSelf());
    // Frame and badge are set before the record, so finding them still on shows that SetCardData
    // does not touch them. A caller that reuses a tile has to reset them itself.
    tile.SetSelectState(true);
    tile.SetBadgeValue(2);
    tile.SetCardData(Card({.level = 42, .isSpecial = true, .isLock = true}));
    EXPECT_EQ(tile.GetParts().levelDisplay->GetParts().levelText->GetText(), "42");
    EXPECT_TRUE(Child(tile, "Lock/Locked").ActiveSelf());
    EXPECT_FALSE(Child(tile, "Lock/Unlocked").ActiveSelf());
    EXPECT_TRUE(tile.GetParts().specialIcon->GetParts().iconObject->ActiveSelf());
    EXPECT_TRUE(tile.GetParts().selectFrameObject->ActiveSelf());
    EXPECT_TRUE(tile.GetParts().badgeIcon->GetParts().iconObject->ActiveSelf());

    // A material tile's record leaves its awakening stage to the caller.
    auto& material = Make<StrengthenCardIcon>(Layouts::STRENGTHEN_CARD_ICON);
    // The stage is set to 2 and the record says 0. The sprite at index 2 must survive, whereas the
    // maximum text switched on here must be turned off by the same record.
    material.SetAwakenIcon(2);
    material.SetEnableMaxAwakenText(true);
    material.SetCardData(Card({.level = 7, .awakeningCount = 0}));
    EXPECT_TRUE(material.GetParts().awakeningIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(material.GetParts().awakeningIcon->GetParts().icon->GetSprite(),
              material.GetParts().awakeningIcon->GetParts().awakeningSprites[2]);
    EXPECT_FALSE(material.GetParts().maxAwakenText->Enabled());
}

TEST_F(CardIconTest, NotDarkTintsPureWhiteWhateverTheTintWas) {
    auto& tile = Make<FullCardIcon>(Layouts::FULL_CARD_ICON);
    Platform::UI::Image& icon = *tile.GetBaseParts().icon;
    Platform::Engine::GameObject& overlay = *tile.GetBaseParts().overlayObjects.at(0);
    // An odd tint with low alpha, to show that SetDark overwrites the colour. Multiplying by one
    // half would give a red of 0.1 instead of 0.5 and keep the weak alpha.
    icon.SetColor({0.2f, 0.9f, 0.4f, 0.3f});
    tile.SetDark(true);
    EXPECT_EQ(icon.GetColor(), (Platform::UI::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(overlay.ActiveSelf());
    // The old tint is not remembered: leaving the dark state gives white, so a tint set by a
    // caller is lost.
    tile.SetDark(false);
    EXPECT_EQ(icon.GetColor(), Platform::UI::Color::White());
    EXPECT_FALSE(overlay.ActiveSelf());
}

// A darkened tile is dark all over: its overlay is drawn after every other part of the tile, so that
// the team mark, the level and the other marks darken with the picture.
TEST_F(CardIconTest, ADarkenedTileDarkensEveryMarkWithItsPicture) {
    auto& full = Make<FullCardIcon>(Layouts::FULL_CARD_ICON);
    auto& simple = Make<SimpleCardIcon>(Layouts::SIMPLE_CARD_ICON);
    auto& strengthen = Make<StrengthenCardIcon>(Layouts::STRENGTHEN_CARD_ICON);
    // Level, stage and entry are all set so that the tiles carry marks over the picture.
    const auto card = Card({.level = 12, .awakeningCount = 1, .isEntry = true});
    for (CardIconBase* tile : std::initializer_list<CardIconBase*>{&full, &simple, &strengthen}) {
        SCOPED_TRACE(tile->Name());
        tile->SetCardData(card);
        tile->SetDark(true);
        const Platform::Engine::GameObject& overlay = *tile->GetBaseParts().overlayObjects.at(0);
        // In tree order, which is the order of drawing.
        const auto graphics = tile->GetGameObject().GetComponentsInChildren<Platform::UI::Graphic>(true);
        ASSERT_FALSE(graphics.empty());
        // Compares the addresses of the objects: the last graphic in the tree must sit on the
        // overlay. A part added behind the overlay in a layout would stay bright and fail here.
        EXPECT_EQ(&graphics.back()->GetGameObject(), &overlay) << graphics.back()->GetGameObject().Path();
    }
}

TEST_F(CardIconTest, ClicksDeliverTheRecordShownAtTheTapAndListenersAddUpUntilCleared) {
    auto& tile = Make<FullCardIcon>(Layouts::FULL_CARD_ICON);
    Host().Step();
    std::vector<std::int64_t> clicked;
    // One handler serves for both registrations below, which makes a listener that is called twice
    // visible as a repeated uid.
    const auto handler = [&clicked](CardIconBase::CardRecord card) {
        clicked.push_back(card->UID());
        return Platform::Tasks::CompletedTask();
    };
    tile.SetCardData(Card({.uid = 1}));
    tile.RegisterClickEvent(handler);
    // The listener was registered while card 1 was shown, yet the tap must give 2, so the record
    // is looked up at the tap and not kept from the registration.
    tile.SetCardData(Card({.uid = 2}));  // the tile reused for another card
    TapIcon(tile);
    EXPECT_EQ(clicked, (std::vector<std::int64_t>{2}));

    // Registering the same handler again does not replace the first. One tap now calls it twice,
    // which takes the list from one entry to three.
    tile.RegisterClickEvent(handler);
    TapIcon(tile);
    EXPECT_EQ(clicked, (std::vector<std::int64_t>{2, 2, 2}));

    // Removes both registrations at once; the tap after it leaves the count at three. A reused
    // tile needs this before it gets new listeners, or the old ones keep firing.
    tile.ClearClickEvent();
    TapIcon(tile);
    EXPECT_EQ(clicked.size(), 3u);

    std::vector<std::string> albums;
    // The album listener receives the detail record instead of the card record, so the detail has
    // to be set for it.
    tile.SetCardDetailData(Detail("album"));
    tile.RegisterClickCardAlbumEvent([&albums](CardIconBase::DetailRecord detail) {
        albums.push_back(detail->CrownName());
        return Platform::Tasks::CompletedTask();
    });
    TapIcon(tile);
    EXPECT_EQ(albums, (std::vector<std::string>{"【album】"}));
}

TEST_F(CardIconTest, ALongPressRaisesTheHoldWithTheRecordAndNoClick) {
    auto& tile = Make<SimpleCardIcon>(Layouts::SIMPLE_CARD_ICON);
    Host().Step();
    int clicks = 0;
    std::vector<std::int64_t> held;
    // Both listeners are registered before the tile has a record, and the hold still delivers uid
    // 9, the one set afterwards.
    tile.RegisterClickEvent([&clicks](CardIconBase::CardRecord) {
        ++clicks;
        return Platform::Tasks::CompletedTask();
    });
    tile.RegisterHoldEvent([&held](CardIconBase::CardRecord card) { held.push_back(card->UID()); });
    tile.SetCardData(Card({.uid = 9}));
    const auto centre = Platform::Engine::HeadlessHost::CenterOf(Child(tile, "Icon"));
    Platform::Engine::PointerInput::Down(0, centre);
    // The pointer stays down at one point for 45 steps, long enough to count as a hold. Letting go
    // afterwards must not add a click, or one press would set off two actions.
    Host().Step(45);
    Platform::Engine::PointerInput::Up(0, centre);
    Host().Step();
    EXPECT_EQ(held, (std::vector<std::int64_t>{9}));
    EXPECT_EQ(clicks, 0);

    // A short tap after the hold clicks again, so the suppressed click was for that one press
    // only, and it raises no second hold.
    TapIcon(tile);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(held.size(), 1u);
}

// One canvas group drives the alpha of many marks, which keeps them blinking in step with each
// other.
TEST_F(CardIconTest, EverySpecialMarkFollowsTheOneSourceAndKeepsItsAlphaOnceTheSourceIsGone) {
    Platform::Engine::GameObject* source = Platform::Engine::GameObject::CreateUI("Blink", canvasObject);
    auto& blink = source->AddComponent<Platform::UI::CanvasGroup>();
    auto& first = Make<FullCardIcon>(Layouts::FULL_CARD_ICON);
    auto& second = Make<FullCardIcon>(Layouts::FULL_CARD_ICON);
    auto& slot = Make<FightEditCardIcon>(Layouts::FIGHT_EDIT_CARD_ICON);
    // Never given a source, so its mark has to stay at full alpha while the others change.
    auto& alone = Make<FullCardIcon>(Layouts::FULL_CARD_ICON);
    for (auto* tile : {&first, &second, &alone})
        tile->SetCardData(Card({.isSpecial = true}));
    first.SetCanvasGroup(&blink);
    second.SetCanvasGroup(&blink);
    slot.SetCanvasGroup(&blink);
    const auto alpha = [](const SpecialIcon* mark) { return mark->GetParts().canvasGroup->Alpha(); };
    // Two values in turn, because a mark that copied the alpha only once would pass with 0.25 and
    // fail with 0.8.
    for (float value : {0.25f, 0.8f}) {
        blink.SetAlpha(value);
        Host().Step();
        EXPECT_FLOAT_EQ(alpha(first.GetParts().specialIcon), value);
        EXPECT_FLOAT_EQ(alpha(second.GetParts().specialIcon), value);
        EXPECT_FLOAT_EQ(alpha(slot.GetParts().specialIcon), value);
        EXPECT_FLOAT_EQ(alpha(alone.GetParts().specialIcon), 1.0f);
    }
    // The marks outlive their source here. They must notice that it is gone and stay at 0.8, the
    // last value they followed, and blink must not be used from this point on.
    Platform::Engine::Destroy(source);
    Host().Step(2);
    EXPECT_FLOAT_EQ(alpha(first.GetParts().specialIcon), 0.8f);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common::Card
