/*
 * Opens the four story screens in a real window and checks that their rows, banners, dialogs and
 * pages match the data behind them and are drawn where they should be. The steps of a walk look
 * the scene manager up afresh, wait for its state, and note boxes, texts and counts in locals of
 * the test. After Run has returned an empty string these are compared with each other and, in four
 * of the five tests, with pixels of the shots. The steps depend on their order: later ones use a
 * scene or dialog without a null check because an earlier one has already waited for it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/screenshot/HomeSteps.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "tools/placeholders/PlaceholderGenerator.h"
#include "ui/common/component/button/HoldButton.h"
#include "ui/scene/common/card/SimpleCardIcon.h"
#include "ui/scene/fighter/fig001/ui/FighterButton.h"
#include "ui/scene/fighter/fig001/ui/FighterListUIPanel.h"
#include "ui/scene/story/sto001/SceneManager.h"
#include "ui/scene/story/sto002/SceneManager.h"
#include "ui/scene/story/sto002/ui/EpisodeSelectPanel.h"
#include "ui/scene/story/sto003/SceneManager.h"
#include "ui/scene/story/sto003/ui/CardSelectPanel.h"
#include "ui/scene/story/sto003/ui/EpisodeSelectPanel.h"
#include "ui/scene/story/sto004/SceneManager.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd {
namespace {

using namespace Shots;
using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
using Tools::Placeholders::PlaceholderGenerator;
using UI::Scene::Common::Dialog::SingleButtonDialog;
namespace STO001 = UI::Scene::Story::STO001;
namespace STO002 = UI::Scene::Story::STO002;
namespace STO003 = UI::Scene::Story::STO003;
namespace STO004 = UI::Scene::Story::STO004;

using StorySelectScreenshotTest = DisplayTest;

// A row as drawn: its picture with the placeholder's name, and its name text.
struct StoryRowShown {
    Placed picture;
    // The area of the chapter's name, in which dark pixels are counted to prove that the text was
    // drawn.
    Box name;
};

// Gives null until the help dialog is active, so the click has no target before the dialog is
// there. The tests that enter a story screen other than the event row close it first, because it
// would cover what they click or shoot.
const GameObject* StoryHelpButton() {
    using Help = UI::Scene::Common::Dialog::TutorialDialog;
    const Help* help = GameObject::FindObjectOfType<Help>();
    return help == nullptr || !help->GetGameObject().ActiveInHierarchy()
               ? nullptr
               : help->GetGameObject().Find("Window/Button");
}

// The story lists are reached by a scene change asked of the scene root once the download has ended.
TEST_F(StorySelectScreenshotTest, TheMainStoryChapters) {
    std::vector<StoryRowShown> chapters;
    std::vector<Box> rows;
    Box view;
    WindowWalk walk;
    walk.WalkTo("DOW001")
        .FromTheLoginBonusTo("STO001")
        .Click("the first visit's help closed", StoryHelpButton)
        .UntilSettled()
        .Then(
            "the chapter rows noted",
            [&chapters, &rows, &view] {
                // The step can run more than once before it succeeds. Without clearing, rows from
                // an earlier try would be kept with boxes that may be out of date.
                chapters.clear();
                rows.clear();
                for (const auto* row : GameObject::FindObjectsOfType<STO001::UI::MainStoryChapterButton>()) {
                    // A row without a sprite has no picture name to derive a colour from, so it is
                    // left out together with the inactive ones.
                    if (!row->GetGameObject().ActiveInHierarchy() ||
                        row->GetParts().iconImage->GetSprite() == nullptr)
                        continue;
                    // Locked rows are included here, because the check against the list's edges
                    // concerns them too; only the colour check leaves them out.
                    rows.push_back(BoxOf(row->GetGameObject()));
                    // The visible area is taken from the object two levels above the row. It is
                    // written again for each row noted, so the rows are expected to share that
                    // ancestor.
                    view = BoxOf(*row->GetGameObject().Parent()->Parent());
                    // A locked chapter's cover darkens its picture.
                    if (row->GetParts().lock->ActiveSelf())
                        continue;
                    chapters.push_back({PlacedOf(*row->GetParts().iconImage),
                                        BoxOf(row->GetParts().nameText->GetGameObject())});
                }
                // Needs at least one unlocked chapter; with locked ones alone there would be no
                // picture to compare.
                return !chapters.empty();
            })
        .Frames(3)
        .Shoot("story-main-chapters");
    // The walk's message is printed if it breaks off, and the fatal assertion keeps the test from
    // asking for a shot that was not taken.
    ASSERT_EQ(walk.Run(), "");

    const Screenshot& main = walk.Shot("story-main-chapters");
    // The sample world's chapters fit the list: none is cut by its edges.
    for (const Box& row : rows) {
        // Equal edges are allowed: a row that starts exactly at the view's top is still whole.
        EXPECT_GE(row.top, view.top) << "a chapter row cut at the top";
        EXPECT_LE(row.Bottom(), view.Bottom()) << "a chapter row cut at the bottom";
    }
    for (const StoryRowShown& row : chapters) {
        SCOPED_TRACE(row.picture.picture);
        // The expected colour is computed from the picture's name, so an empty name would make the
        // comparison below meaningless.
        ASSERT_FALSE(row.picture.picture.empty());
        const auto want = PlaceholderGenerator::ColourOf(row.picture.picture);
        // Compares a single pixel, a quarter across and four fifths down the picture, within 8 per
        // channel. For a box at 40, 10 of 200 by 100 that is the pixel 90, 90.
        EXPECT_TRUE(Near(PictureOf(main, row.picture.box), want))
            << Describe(PictureOf(main, row.picture.box));
        // Dark means below 110 in red, green and blue alike, and more than 150 such pixels are
        // wanted, so a blank or barely drawn name fails.
        EXPECT_GT(DarkPixels(main, row.name), 150) << "the chapter's name";
    }
}

// The event row: a banner for every listed event, each drawn in its picture's placeholder colour (an
// event without a story chapter had no banner picture, and the row stopped at its blank box).
TEST_F(StorySelectScreenshotTest, TheEventRow) {
    std::vector<Placed> banners;
    // Three counts are kept apart so a failure shows where an event was lost: listed in the data,
    // made as a banner object, or given a picture.
    std::size_t listed = 0;
    std::size_t made = 0;
    WindowWalk walk;
    walk.WalkTo("DOW001")
        .FromTheLoginBonusTo("STO004")
        .Then("the event row up",
              [] {
                  // The screen may not exist yet on the first tries, hence the null check; the
                  // later step leaves it out because this one has passed.
                  const auto* screen = GameObject::FindObjectOfType<STO004::SceneManager>();
                  return screen != nullptr &&
                         screen->GetSceneParts().eventSelectPanel->GetGameObject().ActiveInHierarchy();
              })
        .UntilSettled()
        .Then("the banners noted",
              [&banners, &listed, &made] {
                  banners.clear();
                  const auto* screen = GameObject::FindObjectOfType<STO004::SceneManager>();
                  listed = screen->EventDataList().size();
                  made = screen->GetSceneParts().eventSelectPanel->Banners().size();
                  for (const GameObject* banner : screen->GetSceneParts().eventSelectPanel->Banners()) {
                      // The picture sits on a child of the banner found by name. A banner lacking
                      // that child, its image or its sprite is passed over here and shows up as a
                      // shortfall in the counts.
                      const GameObject* root = banner->Find(STO004::EventSelectPanel::BANNER_ROOT);
                      const auto* picture = root ? root->GetComponent<Platform::UI::Image>() : nullptr;
                      if (picture != nullptr && picture->GetSprite() != nullptr)
                          banners.push_back(PlacedOf(*picture));
                  }
                  // Does not insist on the full number. A banner without a picture then fails the
                  // count below with its own message, instead of holding up the walk.
                  return !banners.empty();
              })
        .Frames(3)
        .Shoot("story-event-row");
    ASSERT_EQ(walk.Run(), "");

    const Screenshot& row = walk.Shot("story-event-row");
    EXPECT_GE(listed, 2u) << "the sample world lists both its events";
    // With two events listed, two banners made and one picture found, this line passes and the
    // next one fails, which points to the picture and not the row.
    EXPECT_EQ(made, listed);
    EXPECT_EQ(banners.size(), listed) << "a banner without its picture";
    for (const Placed& banner : banners) {
        SCOPED_TRACE(banner.picture);
        EXPECT_TRUE(Near(PictureOf(row, banner.box), PlaceholderGenerator::ColourOf(banner.picture)))
            << Describe(PictureOf(row, banner.box));
    }
}

// The side story's fighter list, then a fighter's episodes: the fighter's picture stands below the
// navigation bar (its top ran under the bar).
TEST_F(StorySelectScreenshotTest, TheSideStorysFighterAndItsEpisodes) {
    Box bar;
    Box picture;
    // Found in one step and used by the next, so it is valid only while that dialog exists. No
    // step between the two closes it.
    const SingleButtonDialog* condition = nullptr;
    Box titleBar;
    Box message;
    std::string lines;
    WindowWalk walk;
    walk.WalkTo("DOW001")
        .FromTheLoginBonusTo("STO002")
        .Click("the first visit's help closed", StoryHelpButton)
        .UntilSettled()
        .Then("the fighters up",
              [] {
                  const auto* screen = GameObject::FindObjectOfType<STO002::SceneManager>();
                  return screen != nullptr &&
                         screen->GetSceneParts().fighterSelectPanel->GetGameObject().ActiveInHierarchy();
              })
        .UntilSettled()
        .Shoot("story-side-fighters")
        .Click("the first fighter",
               []() -> const GameObject* {
                   const auto* screen = GameObject::FindObjectOfType<STO002::SceneManager>();
                   // The faces are held by reference from the panel and used at once; an empty
                   // list yields no target instead of reading a first element that is not there.
                   const auto& faces =
                       screen->GetSceneParts().fighterSelectPanel->GetParts().fighterIconButtonList;
                   return faces.empty() ? nullptr : &faces.front()->GetGameObject();
               })
        .Frames(20)
        .Click("its choice confirmed",
               []() -> const GameObject* {
                   const auto* screen = GameObject::FindObjectOfType<STO002::SceneManager>();
                   const GameObject* ok = screen->GetSceneParts().fighterSelectPanel->GetGameObject().Find(
                       "OkButtonRoot/OkButton");
                   // The button can exist while it is hidden, so it is offered as a target only
                   // when it and its parents are active.
                   return ok != nullptr && ok->ActiveInHierarchy() ? ok : nullptr;
               })
        .Then("its episodes up",
              [] {
                  const auto* screen = GameObject::FindObjectOfType<STO002::SceneManager>();
                  // The state alone would not show that the panel is up, so both are required
                  // before places are measured.
                  return screen->GetState() == STO002::SceneManager::State::EpisodeSelect &&
                         screen->GetSceneParts().episodeSelectPanel->GetGameObject().ActiveInHierarchy();
              })
        .UntilSettled()
        .Then("the places noted",
              [&bar, &picture] {
                  const auto* screen = GameObject::FindObjectOfType<STO002::SceneManager>();
                  bar = NavigationBar();
                  picture = BoxOf(
                      screen->GetSceneParts().episodeSelectPanel->GetParts().fighterImage->GetGameObject());
                  // NavigationBar returns an empty box when no active frame has a bar. Such a box
                  // overlaps nothing, and the check on the picture would pass without having
                  // tested a thing.
                  return bar.width > 0;
              })
        .Shoot("story-side-episodes")
        .Click("a locked episode",
               []() -> const GameObject* {
                   const auto* screen = GameObject::FindObjectOfType<STO002::SceneManager>();
                   // Takes the first row whose lock is showing. The click goes to the row's name
                   // text, so the tap has to reach the row from there.
                   for (const auto* row : screen->GetSceneParts().episodeSelectPanel->Rows()) {
                       if (row->GetParts().lock->ActiveInHierarchy())
                           return &row->GetParts().nameText->GetGameObject();
                   }
                   return nullptr;
               })
        .Then("its condition standing",
              [&condition] {
                  // Reset on each try, so a dialog found earlier that no longer meets the
                  // conditions is not kept.
                  condition = nullptr;
                  for (const auto* dialog : GameObject::FindObjectsOfType<SingleButtonDialog>()) {
                      // A message and full scale are both needed, since the next step reads the
                      // text and measures the places. If several dialogs qualify, the last one
                      // found is used.
                      if (dialog->GetGameObject().ActiveInHierarchy() &&
                          dialog->DialogParts().message != nullptr &&
                          dialog->DialogParts().dialogRootTransform->LocalScale().x == 1.0f)
                          condition = dialog;
                  }
                  return condition != nullptr;
              })
        .UntilSettled()
        .Then("the condition's places noted",
              [&condition, &titleBar, &message, &lines] {
                  titleBar = BoxOf(*condition->DialogParts().titleObject);
                  message = BoxOf(condition->DialogParts().message->GetGameObject());
                  // The text is checked for a line break afterwards: the condition is expected to
                  // take more than one line, the case in which it could grow up towards the title.
                  lines = Read(condition->DialogParts().message);
                  return true;
              })
        .Shoot("story-side-condition");
    ASSERT_EQ(walk.Run(), "");
    // Boxes that merely touch do not overlap, so a picture starting at the very row where the bar
    // ends passes.
    EXPECT_FALSE(Overlap(picture, bar)) << "the fighter's picture under the navigation bar";
    // The condition's lines stand below the title bar with a margin, its text drawn inside its box.
    EXPECT_NE(lines.find("\n"), std::string::npos) << lines;
    const Screenshot& shown = walk.Shot("story-side-condition");
    // A strip 12 pixels high directly under the title bar and as wide as the message. With the bar
    // ending at 300 it covers rows 300 to 311, and a single dark pixel there means the text has
    // come too close.
    const Box gap{message.left, titleBar.Bottom(), message.width, 12};
    EXPECT_EQ(DarkPixels(shown, gap), 0) << "the condition's text against the title bar";
}

// The sample world's fighters, in the server's order the arrows page through; only the first,
// 天城 ハヤト, has side story chapters.
constexpr std::size_t SIDE_STORY_FIGHTERS = 3;
// Pages with this id must hold at least one episode, and pages with another id must hold none.
constexpr std::int32_t FIGHTER_WITH_SIDE_STORIES = 101;

// What one page of the side story's episodes showed.
struct SidePage {
    std::int32_t fighter = 0;
    // This comes from the fighter's data and nameShown from the text on the page. Comparing them
    // catches a page that moved on while its label stayed behind.
    std::string fullName;
    std::string nameShown;
    // Counts the panel's story data, while rows counts the row objects built from it; the two have
    // to agree even at zero.
    std::size_t episodes = 0;
    std::size_t rows = 0;
};

// From home's footer into the side stories, 天城 ハヤト's episodes, then the right arrow once per
// fighter round to him again: every fighter's list is answered, empty where the world gives none
// (such a list threw the player back to the title).
TEST_F(StorySelectScreenshotTest, EverySideStoryFighterPagedToAnswersItsEpisodes) {
    using Side = STO002::SceneManager;
    // Searches again at each call instead of keeping a pointer, as the scene does not exist yet
    // when the steps are put together.
    const auto screen = [] { return GameObject::FindObjectOfType<Side>(); };
    const auto pages = std::make_shared<std::vector<SidePage>>();
    // The position of the fighter chosen first. The pages are reckoned from it, so the test does
    // not assume that he stands at the head of the list.
    const auto start = std::make_shared<std::size_t>(0);
    std::size_t listed = 0;
    WindowWalk walk;
    HomeSteps::PastTheDownload(walk);
    HomeSteps::HomeWithItsPopupsClosed(walk)
        .Click("the footer's story entry", WindowWalk::Named("StoryButton"))
        .Click("its side story entry", WindowWalk::Named("SideStoryButton"))
        .UntilScene("STO002")
        .Click("the first visit's help closed", StoryHelpButton)
        .UntilSettled()
        .Then("the fighters up",
              [screen] {
                  return screen() != nullptr &&
                         screen()->GetSceneParts().fighterSelectPanel->GetGameObject().ActiveInHierarchy();
              })
        .UntilSettled()
        .Click("天城 ハヤト's face",
               [screen]() -> const GameObject* {
                   const auto& list = *screen()->GetSceneParts().fighterSelectPanel;
                   const auto& fighters = list.FighterDatasList();
                   // Faces and fighter data are matched by index. Using at makes a face list
                   // shorter than the data throw instead of reading past its end.
                   for (std::size_t i = 0; i < fighters.size(); ++i) {
                       if (fighters[i]->ID() == FIGHTER_WITH_SIDE_STORIES)
                           return &list.GetParts().fighterIconButtonList.at(i)->GetGameObject();
                   }
                   return nullptr;
               })
        .Frames(20)
        .Click("its choice confirmed",
               [screen]() -> const GameObject* {
                   const GameObject* ok = screen()->GetSceneParts().fighterSelectPanel->GetGameObject().Find(
                       "OkButtonRoot/OkButton");
                   return ok != nullptr && ok->ActiveInHierarchy() ? ok : nullptr;
               })
        .Then("his episodes up", [screen, start, &listed] {
            // Both the list's length and the starting index are written before the state is
            // tested. Tries that fail are overwritten, so the values of the successful one remain.
            listed = screen()->Fighters().size();
            *start = static_cast<std::size_t>(screen()->Selected().Index);
            return screen()->GetState() == Side::State::EpisodeSelect &&
                   screen()->GetSceneParts().episodeSelectPanel->GetGameObject().ActiveInHierarchy();
        });
    // Runs one turn more than there are fighters, giving four pages for three. From index 0 the
    // pages are 0, 1, 2 and 0 again, which shows the wrap.
    for (std::size_t turn = 0; turn <= SIDE_STORY_FIGHTERS; ++turn) {
        const std::string page = "story-side-page-" + std::to_string(turn);
        // The first page is the one opened by the face itself, so no arrow is clicked for it.
        if (turn > 0) {
            walk.Click("the right arrow", [screen]() -> const GameObject* {
                // The arrow is searched for by name among the buttons below the panel, so its
                // depth in the layout does not matter.
                for (const auto* button : screen()
                                              ->GetSceneParts()
                                              .episodeSelectPanel->GetGameObject()
                                              .GetComponentsInChildren<Platform::UI::Button>()) {
                    if (button->GetGameObject().Name() == "RightButton")
                        return &button->GetGameObject();
                }
                return nullptr;
            });
        }
        walk.Then("the fighter at " + std::to_string(turn) + " shown",
                  [screen, turn, start] {
                      const auto* root = UI::Project::SceneRoot::I();
                      // Being sent back to another screen leaves no such manager, so side is null
                      // and the step cannot succeed.
                      const Side* side = screen();
                      // The index alone could change before the server's answer has arrived, so
                      // the loading animation must have stopped as well. With a start of 1 and
                      // turn 2 the expected index is 3 % 3, which is 0.
                      return side != nullptr && side->GetState() == Side::State::EpisodeSelect &&
                             side->Selected().Data != nullptr &&
                             static_cast<std::size_t>(side->Selected().Index) ==
                                 (*start + turn) % SIDE_STORY_FIGHTERS &&
                             !root->OverlayCanvas()->LoadingAnimation()->AnimationObject()->ActiveSelf();
                  })
            .UntilSettled()
            .Then("the page noted",
                  [screen, pages] {
                      // Safe to dereference here because the step before has seen both the screen
                      // and the selected fighter's data. The page's values are copied, so the next
                      // turn of the arrow does not alter them.
                      const auto& panel = *screen()->GetSceneParts().episodeSelectPanel;
                      const auto& fighter = *screen()->Selected().Data;
                      pages->push_back({fighter.ID(), fighter.FullName(),
                                        Read(panel.GetParts().fighterNameText), panel.StoryDataList().size(),
                                        panel.Rows().size()});
                      return true;
                  })
            .Shoot(page);
    }
    ASSERT_EQ(walk.Run(), "");

    // Checked first and fatally, because the number of turns and the wrap are both built on this
    // constant.
    ASSERT_EQ(listed, SIDE_STORY_FIGHTERS) << "the sample world's fighters";
    ASSERT_EQ(pages->size(), SIDE_STORY_FIGHTERS + 1);
    EXPECT_EQ(pages->front().fighter, pages->back().fighter) << "the arrows wrap round";
    for (const SidePage& page : *pages) {
        SCOPED_TRACE(page.fullName);
        EXPECT_EQ(page.nameShown, page.fullName);
        // Holds for empty lists too: a fighter without episodes must show no rows, which also
        // catches rows left over from the previous page.
        EXPECT_EQ(page.rows, page.episodes);
        if (page.fighter == FIGHTER_WITH_SIDE_STORIES)
            EXPECT_GT(page.episodes, 0u);
        else
            EXPECT_EQ(page.episodes, 0u) << "the world gives this fighter no side story";
    }
}

// A new player holds card 101 from the start: in the card story's list, the fighter's card, then its
// episodes, "疾風の構え" open with its new mark and "その先へ" locked until the card's first limit break.
TEST_F(StorySelectScreenshotTest, ACardStoryOpenedByItsCard) {
    using Cards = STO003::SceneManager;
    // The flags start as false, so each one becomes true only if its row was found and was in the
    // expected state.
    bool opened = false;
    bool marked = false;
    bool lockedNext = false;
    Box openedName;
    WindowWalk walk;
    walk.WalkTo("DOW001")
        .FromTheLoginBonusTo("STO003")
        .Click("the first visit's help closed", StoryHelpButton)
        .UntilSettled()
        .Then("the fighters up",
              [] {
                  const auto* screen = GameObject::FindObjectOfType<Cards>();
                  return screen != nullptr &&
                         screen->GetSceneParts().fighterSelectPanel->GetGameObject().ActiveInHierarchy();
              })
        .UntilSettled()
        .Click("the first fighter",
               []() -> const GameObject* {
                   const auto* screen = GameObject::FindObjectOfType<Cards>();
                   // The first face is taken without looking at its id; the test relies on that
                   // fighter being the one who owns card 101.
                   const auto& faces =
                       screen->GetSceneParts().fighterSelectPanel->GetParts().fighterIconButtonList;
                   return faces.empty() ? nullptr : &faces.front()->GetGameObject();
               })
        .Frames(20)
        .Click("its choice confirmed",
               []() -> const GameObject* {
                   const auto* screen = GameObject::FindObjectOfType<Cards>();
                   const GameObject* ok = screen->GetSceneParts().fighterSelectPanel->GetGameObject().Find(
                       "OkButtonRoot/OkButton");
                   return ok != nullptr && ok->ActiveInHierarchy() ? ok : nullptr;
               })
        .Then("its cards up",
              [] { return GameObject::FindObjectOfType<Cards>()->GetState() == Cards::State::CardSelect; })
        .UntilSettled()
        .Click("card 101",
               []() -> const GameObject* {
                   const auto* screen = GameObject::FindObjectOfType<Cards>();
                   for (const auto* icon :
                        screen->GetSceneParts()
                            .cardSelectPanel->GetGameObject()
                            .GetComponentsInChildren<UI::Scene::Common::Card::SimpleCardIcon>()) {
                       // The order of the conditions matters: the card data is tested for null
                       // before its id is read, and the button before it is used as the target.
                       if (icon->GetGameObject().ActiveInHierarchy() && icon->CardData() != nullptr &&
                           icon->CardData()->ID() == 101 && icon->GetBaseParts().button != nullptr)
                           return &icon->GetBaseParts().button->GetGameObject();
                   }
                   return nullptr;
               })
        .Then("its episodes up",
              [] {
                  const auto* screen = GameObject::FindObjectOfType<Cards>();
                  // The state can be reached before the rows are built, so at least one row is
                  // required as well.
                  return screen->GetState() == Cards::State::EpisodeSelect &&
                         !screen->GetSceneParts().episodeSelectPanel->Rows().empty();
              })
        .UntilSettled()
        .Then("the rows noted",
              [&] {
                  const auto* screen = GameObject::FindObjectOfType<Cards>();
                  for (const auto* row : screen->GetSceneParts().episodeSelectPanel->Rows()) {
                      // Inactive rows are passed over, so a hidden row that still carries a name
                      // cannot set the flags.
                      if (!row->GetGameObject().ActiveInHierarchy())
                          continue;
                      const std::string name = Read(row->GetParts().nameText);
                      // Rows are recognised by their exact names, independent of their order in
                      // the list.
                      if (name == "疾風の構え") {
                          opened = !row->GetParts().lock->ActiveInHierarchy();
                          // The badge is the episode's new mark, and its state in the hierarchy
                          // tells whether the player sees it.
                          marked = row->GetParts().badgeImage->GetGameObject().ActiveInHierarchy();
                          openedName = BoxOf(row->GetParts().nameText->GetGameObject());
                      } else if (name == "その先へ") {
                          lockedNext = row->GetParts().lock->ActiveInHierarchy();
                      }
                  }
                  // The box has no width until the open episode's row has been found and laid out.
                  // This keeps the shot from being taken early and gives the pixel count below a
                  // real area.
                  return openedName.width > 0;
              })
        .Shoot("story-card-episodes");
    ASSERT_EQ(walk.Run(), "");
    EXPECT_TRUE(opened) << "the episode of a card held is open";
    EXPECT_TRUE(marked) << "and new";
    EXPECT_TRUE(lockedNext) << "the next asks for the card's first limit break";
    // Reads the shot at the box noted just before it, so it proves that the name was drawn and not
    // merely set as text.
    EXPECT_GT(DarkPixels(walk.Shot("story-card-episodes"), openedName), 150) << "the open episode's name";
}

}  // namespace
}  // namespace VRDA::EndToEnd
