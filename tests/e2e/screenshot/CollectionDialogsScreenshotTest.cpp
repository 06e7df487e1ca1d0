// The dialogs and counters of the collection screens a player opens, as a player meets them in the
// window: the card's enhancement, its limit break and the sell count, a locked track's condition, the still
// album's tabs, the player's profile and a fighter's profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/Rewards.h"
#include "devtools/sampleserver/SampleServer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/sqlite/Database.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/e2e/MusicRows.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/Shown.h"
#include "tests/e2e/screenshot/HelpSteps.h"
#include "tests/e2e/screenshot/MenuSteps.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "ui/common/component/button/HoldButton.h"
#include "ui/scene/album/alb002/ui/StillAlbumUIPanel.h"
#include "ui/scene/card/car001/CardListUIPanel.h"
#include "ui/scene/card/car001/SceneManager.h"
#include "ui/scene/card/car001/ui/CardDetailUIPanel.h"
#include "ui/scene/card/car001/ui/CardEnhanceDialog.h"
#include "ui/scene/card/car001/ui/CardLimitBreakDialog.h"
#include "ui/scene/common/card/AwakeningIcon.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/scene/common/card/ShowCardIcon.h"
#include "ui/scene/common/card/StrengthenCardIcon.h"
#include "ui/scene/common/dialog/OptionDialog.h"
#include "ui/scene/common/dialog/PlayerProfileDialog.h"
#include "ui/scene/fighter/fig001/SceneManager.h"
#include "ui/scene/fighter/fig001/ui/FighterDetailsUIPanel.h"
#include "ui/scene/fighter/fig001/ui/FighterProfileDialog.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd {
namespace {

using namespace Shots;
using HelpSteps::PastTheHelp;
using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
namespace Cards = UI::Scene::Card::CAR001;

// Every character of the label drawn: none of its lines cut, no line break drawn as a glyph.
bool Whole(Platform::UI::Text& text) {
    // Called for its effect on Glyphs(), which is read below; the value it returns is not used.
    text.Mesh();
    std::size_t drawable = 0;
    for (const char byte : text.GetText()) {
        const auto b = static_cast<unsigned char>(byte);
        // Counts characters, not bytes: a UTF-8 continuation byte has the form 10xxxxxx and is
        // skipped, so "の", three bytes long, counts once. Spaces and line breaks are left out
        // because they should leave no glyph: "a b\n" counts 2.
        drawable += (b & 0xC0) != 0x80 && b != ' ' && b != '\n' && b != '\r' ? 1 : 0;
    }
    // The equality catches both faults: fewer glyphs than characters means a cut line, more means
    // a break was drawn. "a\nb" counts 2, so a glyph for the break would make it 3 against 2. An
    // empty or blank label gives false.
    return drawable > 0 && text.Glyphs().size() == drawable;
}

// The horizontal extent of what a label drew, in world units.
struct Span {
    // Both ends start inverted, so the first glyph replaces them whatever its sign. A label that
    // drew nothing keeps left greater than right.
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
};

// Each glyph's rectangle is in the label's own space. Taking its two ends through the transform
// gives world units, which lets labels under different parents be compared. Only x is kept, which
// suits text that is not rotated.
Span InkOf(Platform::UI::Text& text) {
    text.Mesh();
    Span span;
    const Platform::Engine::Transform& at = text.GetTransform();
    for (const Platform::UI::GlyphPlacement& glyph : text.Glyphs()) {
        span.left = std::min(span.left, at.TransformPoint({glyph.rect.x, glyph.rect.y, 0}).x);
        span.right =
            std::max(span.right, at.TransformPoint({glyph.rect.x + glyph.rect.width, glyph.rect.y, 0}).x);
    }
    return span;
}

// Whether a tap at the object's middle reaches it (or something below it).
bool TakesItsTap(const GameObject& object) {
    // BoxOf counts y down from the top of the 1080-pixel window while the raycast counts it up
    // from the bottom, hence the flip below: a box with top 100 and height 60 is tapped at y =
    // 1080 - 100 - 30 = 950.
    const Box box = BoxOf(object);
    const GameObject* hit = Platform::Engine::PointerInput::Raycast(
        {static_cast<float>(box.left + box.width / 2), static_cast<float>(1080 - box.top - box.height / 2)});
    // A hit on a child counts, since a label or picture inside the button may be what the ray
    // meets first. Any other object in front, or no hit at all, gives false.
    return hit != nullptr && (hit == &object || hit->IsChildOf(&object));
}

// The dialog of type T stands at full size.
template <class T>
bool AtFullSize() {
    // A missing dialog or window gives false instead of failing, so a step can ask this again and
    // again while the dialog is still opening. The scale reaches 1 when the window has finished
    // growing.
    const T* dialog = Shown<T>();
    const GameObject* window = dialog == nullptr ? nullptr : dialog->GetGameObject().Find("Window");
    return window != nullptr && window->GetTransform().LocalScale().x >= 1;
}

// Makes a finder for an active object at path under the shown T. The owner is looked up afresh at
// each call, so the finder can be made before the dialog exists; it gives null until both are
// there.
template <class T>
WindowWalk::Finder Below(std::string path) {
    // The path is held by value: the finder runs during the walk, long after the argument given to
    // Below is gone.
    return [path]() -> const GameObject* {
        const T* owner = Shown<T>();
        const GameObject* found = owner == nullptr ? nullptr : owner->GetGameObject().Find(path);
        return found != nullptr && found->ActiveInHierarchy() ? found : nullptr;
    };
}

// Asks the scene root for the scene of code and waits, past a first visit's how-to-play, until it
// stands with nothing loading.
WindowWalk& Enter(
    WindowWalk& walk, const std::string& code, std::function<bool()> up = [] { return true; }) {
    // Shared between the two steps below. They are only queued here and run later, when Enter has
    // returned, so a local task captured by reference would dangle.
    auto change = std::make_shared<Platform::Task<bool>>();
    return walk
        .Then("the screen " + code + " asked for",
              [change, code] {
                  *change = UI::Project::SceneRoot::I()->ChangeScene(code);
                  // Done as soon as the change is asked for; the next step does the waiting on the
                  // task.
                  return true;
              })
        .Then(code + " standing", PastTheHelp([change, code, up = std::move(up)] {
                  // The order matters: up() is reached only when the change is complete and the
                  // scene bears the wanted name, so it may rely on objects of that scene.
                  return change->IsCompleted() && UI::Project::SceneRoot::I()->CurrentSceneName() == code &&
                         up();
              }))
        .UntilSettled()
        .Frames(10);
}

// Dereferences without a check, so call it only in steps that run once CAR001 stands.
Cards::SceneManager& CardScreen() {
    return *GameObject::FindObjectOfType<Cards::SceneManager>();
}

// Cards of one fighter, so that two of them may be sold: a fighter's last card is not for sale.
constexpr std::int32_t SEEDED_CARD = 202;

// The button of the n-th tile of a card of this master id, counted from the first.
WindowWalk::Finder Tile(std::int32_t cardId, std::size_t n) {
    // The walk calls this finder when the step runs, so the tiles are counted as they are shown at
    // that moment. With three seeded cards n may be 0, 1 or 2; a larger n finds nothing.
    return [cardId, n]() -> const GameObject* {
        std::size_t seen = 0;
        for (const auto& shown : CardScreen().GetParts().cardListUIPanel->ShownIcons()) {
            const auto* icon = shown.GetFullCardIcon();
            // seen++ comes last in the chain, so only tiles of the wanted card are counted. For n
            // = 1 the first match compares 0 and raises seen to 1, and the second match is
            // returned.
            if (icon && icon->CardData() && icon->CardData()->ID() == cardId && seen++ == n) {
                return &icon->GetBaseParts().button->GetGameObject();
            }
        }
        // Null while the list is still filling, which the first test uses to wait for the tile to
        // appear.
        return nullptr;
    };
}

using CollectionDialogsScreenshotTest = DisplayTest;

// The stage picture the tile of a card operation's dialog shows, -1 when it shows none.
int StageOf(const UI::Scene::Common::Card::StrengthenCardIcon& tile) {
    // Compares sprites, not the card's data, so the answer is what the player sees.
    const auto& stage = tile.GetParts().awakeningIcon->GetParts();
    if (!stage.icon->GetGameObject().ActiveInHierarchy()) {
        return -1;
    }
    for (std::size_t i = 0; i < stage.awakeningSprites.size(); ++i) {
        if (stage.icon->GetSprite() == stage.awakeningSprites[i]) {
            return static_cast<int>(i);
        }
    }
    // A picture is shown but is none of the known stages; kept apart from -1 so that a failed
    // check tells the two cases apart.
    return -2;
}

// The steps are queued first and run at walk.Run. They write what they see into the locals below,
// because the dialogs they read are closed by later steps; the checks come after the run.
TEST_F(CollectionDialogsScreenshotTest, TheCardsEnhancementItsLimitBreakAndTheSellCount) {
    using Enhance = Cards::UI::CardEnhanceDialog;
    using LimitBreak = Cards::UI::CardLimitBreakDialog;
    using Help = UI::Scene::Common::Dialog::TutorialDialog;
    std::map<std::string, bool> whole;
    // -3 is a value StageOf never gives, so a stage that was never noted cannot pass for a real
    // result.
    int enhanceStage = -3, limitBreakStage = -3;
    std::string effectBefore, effectAfter, skillText;
    std::string sellCount;
    Span count, limit;
    WindowWalk walk;
    DevTools::SampleServer::SampleServer* server = &walk.Server();
    // Seeded before the card screen is asked for, so that the list it opens with already holds the
    // cards.
    walk.WalkTo("DOW001").UntilStarted("LOG001").Then("cards and fight stars seeded", [server] {
        const std::int64_t now = server->Clock().NowMilliseconds();
        server->WithState([now](DevTools::SampleServer::PlayerStore& store) {
            // Goes over the whole players table, so the test need not know the id of the player
            // the walk signed in as.
            Platform::Sqlite::Statement rows = store.Database().Prepare("SELECT user_id FROM players");
            while (rows.Step()) {
                // Three copies, each with its part: the first tile is enhanced, the second and
                // third are marked for sale. One always stays unmarked, which the rule on a
                // fighter's last card requires.
                for (int copy = 0; copy < 3; ++copy) {
                    // Awakened once, which the operations' tiles show as the list does.
                    DevTools::SampleServer::OwnedCard card = store.AddCard(rows.GetText(0), SEEDED_CARD, now);
                    card.awakening = 1;
                    // card is a local copy; without this write the awakening would not reach the
                    // store.
                    store.UpdateCard(rows.GetText(0), card);
                }
                // Outside the copy loop, so a player gets 500 once and not once per card.
                store.AddItem(rows.GetText(0), DevTools::SampleServer::Rewards::FIGHT_STAR_ITEM, 500);
            }
        });
        return true;
    });
    // The first visit's how-to-play opens a moment after the list stands.
    Enter(walk, "CAR001")
        .Click("the first visit's how-to-play closed", Below<Help>("Window/Button"))
        .Then("the list standing", PastTheHelp([] { return Tile(SEEDED_CARD, 2)() != nullptr; }))
        .UntilSettled()
        .Click("a seeded card", Tile(SEEDED_CARD, 0))
        .Then("its detail up", PastTheHelp([] {
                  return CardScreen().GetParts().cardDetailUIPanel->GetGameObject().ActiveInHierarchy();
              }))
        .UntilSettled()
        .Click(
            "the enhancement",
            [] {
                return &CardScreen().GetParts().cardDetailUIPanel->GetParts().enhanceButton->GetGameObject();
            })
        .Then("the enhancement at full size", PastTheHelp(AtFullSize<Enhance>))
        .UntilSettled()
        .Click("a level more", [] { return &Shown<Enhance>()->GetParts().plusButton->GetGameObject(); })
        .Frames(10)
        .UntilSettled()
        .Then("the texts noted",
              [&] {
                  // Read while the dialog is open and after the plus button's change has settled,
                  // so the "after" figures belong to one level more.
                  const Enhance::Parts& parts = Shown<Enhance>()->GetParts();
                  for (const auto& [name, text] :
                       std::map<std::string, Platform::UI::Text*>{{"level before", parts.beforeLevelText},
                                                                  {"level after", parts.afterLevelText},
                                                                  {"price", parts.requiredText},
                                                                  {"held", parts.beforeHaveText},
                                                                  {"left", parts.afterHaveText}}) {
                      whole[name] = Whole(*text);
                  }
                  // The tile is read here too, to compare it later with the limit break's tile:
                  // both should show the same stage.
                  enhanceStage = StageOf(*parts.cardIcon);
                  effectBefore = parts.beforeEffectValueText->GetText();
                  effectAfter = parts.afterEffectValueText->GetText();
                  return true;
              })
        .Shoot("card-enhance")
        .Click("the level-up",
               [] { return &Shown<Enhance>()->GetButtonParts().rightButton->GetGameObject(); })
        .Then("the detail refilled at the new level",
              [] {
                  // Waits for the dialog to be gone and for the level to start with "2/". rfind
                  // with position 0 is a prefix test: "2/50" passes, "12/50" does not.
                  const auto& detail = CardScreen().GetParts().cardDetailUIPanel->GetParts();
                  return Shown<Enhance>() == nullptr && detail.levelText->GetText().rfind("2/", 0) == 0;
              })
        .UntilSettled()
        .Frames(30)
        .Then("the skill's text noted",
              [&skillText] {
                  // Noted only after the refill, so this is the text of the raised card, to be
                  // held against the figure the dialog promised.
                  skillText =
                      CardScreen().GetParts().cardDetailUIPanel->GetParts().spSkillDescription->GetText();
                  return true;
              })
        .Click("the limit break",
               [] {
                   return &CardScreen()
                               .GetParts()
                               .cardDetailUIPanel->GetParts()
                               .limitBreakButton->GetGameObject();
               })
        .Then("the limit break at full size", PastTheHelp(AtFullSize<LimitBreak>))
        .UntilSettled()
        .Then("its tile noted",
              [&limitBreakStage] {
                  // Read at full size and before the shot, since the next steps close this dialog.
                  limitBreakStage = StageOf(*Shown<LimitBreak>()->GetParts().cardIcon);
                  return true;
              })
        .Shoot("card-limit-break")
        .Click("the limit break closed",
               [] { return &Shown<LimitBreak>()->GetButtonParts().leftButton->GetGameObject(); })
        .UntilSettled()
        .Click("back to the list", WindowWalk::Named("BackButton"))
        .Then("the list again",
              [] { return CardScreen().GetParts().cardListUIPanel->GetGameObject().ActiveInHierarchy(); })
        .UntilSettled()
        .Click("the sell mode", WindowWalk::Named("SellMode"))
        .Then("the sell controls up", PastTheHelp([] {
                  return CardScreen()
                      .GetParts()
                      .cardListUIPanel->GetParts()
                      .sellUIGroupObj->ActiveInHierarchy();
              }))
        .UntilSettled()
        .Click("a card to sell", Tile(SEEDED_CARD, 1))
        .UntilSettled()
        .Click("another", Tile(SEEDED_CARD, 2))
        .Frames(10)
        .UntilSettled()
        .Then(
            "the count noted",
            [&] {
                // Text and extents are read in the same step, so they describe the same state of
                // the panel.
                const auto& panel = *CardScreen().GetParts().cardListUIPanel;
                Platform::UI::Text& number = *panel.GetParts().selectCardText;
                sellCount = Read(number);
                count = InkOf(number);
                limit = InkOf(
                    *panel.GetParts().sellUIGroupObj->Find("SelectMax")->GetComponent<Platform::UI::Text>());
                // While nothing is marked for sale the step is tried again, and each try
                // overwrites the values above; those kept come from the try that found a marked
                // card.
                return !panel.SellCardList().empty();
            })
        .Shoot("card-sell-count");
    // Runs everything queued above and gives an empty string on success, otherwise the reason it
    // stopped. It is an ASSERT because the checks below mean nothing if a step was not reached.
    ASSERT_EQ(walk.Run(600), "");

    for (const auto& [name, drawn] : whole) {
        EXPECT_TRUE(drawn) << "the enhancement's " << name << " is cut";
    }
    // Awakened once: the stage-one mark, as on the card's tile in the list.
    EXPECT_EQ(enhanceStage, 1);
    EXPECT_EQ(limitBreakStage, 1);
    // Half a percent a level: the figure promised is the one the raised card's text then reads.
    EXPECT_EQ(effectBefore, "110%");
    EXPECT_EQ(effectAfter, "110.5%");
    // The particles on both sides pin the figure down: "の110.5%の" is found, while a longer number
    // such as "1110.5%" would not match.
    EXPECT_NE(skillText.find("の" + effectAfter + "の"), std::string::npos) << skillText;
    // Two tiles were clicked, the second and the third.
    EXPECT_EQ(sellCount, "2");
    // Both extents are in world units, so the right end of the count can be compared directly with
    // the left end of its limit.
    EXPECT_LT(count.right, limit.left) << "the count runs into its limit";
}

// A track that a story episode unlocks, locked for a new player.
constexpr std::int32_t LOCKED_TRACK = 3;

// One walk through four places in turn: the track list, the still album, the menu's player profile
// and the fighter screen. Each dialog opened over a screen the walk goes on from is closed and
// waited out first, so that it does not cover the next click.
TEST_F(CollectionDialogsScreenshotTest, ALockedTracksConditionTheStillTabsAndBothProfiles) {
    using Notice = UI::Scene::Common::Dialog::SingleButtonDialog;
    using Stills = UI::Scene::Album::ALB002::UI::StillAlbumUIPanel;
    using PlayerProfile = UI::Scene::Common::Dialog::PlayerProfileDialog;
    using FighterProfile = UI::Scene::Fighter::FIG001::UI::FighterProfileDialog;
    using Fighters = UI::Scene::Fighter::FIG001::SceneManager;
    std::map<std::string, bool> whole;
    // Keyed "chosen tab/measured tab": "1/0" is the box of tab 0 while tab 1 is chosen. Three
    // shots of three tabs give nine entries.
    std::map<std::string, Box> boxes;
    // Starts false, so the check at the end passes only if the step really found the button
    // reachable.
    bool profileTakesItsTaps = false;
    WindowWalk walk;
    walk.WalkTo("DOW001").UntilStarted("LOG001");
    // Waits for the locked track's row as well as the scene, because the click that follows
    // dereferences that row.
    Enter(walk, "MUS001", [] { return MusicRows::RowOf(LOCKED_TRACK) != nullptr; })
        .Click("the locked track",
               [] { return MusicRows::RowOf(LOCKED_TRACK)->GetGameObject().Find("UnavailableButton"); })
        .Then("its condition at full size", AtFullSize<Notice>)
        .UntilSettled()
        .Then("the condition noted",
              [&] {
                  // Measured while the notice is up; a later step waits until it no longer exists.
                  whole["condition"] = Whole(*Shown<Notice>()->DialogParts().message);
                  return true;
              })
        .Shoot("music-unlock-condition")
        .Click("the condition closed",
               [] { return &Shown<Notice>()->GetButtonParts().button->GetGameObject(); })
        .Then("the condition gone", [] { return Shown<Notice>() == nullptr; })
        .UntilSettled();
    // This loop only queues steps. They run after it has ended, so each lambda takes tab by value.
    for (const std::string tab : {"0", "1", "2"}) {
        if (tab == "0") {
            // Tab 0 is not clicked: the first shot takes the album as it opens, with that tab
            // expected to be the chosen one.
            Enter(walk, "ALB002", [] { return Shown<Stills>() != nullptr; });
        } else {
            walk.Click("the tab " + tab, Below<Stills>("Center/Tabs/Tab" + tab)).Frames(10).UntilSettled();
        }
        walk.Then("the tabs noted",
                  [&boxes, tab] {
                      for (const std::string each : {"0", "1", "2"}) {
                          // Measured again for every choice, so each shot is sampled with the
                          // boxes that held when it was taken.
                          boxes[tab + "/" + each] =
                              BoxOf(*Shown<Stills>()->GetGameObject().Find("Center/Tabs/Tab" + each));
                      }
                      return true;
                  })
            .Shoot("still-album-tab" + tab);
    }
    MenuSteps::OpenTheMenu(walk)
        .UntilSettled()
        .Click("the player's profile", Below<UI::Scene::Common::Dialog::OptionDialog>("Window/PlayerButton"))
        .Then("the profile at full size", AtFullSize<PlayerProfile>)
        .UntilSettled()
        .Frames(10)
        .Then("the id noted",
              [&] {
                  // Only the verdict is stored; the label itself goes with the dialog.
                  whole["player id"] = Whole(*Shown<PlayerProfile>()->GetParts().userIdText);
                  return true;
              })
        .Shoot("player-profile")
        .Click("the profile closed", Below<PlayerProfile>("Window/Button"))
        .Then("the profile gone", [] { return Shown<PlayerProfile>() == nullptr; })
        .UntilSettled()
        .Click("the menu closed", Below<UI::Scene::Common::Dialog::OptionDialog>("Window/Button"))
        .Then("the menu gone", [] { return Shown<UI::Scene::Common::Dialog::OptionDialog>() == nullptr; })
        .UntilSettled();
    Enter(walk, "FIG001", [] { return Shown<Fighters>() != nullptr; })
        .Click("the first face", WindowWalk::Named("FighterButton0"))
        .Frames(20)
        .UntilSettled()
        .Click("OK", WindowWalk::Named("OkButton"))
        .Then("the details up", PastTheHelp([] {
                  // The panel is reached through the scene's parts and judged by its active state,
                  // so the step waits until OK has brought it up.
                  return Shown<Fighters>()
                      ->GetSceneParts()
                      .fighterDetailsUIPanel->GetGameObject()
                      .ActiveInHierarchy();
              }))
        .UntilSettled()
        .Click("the fighter's profile", WindowWalk::Named("ProfileButton"))
        .Then("the fighter's profile at full size", AtFullSize<FighterProfile>)
        .UntilSettled()
        .Frames(10)
        .Then("its close button's tap noted",
              [&] {
                  // Must be asked inside the walk: the ray is cast into the live scene, so the
                  // dialog has to be open and settled.
                  profileTakesItsTaps =
                      TakesItsTap(*Shown<FighterProfile>()->GetGameObject().Find("Window/Button"));
                  return true;
              })
        .Shoot("fighter-profile");
    ASSERT_EQ(walk.Run(900), "");

    for (const auto& [name, drawn] : whole) {
        EXPECT_TRUE(drawn) << "the " << name << " is cut or draws a line break";
    }
    // The chosen tab wears the on face, the others the off face.
    for (const std::string tab : {"0", "1", "2"}) {
        // Names the chosen tab in any failure below, whose own message gives only the other one.
        SCOPED_TRACE("tab " + tab);
        const Screenshot& shot = walk.Shot("still-album-tab" + tab);
        // The reference colour comes from the same shot, at the chosen tab's own box, so no fixed
        // colour is written into the test.
        const Platform::UI::Color32 on = FaceOf(shot, boxes[tab + "/" + tab]);
        for (const std::string other : {"0", "1", "2"}) {
            if (other != tab) {
                // Each shot compares its chosen tab with the two others, six comparisons in all. A
                // face within 8 of the chosen one counts as marked too.
                EXPECT_FALSE(Near(FaceOf(shot, boxes[tab + "/" + other]), on, 8))
                    << "tab " << other << " marked too";
            }
        }
    }
    EXPECT_TRUE(profileTakesItsTaps) << "something of the screen lies over the fighter's profile";
}

}  // namespace
}  // namespace VRDA::EndToEnd
