/*
 * Seeds the sample server's players with chosen cards and awakening items, opens the card screen
 * CAR001 in a window, and checks its list, filter, detail view, special effects and awakening
 * dialog. SeedAndEnter writes to the server's store before it asks for the scene change. The
 * finders and predicates look up the live scene at each call, and most of them go through Parts,
 * which needs the scene to be there, so they are used in steps after the screen is reached. Steps
 * note boxes, texts and flags in the test's locals; the expectations compare these with the shots
 * once Run has returned.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/SampleServer.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/PointerInput.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/sqlite/Database.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/screenshot/HelpSteps.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "tools/placeholders/PlaceholderGenerator.h"
#include "ui/common/component/button/HoldButton.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/scene/card/car001/CardAwakenProduction00.h"
#include "ui/scene/card/car001/CardListUIPanel.h"
#include "ui/scene/card/car001/SceneManager.h"
#include "ui/scene/card/car001/ui/CardAwakenDialog.h"
#include "ui/scene/card/car001/ui/CardDetailUIPanel.h"
#include "ui/scene/common/SpEffectUI.h"
#include "ui/scene/common/card/AwakeningIcon.h"
#include "ui/scene/common/card/CardDetailAttributeIcon.h"
#include "ui/scene/common/card/CardDetailLockIcon.h"
#include "ui/scene/common/card/EntryIcon.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/scene/common/card/LevelDisplay.h"
#include "ui/scene/common/card/ShowCardIcon.h"
#include "ui/scene/common/card/SpIcon.h"
#include "ui/scene/common/card/StrengthenCardIcon.h"
#include "ui/scene/common/dialog/CardFilterDialog.h"
#include "ui/scene/common/dialog/CardSpEffectDialog.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd {
namespace {

using namespace Shots;
using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
namespace Cards = UI::Scene::Card::CAR001;
using Tools::Placeholders::PlaceholderGenerator;

// Cards of four fighters in the sample master, so that the grid shows several faces, and a card
// under no special effect whose first skill has the longest line of the skills.
constexpr std::int32_t PLAIN_CARD = 401;
// Each entry becomes an AddCard call, so 202, listed twice, is added twice: seven calls for six
// different cards.
constexpr std::int32_t SEEDED_CARDS[] = {202, 202, 402, 201, 302, 102, PLAIN_CARD};

// Null while the card screen is not up. The result is not kept between calls, so it cannot outlive
// a scene change.
Cards::SceneManager* Screen() {
    return GameObject::FindObjectOfType<Cards::SceneManager>();
}

// The order of the tests matters: the panel is touched only once the screen is found. An active
// list with no icons in it yet does not count as standing.
bool ListStands() {
    return Screen() != nullptr && Screen()->GetParts().cardListUIPanel->GetGameObject().ActiveInHierarchy() &&
           !Screen()->GetParts().cardListUIPanel->ShownIcons().empty();
}

// Gives the button of the first help dialog that is active. Inactive ones are passed over, so the
// answer is null while no help is up.
const GameObject* HelpButton() {
    for (const auto* help : GameObject::FindObjectsOfType<UI::Scene::Common::Dialog::TutorialDialog>()) {
        if (help->GetGameObject().ActiveInHierarchy()) {
            return help->GetGameObject().Find("Window/Button");
        }
    }
    return nullptr;
}

// A tile's picture just right of its middle and below its centred label, clear of the marks in its
// corners and at its sides.
Platform::UI::Color32 TileFace(const Screenshot& shot, const Box& box) {
    // Three fifths across and seven tenths down. A tile at (100, 200) measuring 200 by 200 is read
    // at (220, 340).
    return shot.PixelAt(box.left + box.width * 3 / 5, box.top + box.height * 7 / 10);
}

// A card under the running event's special effects, one whose special skill takes two lines, and
// the awakening material of both.
constexpr std::int32_t EVENT_CARD = 301;
constexpr std::int32_t TWO_LINE_SKILL_CARD = 201;
constexpr std::int32_t AWAKENING_ITEM = 2001;
// Above a thousand, so a count written with a thousands separator would show as 1,500 and fail the
// comparison with the plain number.
constexpr std::int32_t AWAKENING_ITEMS_HELD = 1500;

// Dereferences the screen without a test, so it may be called only while CAR001 is up. Code that
// can run earlier has to ask Screen() first, as ButtonOf does.
const Cards::SceneManager::Parts& Parts() {
    return Screen()->GetParts();
}

// Takes a null part as not shown. It looks at the active state alone, so a part that is still
// moving or fading already counts; steps that need it at rest add UntilSettled.
bool Shown(const Platform::Engine::Component* part) {
    return part != nullptr && part->GetGameObject().ActiveInHierarchy();
}

// Needs the scene root but not the card screen.
bool Loading() {
    return UI::Project::SceneRoot::I()->OverlayCanvas()->LoadingAnimation()->AnimationObject()->ActiveSelf();
}

using HelpSteps::PastTheHelp;

// The awakening dialog's four skill levels as the player reads them: skill 1 before and after, then
// skill 2 before and after.
std::vector<std::string> SkillLevels() {
    // The order is fixed: the expectations pick the entries by index, where 0 and 1 are skill 1
    // and 2 and 3 are skill 2.
    const auto& parts = Parts().awakenDialog->GetParts();
    return {Read(parts.beforeSkill1Level), Read(parts.afterSkill1Level), Read(parts.beforeSkill2Level),
            Read(parts.afterSkill2Level)};
}

// The tile of the first card of this master id in the list.
const UI::Scene::Common::Card::ShowCardIcon* TileOf(std::int32_t cardId) {
    // Without a standing list there is nothing to search, and this guard is also what makes the
    // call of Parts below legal.
    if (!ListStands()) {
        return nullptr;
    }
    for (const auto& shown : Parts().cardListUIPanel->ShownIcons()) {
        const auto* icon = shown.GetFullCardIcon();
        // An icon without card data is passed over before its id is asked. Of several copies of a
        // card the first one found is taken.
        if (icon && icon->CardData() && icon->CardData()->ID() == cardId) {
            return &shown;
        }
    }
    return nullptr;
}

// Captures just the id and searches the list at each call, so it can be queued before the list
// exists. It answers null until the tile is there.
WindowWalk::Finder TileButton(std::int32_t cardId) {
    return [cardId]() -> const GameObject* {
        const auto* tile = TileOf(cardId);
        return tile ? &tile->GetFullCardIcon()->GetBaseParts().button->GetGameObject() : nullptr;
    };
}

// The getter is called only when the screen is found, because the getters passed here go through
// Parts. A missing button and an inactive one both give null, so no click goes to a button that is
// not showing.
WindowWalk::Finder ButtonOf(std::function<const Platform::UI::Button*()> button) {
    return [button = std::move(button)]() -> const GameObject* {
        const Platform::UI::Button* found = Screen() ? button() : nullptr;
        return found && found->GetGameObject().ActiveInHierarchy() ? &found->GetGameObject() : nullptr;
    };
}

// The list must be gone as well as the detail panel shown, and the card must be the one asked for,
// so neither the change between the views nor another card's detail is accepted. The null test of
// the card precedes the use of its id.
bool DetailOf(std::int32_t cardId) {
    return Shown(Parts().cardDetailUIPanel) && !Shown(Parts().cardListUIPanel) && Screen()->ShownCard() &&
           Screen()->ShownCard()->ID() == cardId;
}

// What the detail view draws lies on the screen clear of the navigation line, and none of its
// buttons lies over a text but its own label: each fault named.
std::vector<std::string> Blemishes() {
    std::vector<std::string> found;
    const GameObject& panel = Parts().cardDetailUIPanel->GetGameObject();
    const Box bar = NavigationBar();
    // Collected once, before the loop, as each text is compared with all of them.
    const auto buttons = panel.GetComponentsInChildren<Platform::UI::Button>();
    for (const auto* graphic : panel.GetComponentsInChildren<Platform::UI::Graphic>()) {
        const GameObject& object = graphic->GetGameObject();
        const Box box = BoxOf(object);
        // The wording shows only while it plays, popped from nothing.
        if (!graphic->Enabled() || box.width <= 0 || box.height <= 0) {
            // Disabled graphics and those without an area draw nothing, so they cannot be at
            // fault.
            continue;
        }
        // The limits are those of a 1920 by 1080 screen, with the edge itself allowed: a right
        // side at 1920 passes, one at 1921 is reported.
        if (box.left < 0 || box.top < 0 || box.Right() > 1920 || box.Bottom() > 1080) {
            found.push_back(object.Name() + " leaves the screen");
        }
        if (Overlap(box, bar)) {
            found.push_back(object.Name() + " meets the navigation line");
        }
        // Images and other graphics stop here, since one of them may well lie under a button. Only
        // texts go on to the comparison with the buttons.
        if (dynamic_cast<const Platform::UI::Text*>(graphic) == nullptr) {
            continue;
        }
        for (const auto* button : buttons) {
            // A text below the button in the hierarchy is its own label and is let through. Any
            // other text the button touches is reported, once for each such button.
            if (!object.IsChildOf(&button->GetGameObject()) && Overlap(box, BoxOf(button->GetGameObject()))) {
                found.push_back(button->GetGameObject().Name() + " over " + object.Name());
            }
        }
    }
    // Empty means no fault. An object can be named more than once, for instance when it both
    // leaves the screen and meets the navigation line.
    return found;
}

// Every character of the label drawn: none of its lines cut.
bool Whole(Platform::UI::Text& text) {
    // The mesh is asked for before the glyphs are counted, so that the count belongs to the text
    // as it stands now.
    text.Mesh();
    std::size_t drawable = 0;
    for (std::size_t i = 0; i < text.GetText().size(); ++i) {
        const auto byte = static_cast<unsigned char>(text.GetText()[i]);
        // Counts characters, not bytes: a UTF-8 continuation byte has the form 10xxxxxx and is
        // skipped, as are spaces and line breaks. "覚醒" has six bytes and counts 2; "Lv. 5" has
        // five and counts 4.
        drawable += (byte & 0xC0) != 0x80 && byte != ' ' && byte != '\n' ? 1 : 0;
    }
    // A label with nothing to draw is not whole, so an empty description cannot pass as a complete
    // one.
    return drawable > 0 && text.Glyphs().size() == drawable;
}

// Gives every player the cards (and items, item id to count) and asks for the card screen.
WindowWalk::Step SeedAndEnter(WindowWalk& walk, std::shared_ptr<Platform::Task<bool>>& change,
                              std::vector<std::int32_t> cards,
                              std::vector<std::pair<std::int32_t, std::int32_t>> items = {}) {
    // The walk and the task holder are captured by reference and must outlive the step, while the
    // lists are moved into it. With both lists empty the step adds nothing and just asks for the
    // scene, which the last test makes use of.
    return [&walk, &change, cards = std::move(cards), items = std::move(items)] {
        // The cards are dated by the server's clock, not the machine's, so they agree with the
        // time the server works in.
        const std::int64_t now = walk.Server().Clock().NowMilliseconds();
        walk.Server().WithState([&](DevTools::SampleServer::PlayerStore& store) {
            Platform::Sqlite::Statement rows = store.Database().Prepare("SELECT user_id FROM players");
            // The player made during the walk has an id the test does not know, so each row of the
            // table is served.
            while (rows.Step()) {
                for (const std::int32_t card : cards) {
                    store.AddCard(rows.GetText(0), card, now);
                }
                for (const auto& [item, count] : items) {
                    store.AddItem(rows.GetText(0), item, count);
                }
            }
        });
        // Asked for after the seeding is done, so that what the screen loads from the server
        // already includes the new cards and items.
        change = std::make_shared<Platform::Task<bool>>(UI::Project::SceneRoot::I()->ChangeScene("CAR001"));
        return true;
    };
}

using CardScreenScreenshotTest = DisplayTest;

// The first visit's help is closed by an explicit click here, where the other tests wrap their
// waiting steps in PastTheHelp.
TEST_F(CardScreenScreenshotTest, TheOwnedCardsInTheGridAndOneCardsDetailWithItsArt) {
    std::vector<Placed> tiles;
    Box count;
    Placed art;
    std::vector<std::string> blemishes;
    // Starts as true, the failing value, so the check passes only if the step has really looked
    // for the button.
    bool effectButtonShown = true;
    Box before;
    Box after;
    // The attribute and lock marks, with the width of the picture each is given.
    std::vector<std::pair<Placed, float>> marks;
    // Holds the scene change's task for the length of the test, beyond the step that starts it.
    std::shared_ptr<Platform::Task<bool>> change;
    WindowWalk walk;
    walk.WalkTo("DOW001")
        .UntilStarted("LOG001")
        .Then("the player's cards seeded and the card screen asked for",
              SeedAndEnter(walk, change, {std::begin(SEEDED_CARDS), std::end(SEEDED_CARDS)}))
        .UntilScene("CAR001")
        .Click("the first visit's help closed", HelpButton)
        .Then("the list standing", ListStands)
        .UntilSettled()
        .Frames(10)
        .Then("the tiles noted",
              [&tiles, &count] {
                  const auto& panel = *Screen()->GetParts().cardListUIPanel;
                  const Box view = BoxOf(panel.GetParts().itemRecyclingScroll->GetGameObject());
                  for (const auto& shown : panel.ShownIcons()) {
                      const Placed placed = PlacedOf(*shown.GetFullCardIcon()->GetBaseParts().icon);
                      // Only tiles wholly inside the list's view are drawn whole.
                      if (placed.box.top >= view.top &&
                          placed.box.top + placed.box.height <= view.top + view.height) {
                          // The step answers false only while this list is empty, so a repeat
                          // cannot add a tile twice.
                          tiles.push_back(placed);
                      }
                  }
                  count = BoxOf(panel.GetParts().cardNumText->GetGameObject());
                  return !tiles.empty();
              })
        .Shoot("card-list")
        .Click("a plain card tapped", TileButton(PLAIN_CARD))
        .Then("the detail view standing", [] { return DetailOf(PLAIN_CARD); })
        .UntilSettled()
        .Frames(15)
        .Then("the art and the parts noted",
              [&] {
                  const auto& detail = Parts().cardDetailUIPanel->GetParts();
                  art = PlacedOf(*detail.cardImage);
                  // Gathered in the same step as the boxes, while the detail view stands settled
                  // and just before its shot.
                  blemishes = Blemishes();
                  effectButtonShown = GameObject::FindByName("SpEffectButton") != nullptr;
                  const auto& switches = detail.awakenToggleButton->Buttons();
                  // The first toggle is the side before awakening and the second the side after,
                  // the order the comparison of their faces relies on.
                  before = BoxOf(switches[0]->GetGameObject());
                  after = BoxOf(switches[1]->GetGameObject());
                  // The step repeats while the art has no picture yet. Without clearing, each
                  // repeat would add two more marks and break the count of two asserted below.
                  marks.clear();
                  for (const Platform::UI::Image* mark : {detail.attributeIcon->GetParts().icon,
                                                          detail.cardDetailLockIcon->GetParts().lockImage}) {
                      const auto& sprite = mark->GetSprite();
                      // A mark without a sprite is noted with width 0, so the width comparison
                      // reports it instead of the walk crashing.
                      marks.emplace_back(PlacedOf(*mark), sprite != nullptr ? sprite->GetRect().width : 0.0f);
                  }
                  // The art's name is needed to compute its expected colour, so the shot waits
                  // until a picture is set.
                  return !art.picture.empty();
              })
        .Shoot("card-detail");
    ASSERT_EQ(walk.Run(480), "");

    const Screenshot& list = walk.Shot("card-list");
    for (const Placed& tile : tiles) {
        SCOPED_TRACE(tile.picture);
        ASSERT_FALSE(tile.picture.empty());
        // Shows that each tile draws the picture it names: the colour belongs to the name, so a
        // wrong or missing picture gives another face.
        EXPECT_TRUE(Near(TileFace(list, tile.box), PlaceholderGenerator::ColourOf(tile.picture)))
            << Describe(TileFace(list, tile.box));
    }
    EXPECT_GT(DarkPixels(list, count), 80) << "the owned count";
    const Screenshot& detail = walk.Shot("card-detail");
    // Comparing with an empty list, rather than testing for emptiness, prints the names of the
    // faults when the check fails.
    EXPECT_EQ(blemishes, std::vector<std::string>{});
    EXPECT_FALSE(effectButtonShown) << "a card under no special effect has none to list";
    // A card never awakened is on its art before awakening, and the switch says so.
    EXPECT_FALSE(Near(FaceOf(detail, before), FaceOf(detail, after), 24))
        << Describe(FaceOf(detail, before)) << " and " << Describe(FaceOf(detail, after));
    EXPECT_TRUE(Near(PictureOf(detail, art.box), PlaceholderGenerator::ColourOf(art.picture)))
        << art.picture << " " << Describe(PictureOf(detail, art.box));
    // The attribute and the lock show the pictures the card dialogs show, at the size they are made at.
    ASSERT_EQ(marks.size(), 2u);
    // rfind from position 0 tests the start of the name. The first mark is the attribute and the
    // second the lock, in the order the step noted them.
    EXPECT_EQ(marks[0].first.picture.rfind("card_attribute_", 0), 0u) << marks[0].first.picture;
    EXPECT_EQ(marks[1].first.picture.rfind("card_detail_", 0), 0u) << marks[1].first.picture;
    for (const auto& [mark, width] : marks) {
        SCOPED_TRACE(mark.picture);
        // One pixel of difference is allowed for rounding; more would mean that the picture is
        // stretched or shrunk.
        EXPECT_NEAR(mark.box.width, width, 1);
        EXPECT_TRUE(Near(PictureOf(detail, mark.box), PlaceholderGenerator::ColourOf(mark.picture)))
            << Describe(PictureOf(detail, mark.box));
    }
}

// One walk goes through all these dialogs in turn, and each is closed before the next is opened,
// because the following click is aimed at what lies beneath it.
TEST_F(CardScreenScreenshotTest, TheMarksTheFilterTheSpecialEffectsTheAwakeningAndATwoLineSkill) {
    // The flags start at the value that fails, so a part that was not noted cannot pass.
    bool entryMarked = false;
    bool specialMarked = false;
    std::vector<std::string> filterNames;
    bool effectRowWhole = false;
    std::string effectName;
    std::string heldItems;
    std::string leftItems;
    std::string crownName;
    std::vector<Box> nameAndNeighbours;
    std::vector<std::string> firstLevels;
    bool skillWhole = false;
    bool effectShown = false;
    std::vector<std::string> specialBlemishes;
    std::vector<std::string> twoLineBlemishes;
    std::shared_ptr<Platform::Task<bool>> change;
    WindowWalk walk;
    walk.WalkTo("DOW001")
        .UntilStarted("LOG001")
        .Then("cards and awakening items seeded and the card screen asked for",
              SeedAndEnter(walk, change, {EVENT_CARD, TWO_LINE_SKILL_CARD, EVENT_CARD},
                           {{AWAKENING_ITEM, AWAKENING_ITEMS_HELD}}))
        .UntilScene("CAR001")
        .Then("the list standing", PastTheHelp(ListStands))
        .UntilSettled()
        .Frames(10)
        .Then("the marks noted",
              [&] {
                  for (const auto& shown : Parts().cardListUIPanel->ShownIcons()) {
                      const auto& parts = shown.GetFullCardIcon()->GetParts();
                      // Gathered over all the shown tiles: one card with the team mark is enough.
                      entryMarked = entryMarked ||
                                    parts.entryIcon->GetParts().icon->GetGameObject().ActiveInHierarchy();
                  }
                  const auto* event = TileOf(EVENT_CARD);
                  // If the event card's tile is not among the shown ones the flag stays false, and
                  // the expectation after the walk reports it.
                  specialMarked = event && event->GetFullCardIcon()
                                               ->GetParts()
                                               .specialIcon->GetParts()
                                               .iconObject->ActiveInHierarchy();
                  return true;
              })
        .Shoot("card-list-marks")
        .Click("the filter", WindowWalk::Named("FilterButton"))
        .Then("the filter dialog up", [] { return Shown(Parts().cardFilterDialog); })
        .UntilSettled()
        .Then("the fighter toggles noted",
              [&] {
                  for (const auto& toggle : Parts().cardFilterDialog->GetFilterParts().fighterToggleList) {
                      const auto* label =
                          toggle.toggle->GetGameObject().GetComponentInChildren<Platform::UI::Text>();
                      // A toggle without a label adds an empty text, so the later names keep their
                      // places and the comparison shows which one is missing.
                      filterNames.push_back(label ? Read(label) : std::string());
                  }
                  return true;
              })
        .Shoot("card-filter")
        .Click("the filter cancelled",
               ButtonOf([] { return Parts().cardFilterDialog->GetButtonParts().leftButton; }))
        .UntilSettled()
        .Click("the event card", TileButton(EVENT_CARD))
        .Then("its detail up", PastTheHelp([] { return DetailOf(EVENT_CARD); }))
        .UntilSettled()
        .Frames(15)
        .Then("its parts noted",
              [&] {
                  specialBlemishes = Blemishes();
                  const auto* button = GameObject::FindByName("SpEffectButton");
                  const auto* mark = Parts().cardDetailUIPanel->GetParts().spEffectObj->Find("Mark");
                  // Two things have to be there together: the button that opens the list of
                  // effects, and the mark, active on the detail view.
                  effectShown = button != nullptr && mark != nullptr && mark->ActiveInHierarchy();
                  return true;
              })
        .Shoot("card-detail-special")
        .Click("its special effects", WindowWalk::Named("SpEffectButton"))
        .Then("the special-effect dialog up", [] { return Shown(Parts().cardSpEffectDialog); })
        .UntilSettled()
        .Frames(10)
        .Then(
            "the first row noted",
            [&] {
                const auto* row =
                    Parts().cardSpEffectDialog->GetComponentInChildren<UI::Scene::Common::SpecialEffectUI>();
                // The dialog can be up before its first row exists, so a missing row answers false
                // and nothing is read from it.
                if (!row) {
                    return false;
                }
                effectName = Read(row->GetParts().specialEffectName);
                // Both labels must be drawn in full; a description cut after its first line would
                // leave fewer glyphs than characters.
                effectRowWhole = Whole(*row->GetParts().specialEffectName) &&
                                 Whole(*row->GetParts().specialEffectDescription);
                return true;
            })
        .Shoot("card-special-effects")
        .Click("the special effects closed",
               ButtonOf([] { return Parts().cardSpEffectDialog->GetButtonParts().button; }))
        .UntilSettled()
        .Click("the awakening", ButtonOf([] { return Parts().cardDetailUIPanel->GetParts().awakenButton; }))
        .Then("the awakening dialog up", PastTheHelp([] { return Shown(Parts().awakenDialog); }))
        .UntilSettled()
        .Frames(10)
        .Then("the item counts and the skill levels noted",
              [&] {
                  // Read before the item material is chosen, so these are the counts the dialog
                  // opens with.
                  heldItems = Read(Parts().awakenDialog->GetParts().beforeHaveText);
                  leftItems = Read(Parts().awakenDialog->GetParts().afterHaveText);
                  const auto& awaken = Parts().awakenDialog->GetParts();
                  crownName = Read(awaken.nameText);
                  // The name comes first, then the stage and the skill level it must not touch;
                  // the overlap checks use these places by index.
                  nameAndNeighbours = {BoxOf(awaken.nameText->GetGameObject()),
                                       BoxOf(awaken.beforeAwakenCount->GetGameObject()),
                                       BoxOf(awaken.beforeSkill1Level->GetGameObject())};
                  firstLevels = SkillLevels();
                  return true;
              })
        .Shoot("card-awaken")
        .Click("the item material", WindowWalk::Named("ItemMode"))
        .UntilSettled()
        .Frames(10)
        .Shoot("card-awaken-items")
        .Click("the awakening closed",
               ButtonOf([] { return Parts().awakenDialog->GetButtonParts().leftButton; }))
        .UntilSettled()
        .Click("back to the list", WindowWalk::Named("BackButton"))
        .Then("the list again", [] { return ListStands() && !Loading(); })
        .UntilSettled()
        .Click("the two-line skill's card", TileButton(TWO_LINE_SKILL_CARD))
        .Then("its detail up", PastTheHelp([] { return DetailOf(TWO_LINE_SKILL_CARD); }))
        .UntilSettled()
        .Frames(15)
        .Then("the skill noted",
              [&] {
                  // Asked on the detail view of the card whose special skill takes two lines, so a
                  // label with room for one line would fail here.
                  skillWhole = Whole(*Parts().cardDetailUIPanel->GetParts().spSkillDescription);
                  twoLineBlemishes = Blemishes();
                  return true;
              })
        .Shoot("card-detail-two-line-skill");
    // An empty text means that all the steps were passed; on a failure the text stands in the
    // message and the checks below are not reached.
    ASSERT_EQ(walk.Run(600), "");

    EXPECT_TRUE(entryMarked) << "the starting team's cards carry the team mark";
    EXPECT_TRUE(specialMarked) << "the event card carries the special-effect mark";
    // Compares names, number and order at once: a missing, extra or swapped toggle fails.
    EXPECT_EQ(filterNames, (std::vector<std::string>{"ハヤト", "レイ", "ツバサ", "アオイ"}));
    EXPECT_FALSE(effectName.empty());
    EXPECT_TRUE(effectRowWhole) << "the effect's name and whole description";
    // The expected text is plain "1500", which settles both the count and the way it is written.
    EXPECT_EQ(heldItems, std::to_string(AWAKENING_ITEMS_HELD));
    EXPECT_EQ(leftItems.find(','), std::string::npos) << leftItems;
    // The master's crowns close in a full-width bracket: the fighter's name stands below the crown.
    EXPECT_NE(crownName.find("］\n"), std::string::npos) << crownName;
    // Stops the test before the list is indexed, which would be out of bounds had the step not
    // filled it.
    ASSERT_EQ(nameAndNeighbours.size(), 3u);
    EXPECT_FALSE(Overlap(nameAndNeighbours[0], nameAndNeighbours[1])) << "the two lines over the stage";
    EXPECT_FALSE(Overlap(nameAndNeighbours[0], nameAndNeighbours[2])) << "the two lines over the skill";
    // Before the first awakening the second skill is locked; every level the dialog writes is drawn.
    ASSERT_EQ(firstLevels.size(), 4u);
    EXPECT_EQ(firstLevels[0].rfind("Lv.", 0), 0u) << firstLevels[0];
    EXPECT_EQ(firstLevels[1].rfind("Lv.", 0), 0u) << firstLevels[1];
    // The third entry is the second skill before the awakening, and it shows this word in place of
    // a level.
    EXPECT_EQ(firstLevels[2], "未解放");
    EXPECT_TRUE(skillWhole) << "both lines of the special skill";
    EXPECT_TRUE(effectShown) << "the event card's mark and its button to the list";
    EXPECT_EQ(specialBlemishes, std::vector<std::string>{});
    EXPECT_EQ(twoLineBlemishes, std::vector<std::string>{});
}

// The first awakening plays its presentation while the awakening dialog still stands open: the card's
// art after the awakening is drawn over the dialog's window, and the tap that ends the hold, given
// where the dialog's "覚醒" lies, reaches the presentation's tap area and not a second awakening.
TEST_F(CardScreenScreenshotTest, TheFirstAwakeningPlaysOverItsOpenDialogAndItsTapEndsIt) {
    Placed art;
    Box window;
    std::string hitAtWindow;
    bool dialogStood = false;
    // Begins at -1, which is no stage, so a query that gave no row cannot be taken for the one
    // awakening expected.
    int awakened = -1;
    std::vector<std::string> secondLevels;
    std::shared_ptr<Platform::Task<bool>> change;
    // True while the presentation rests on the new art: the dialog is still open, the tap area is
    // active and the animator is in its "idol" state. It serves both as the step waited for and as
    // the value noted twenty frames later.
    const auto holding = [] {
        const Platform::Animation::Animator* animator = Parts().cardChangeProduction00->GetParts().animator;
        return Shown(Parts().awakenDialog) && Parts().productionTapImage->ActiveInHierarchy() &&
               animator->GetCurrentAnimatorStateInfo().IsName("idol");
    };
    WindowWalk walk;
    walk.WalkTo("DOW001")
        .UntilStarted("LOG001")
        .Then("a card and awakening items seeded and the card screen asked for",
              SeedAndEnter(walk, change, {EVENT_CARD}, {{AWAKENING_ITEM, AWAKENING_ITEMS_HELD}}))
        .UntilScene("CAR001")
        .Then("the list standing", PastTheHelp(ListStands))
        .UntilSettled()
        .Click("the card", TileButton(EVENT_CARD))
        .Then("its detail up", PastTheHelp([] { return DetailOf(EVENT_CARD); }))
        .UntilSettled()
        .Click("the awakening", ButtonOf([] { return Parts().cardDetailUIPanel->GetParts().awakenButton; }))
        .Then("the awakening dialog up", PastTheHelp([] { return Shown(Parts().awakenDialog); }))
        .UntilSettled()
        .Click("the item material", WindowWalk::Named("ItemMode"))
        .UntilSettled()
        .Click("覚醒", ButtonOf([] { return Parts().awakenDialog->GetButtonParts().rightButton; }))
        .Then("the presentation begun",
              [] {
                  const Platform::Animation::AnimatorStateInfo state =
                      Parts().cardChangeProduction00->GetParts().animator->GetCurrentAnimatorStateInfo();
                  // Restricted to the early part of the "in" state, below 0.3 of its length, so
                  // that the shot shows the beginning and not the art already at rest.
                  return state.IsName("in") && state.normalizedTime < 0.3f;
              })
        .Shoot("card-awaken-production-in")
        .Then("the new art held", holding)
        // The companion glow has left by then.
        .Frames(20)
        .Then("the art, the window and what lies on top noted",
              [&] {
                  art = PlacedOf(*Parts().cardChangeProduction00->GetParts().afterAwakenImage);
                  const GameObject& frame =
                      Parts().awakenDialog->DialogParts().dialogRootTransform->GetGameObject();
                  window = BoxOf(frame);
                  // Asked again after the extra frames, so the note shows that the dialog and the
                  // hold lasted until the shot.
                  dialogStood = holding();
                  // Casts at the middle of the dialog's window, where the dialog itself would be
                  // hit if the presentation's tap area did not lie over it.
                  const GameObject* hit = Platform::Engine::PointerInput::Raycast(
                      Platform::Engine::HeadlessHost::CenterOf(frame));
                  hitAtWindow = hit != nullptr ? hit->Path() : std::string();
                  return true;
              })
        .Shoot("card-awaken-production")
        .Click("a tap where the dialog's 覚醒 lies",
               ButtonOf([] { return Parts().awakenDialog->GetButtonParts().rightButton; }))
        .Then("the presentation over and the dialog closed",
              [] { return !Parts().productionTapImage->ActiveInHierarchy() && !Shown(Parts().awakenDialog); })
        .Then("the wording under way",
              [] {
                  const Platform::Animation::AnimatorStateInfo state =
                      Parts().cardDetailUIPanel->GetParts().wordingProduction->GetCurrentAnimatorStateInfo();
                  // Caught in the middle of its run, between 0.4 and 0.9, since the wording starts
                  // from nothing and is over at the end of the state.
                  return state.IsName(Cards::SceneManager::AWAKEN_ANIM_TRIGGER) &&
                         state.normalizedTime > 0.4f && state.normalizedTime < 0.9f;
              })
        .Shoot("card-awaken-wording")
        .UntilSettled()
        .Then("the wording over and the screen open to taps",
              [] {
                  const GameObject* mask =
                      UI::Project::SceneRoot::I()->OverlayCanvas()->TouchMask()->MaskObject();
                  // The mask has to be off and the loading over before the next step clicks; a tap
                  // given earlier could be swallowed.
                  return !mask->ActiveInHierarchy() && !Loading();
              })
        .UntilSettled()
        .Click("the second awakening",
               ButtonOf([] { return Parts().cardDetailUIPanel->GetParts().awakenButton; }))
        .Then("the awakening dialog up again", PastTheHelp([] { return Shown(Parts().awakenDialog); }))
        .UntilSettled()
        .Click("the item material", WindowWalk::Named("ItemMode"))
        .UntilSettled()
        .Frames(10)
        .Then("the skill levels noted",
              [&] {
                  secondLevels = SkillLevels();
                  return true;
              })
        .Shoot("card-awaken-second")
        .Click("the awakening closed",
               ButtonOf([] { return Parts().awakenDialog->GetButtonParts().leftButton; }))
        .UntilSettled()
        .Then("the server's awakenings noted", [&] {
            walk.Server().WithState([&](DevTools::SampleServer::PlayerStore& store) {
                // Takes the highest stage among all copies of the card, whoever owns them, so a
                // second awakening would show as 2 here.
                Platform::Sqlite::Statement rows =
                    store.Database().Prepare("SELECT MAX(awakening) FROM cards WHERE card_id = ?1");
                rows.Bind(1, EVENT_CARD);
                // The value is read only after Step has delivered a row.
                if (rows.Step()) {
                    awakened = rows.GetInt32(0);
                }
            });
            return true;
        });
    ASSERT_EQ(walk.Run(600), "");

    EXPECT_TRUE(dialogStood) << "the dialog stays open while the presentation plays";
    const Screenshot& shot = walk.Shot("card-awaken-production");
    // A quarter across and four fifths down the art. A box at (400, 100) measuring 800 by 500
    // gives (600, 500).
    const Point inside{art.box.left + art.box.width / 4, art.box.top + art.box.height * 4 / 5};
    // The point must lie within the dialog's window, otherwise the art's colour there would not
    // show that it is drawn over the dialog.
    ASSERT_TRUE(inside.x > window.left && inside.x < window.Right() && inside.y > window.top &&
                inside.y < window.Bottom())
        << "the art's sampled point lies on the dialog's window";
    ASSERT_FALSE(art.picture.empty());
    EXPECT_TRUE(Near(PictureOf(shot, art.box), PlaceholderGenerator::ColourOf(art.picture)))
        << art.picture << " " << Describe(PictureOf(shot, art.box));
    // The tap area's name may stand anywhere in the path, so a hit on it or on an object below it
    // counts. An empty path, from a cast that hit nothing, fails.
    EXPECT_NE(hitAtWindow.find("ProductionTapImage"), std::string::npos) << hitAtWindow;
    // Exactly 1: a 0 would mean that the awakening did not reach the server, a 2 that the tap on
    // the presentation also pressed the dialog's button.
    EXPECT_EQ(awakened, 1) << "one awakening, not a second one by the dialog's button";
    // From stage 1 both skills are active: four levels, each drawn.
    ASSERT_EQ(secondLevels.size(), 4u);
    // Unlike before the first awakening, the second skill has a level too, so the same prefix is
    // asked of all four.
    for (const std::string& level : secondLevels) {
        EXPECT_EQ(level.rfind("Lv.", 0), 0u) << level;
    }
}

// The awakening dialog's after icon: an empty slot for a card with no other copy and no items,
// and at stage 3 the card's after art under the maximum-awakening text.
TEST_F(CardScreenScreenshotTest, TheAfterIconIsAnEmptySlotWithoutMaterialAndTheMaximumAtStageThree) {
    using UI::Scene::Common::Card::StrengthenCardIcon;
    // The plain card is used again, this time raised to stage 3 directly in the store.
    constexpr std::int32_t MAX_CARD = PLAIN_CARD;
    // A card the starting cards do not hold, of another master card than the one at stage 3.
    constexpr std::int32_t LONE_CARD = 402;
    // Reads the icon from the open scene at each call, because the dialog is opened twice, for two
    // different cards.
    const auto after = []() -> const StrengthenCardIcon& {
        return *Parts().awakenDialog->GetParts().afterCardIcon;
    };
    std::string emptyPicture;
    std::string emptyStage;
    // Starts as true so that the test fails unless the step has seen all four marks off.
    bool emptyMarks = true;
    Placed maxArt;
    Box maxText;
    std::string maxStage;
    bool maxTextOn = false;
    std::shared_ptr<Platform::Task<bool>> change;
    WindowWalk walk;
    walk.WalkTo("DOW001")
        .UntilStarted("LOG001")
        .Then("a lone card and one at stage 3 seeded",
              [&] {
                  // SeedAndEnter gives cards but sets no stage, so the seeding is done here and
                  // the next step is given an empty list, merely to ask for the scene.
                  const std::int64_t now = walk.Server().Clock().NowMilliseconds();
                  walk.Server().WithState([&](DevTools::SampleServer::PlayerStore& store) {
                      Platform::Sqlite::Statement rows =
                          store.Database().Prepare("SELECT user_id FROM players");
                      while (rows.Step()) {
                          store.AddCard(rows.GetText(0), MAX_CARD, now);
                          store.AddCard(rows.GetText(0), LONE_CARD, now);
                      }
                      // Run after the loop, since an update reaches only rows that already exist.
                      // It sets stage 3 on all copies of the card, for every player in the store.
                      Platform::Sqlite::Statement stage =
                          store.Database().Prepare("UPDATE cards SET awakening = 3 WHERE card_id = ?1");
                      stage.Bind(1, MAX_CARD);
                      // Executes the update; it gives no rows, so nothing is read from it.
                      stage.Step();
                  });
                  return true;
              })
        .Then("the card screen asked for", SeedAndEnter(walk, change, {}))
        .UntilScene("CAR001")
        .Then("the list standing", PastTheHelp(ListStands))
        .UntilSettled()
        .Click("the lone card", TileButton(LONE_CARD))
        .Then("its detail up", PastTheHelp([] { return DetailOf(LONE_CARD); }))
        .UntilSettled()
        .Click("the awakening", ButtonOf([] { return Parts().cardDetailUIPanel->GetParts().awakenButton; }))
        .Then("the awakening dialog up", PastTheHelp([] { return Shown(Parts().awakenDialog); }))
        .UntilSettled()
        .Frames(10)
        .Then("the empty slot noted",
              [&] {
                  const auto& marks = after().GetParts();
                  emptyPicture = PlacedOf(*after().GetBaseParts().icon).picture;
                  emptyStage = Read(Parts().awakenDialog->GetParts().afterAwakenCount);
                  // Any one of the four marks is enough to set the flag, so a false result means
                  // that background, level, stage and maximum text are all off.
                  emptyMarks = marks.bgImage->Enabled() ||
                               marks.levelDisplay->GetParts().displayObject->ActiveInHierarchy() ||
                               marks.awakeningIcon->GetGameObject().ActiveInHierarchy() ||
                               marks.maxAwakenText->Enabled();
                  return true;
              })
        .Shoot("card-awaken-empty")
        .Click("the awakening closed",
               ButtonOf([] { return Parts().awakenDialog->GetButtonParts().leftButton; }))
        .UntilSettled()
        .Click("back to the list", WindowWalk::Named("BackButton"))
        .Then("the list again", [] { return ListStands() && !Loading(); })
        .UntilSettled()
        .Click("the card at stage 3", TileButton(MAX_CARD))
        .Then("its detail up", PastTheHelp([] { return DetailOf(MAX_CARD); }))
        .UntilSettled()
        .Click("the awakening", ButtonOf([] { return Parts().cardDetailUIPanel->GetParts().awakenButton; }))
        .Then("the awakening dialog up", PastTheHelp([] { return Shown(Parts().awakenDialog); }))
        .UntilSettled()
        .Frames(10)
        .Then("the after icon noted",
              [&] {
                  const auto& marks = after().GetParts();
                  maxArt = PlacedOf(*after().GetBaseParts().icon);
                  maxText = BoxOf(marks.maxAwakenText->GetGameObject());
                  // Both are needed: an enabled text on an inactive object is not drawn.
                  maxTextOn = marks.maxAwakenText->Enabled() &&
                              marks.maxAwakenText->GetGameObject().ActiveInHierarchy();
                  maxStage = Read(Parts().awakenDialog->GetParts().afterAwakenCount);
                  return true;
              })
        .Shoot("card-awaken-max");
    ASSERT_EQ(walk.Run(600), "");

    // The lone card has no material to go further, so the dialog's stage after awakening stays at
    // 0 of 3.
    EXPECT_EQ(emptyStage, "0/3");
    EXPECT_NE(emptyPicture.find("card_icon_empty"), std::string::npos) << emptyPicture;
    EXPECT_FALSE(emptyMarks) << "the empty slot's background, level, stage or maximum text";
    // At stage 3 there is no further stage, and the dialog shows the full count as the result.
    EXPECT_EQ(maxStage, "3/3");
    ASSERT_TRUE(maxTextOn);
    const Screenshot& shot = walk.Shot("card-awaken-max");
    ASSERT_FALSE(maxArt.picture.empty());
    // The card's own art has to be there, not the empty slot, although at this stage no further
    // awakening is possible either.
    EXPECT_EQ(maxArt.picture.find("card_icon_empty"), std::string::npos) << maxArt.picture;
    // The art between the two top marks, above its caption and the maximum text below it.
    const Platform::UI::Color32 art =
        shot.PixelAt(maxArt.box.left + maxArt.box.width / 2, maxArt.box.top + maxArt.box.height * 3 / 10);
    EXPECT_TRUE(Near(art, PlaceholderGenerator::ColourOf(maxArt.picture)))
        << maxArt.picture << " " << Describe(art);
    // Counts the pixels close to the text's orange-red within its box; more than 40 of them show
    // that the letters are drawn and not merely enabled.
    EXPECT_GT(PixelsNear(shot, maxText, Platform::UI::Color{1, 0.3f, 0.1f, 1}.ToColor32(), 40), 40)
        << "the maximum-awakening text drawn";
}

}  // namespace
}  // namespace VRDA::EndToEnd
