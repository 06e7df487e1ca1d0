/*
 * Drives the event top scene through a booted shell whose facades give canned replies, and checks
 * what the player would read on the live widgets. A test builds a TopWorld, replaces the replies
 * it cares about, calls Enter, then calls the SceneManager's handlers directly and steps frames
 * until the effect shows. The event info and first-visit replies must be set before Enter, while
 * the ranking and reward replies can come later because CallRankingInterface and
 * CallEventRewardInterface ask for them. The reply builders take small option structs, so a test
 * names just the values it varies.
 */
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/system/Datetime.h"
#include "infrastructure/data/event/EventInfoData.h"
#include "infrastructure/data/event/EventRankingData.h"
#include "infrastructure/data/event/EventRewardData.h"
#include "infrastructure/data/event/RewardData.h"
#include "infrastructure/data/tutorial/TutorialHowToPlayData.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/scene/common/FrameWorld.h"
#include "ui/scene/event/eve001/SceneManager.h"
#include "ui/scene/event/eve001/ui/EventPayDialog.h"
#include "ui/scene/event/eve001/ui/EventPenetrationPanel.h"
#include "ui/scene/event/eve001/ui/PointReward.h"
#include "ui/scene/event/eve001/ui/RankingDialog.h"
#include "ui/scene/event/eve001/ui/RankingListUiController.h"
#include "ui/scene/event/eve001/ui/RankingReward.h"
#include "ui/scene/event/eve001/ui/RankingRewardItem.h"
#include "ui/shell/cache/StoryCache.h"
#include "ui/shell/cache/TrainingCache.h"
#include "ui/shell/cache/TrespassingEventCache.h"
#include "ui/shell/cache/TrespassingFightCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::UI::Scene::Event::EVE001 {
namespace {

namespace Data = Infrastructure::Data;
using Infrastructure::Response::Response;
using Platform::Engine::GameObject;
using SceneType = Defines::SceneConstant::Type;
using Data::Event::EventInfoData;
using Data::Event::EventRankingData;
using Data::Event::EventRewardData;
using Tier = EventRewardData::RankingRewardData;
using SpriteAnswer = Response<std::shared_ptr<Platform::Assets::Sprite>>;

// The same id goes into the event cache and into the event info reply, so the scene is entered for
// the event it is told about.
constexpr std::int32_t EVENT = 4;

// The parts of the event info reply that tests vary. Designated initialisers leave the rest at
// these defaults: {.rank = 0, .points = 50} still has next 300, three titles and three pages.
struct InfoRows {
    std::int32_t rank = 0;
    std::int32_t points = 0;
    std::int32_t next = 300;
    std::vector<std::string> titles{"一", "二", "三"};
    // Image id and message of each help page. A vector of pairs keeps the written order, and being
    // separate from the titles it can be longer than their list.
    std::vector<std::pair<std::string, std::string>> pages{
        {"help_1", "m1"}, {"help_2", "m2"}, {"help_3", "m3"}};
};

// Builds a successful event info reply. The pages go into the help map one by one in the order of
// rows.pages, which is the order the help test expects the pictures to be requested in.
Response<std::shared_ptr<const EventInfoData>> Info(const InfoRows& rows = {}) {
    EventInfoData::HelpMap help;
    for (const auto& [image, message] : rows.pages) {
        help.Add(image, message);
    }
    // Points, next and rank are passed in another order than InfoRows declares them. All three are
    // 32-bit integers, so swapping two of them would still compile. The date is the one the panel
    // prints as "11/05 15:00まで".
    return Response<std::shared_ptr<const EventInfoData>>::Success(std::make_shared<const EventInfoData>(
        EVENT, Platform::DateTime(2019, 11, 5, 15, 0, 0), rows.points, rows.next, rows.rank, "event_bg",
        rows.titles, std::move(help), false, Platform::DateTime::MinValue(), false, "next_icon"));
}

// Varies just the first-visit flag. The page list and page map stay empty because the help pages
// checked in these tests come from the event info reply.
Response<std::shared_ptr<const Data::Tutorial::TutorialHowToPlayData>> FirstVisit(bool first) {
    return Response<std::shared_ptr<const Data::Tutorial::TutorialHowToPlayData>>::Success(
        std::make_shared<const Data::Tutorial::TutorialHowToPlayData>(
            first, std::vector<std::string>{}, Data::Tutorial::TutorialHowToPlayData::PageMap{}));
}

Data::Shared<Data::Event::RewardData> Reward(std::string name, std::int32_t quantity,
                                             std::string icon = "icon") {
    return std::make_shared<const Data::Event::RewardData>(std::move(name), quantity, std::move(icon));
}

// A sprite over a blank 8 by 8 texture. Its content does not matter to the tests, but it must not
// be null: a null sprite is how the icon test makes a picture unavailable.
std::shared_ptr<Platform::Assets::Sprite> Picture() {
    return Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8));
}

std::string TextOf(const Platform::UI::Text* text) {
    return text != nullptr ? text->GetText() : "<none>";
}

// The real event top over fake facades; the screens it leaves for are empty scenes.
class TopWorld {
public:
    TopWorld()
        : world("EventTopBoot", [](VRDA::Testing::Shell::ShellWorld& shell) {
              // These are the destinations the leaving buttons are tested against. A case for
              // another destination needs its scene added here as well.
              for (const char* code : {"STO004", "TRA001", "EVE002"})
                  shell.AddScene(code);
          }) {
        // The boot gets a few frames first, then the default replies go in before any test changes
        // the scene. A test that calls AnswerAlways again on the same facade call replaces the
        // default.
        world.Host().Step(3);
        facades.User().OnGetPlayerStatus.AnswerAlways(Common::Testing::Status());
        facades.Event().OnGetEventInfoData.AnswerAlways(Info());
        // Not a first visit by default, so the help does not open by itself over the screen in
        // tests that are about something else.
        facades.Tutorial().OnGetTutorialHowToPlayData.AnswerAlways(FirstVisit(false));
        facades.Asset().OnGetSprite.AnswerAlways(SpriteAnswer::Success(Picture()));
        App().TrespassingEventCache().SaveEventID(EVENT);
    }

    Project::AppData& App() { return *world.Root().App(); }
    static SceneManager* Screen() { return GameObject::FindObjectOfType<SceneManager>(); }
    static const SceneManager::Parts& Parts() { return Screen()->GetSceneParts(); }
    bool In(const std::string& code) const { return world.Root().CurrentSceneName() == code; }
    // RunUntil signals that the condition was not reached by throwing, and this turns it into
    // false so a test can assert on it. The catch takes every std::exception raised while the
    // frames run, so false means "not reached" and gives no cause.
    bool Until(const std::function<bool()>& predicate, int frames) {
        try {
            world.Host().RunUntil(predicate, frames);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    // Loads the scene and lets it settle. The result says just that a SceneManager exists, so a
    // test that needs a panel or dialog in a certain state checks that itself.
    bool Enter() {
        entry = world.Root().ChangeScene("EVE001");
        Until(
            [&] {
                // The order of these conditions matters: Parts() dereferences Screen(), so the
                // null check has to come before it.
                return In("EVE001") && Screen() != nullptr &&
                       Parts().eventPenetrationPanel->GetGameObject().ActiveInHierarchy();
            },
            300);
        // Extra frames for what follows the panel's appearance. The help of a first visit opens by
        // itself in this time, and its test looks for it right after Enter.
        world.Host().Step(60);
        return Screen() != nullptr;
    }
    // A null dialog counts as closed. ActiveInHierarchy also needs the parents to be active, so a
    // dialog under a hidden parent counts as closed too.
    static bool Open(const Platform::Engine::Component* dialog) {
        return dialog != nullptr && dialog->GetGameObject().ActiveInHierarchy();
    }
    // Owns the task while it waits up to 120 frames for it, then steps 30 more so a dialog opened
    // at the end is on screen. It does not assert completion; the checks after the call show
    // whether the work was done.
    void Run(Platform::Task<void> task) {
        Until([&] { return task.IsCompleted(); }, 120);
        world.Host().Step(30);
    }

    // The order of these members matters. The facades reference is taken from the world, so the
    // world must be declared before it, and since members are destroyed in reverse order, the
    // entry task and the links go before the world does.
    VRDA::Testing::Shell::ShellWorld world;
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    // std::in_place constructs the links together with the member, so the optional holds a value
    // from the start.
    std::optional<Tests::Support::UI::FakeApiLinks> links{std::in_place};
    // Kept as a member so the scene change task lives on after Enter returns.
    Platform::Task<bool> entry;
};

// The second case gives one title for three pages: pages two and three must show an empty title,
// not repeat the first one or fail.
TEST(EventTopSceneTest, TheHelpPagesFollowTheEventsOrderAndAShortTitleListLeavesTheRestUntitled) {
    struct Case {
        std::vector<std::string> titles;
        std::vector<std::string> shownTitles;
    };
    for (const Case& c :
         std::vector<Case>{{{"一", "二", "三"}, {"一", "二", "三"}}, {{"一"}, {"一", "", ""}}}) {
        SCOPED_TRACE(c.titles.size());
        // A fresh world for each case, so the recorded sprite requests below belong to this case
        // alone.
        TopWorld w;
        w.facades.Event().OnGetEventInfoData.AnswerAlways(Info({.titles = c.titles}));
        ASSERT_TRUE(w.Enter());
        auto& help = *TopWorld::Parts().howtoPlayDialog;
        // The task is held in a variable so that it stays alive while the dialog is used below.
        Platform::Task<void> open = TopWorld::Screen()->OnClickHowToPlayButton();
        w.world.Host().Step(30);
        ASSERT_TRUE(TopWorld::Open(&help));
        // An assertion that stops the test, because the loop below indexes Pages() from 0 to 2.
        ASSERT_EQ(help.Pages().size(), 3u);
        // The pictures were asked for in the dictionary's order.
        std::vector<std::string> asked;
        // Requests for other pictures may be mixed in, so just the ids that begin with "help_" are
        // kept. rfind with position 0 matches at the start of the string and nowhere else.
        for (const auto& call : w.facades.Asset().OnGetSprite.Calls()) {
            const std::string& id = std::get<0>(call);
            if (id.rfind("help_", 0) == 0)
                asked.push_back(id);
        }
        EXPECT_EQ(asked, (std::vector<std::string>{"help_1", "help_2", "help_3"}));
        // Page 0 is checked before any click, and the arrow at the end of the body moves on, so
        // the messages read m1, m2, m3 in turn. The click after the last page has no check behind
        // it.
        for (int page = 0; page < 3; ++page) {
            EXPECT_TRUE(help.Pages()[static_cast<std::size_t>(page)]->ActiveSelf());
            EXPECT_EQ(TextOf(help.DialogParts().title), c.shownTitles[static_cast<std::size_t>(page)]);
            EXPECT_EQ(TextOf(help.DialogParts().message), "m" + std::to_string(page + 1));
            help.OnClickRightArrowButton();
        }
    }
}

// Both kinds of visit go through the same close and reopen. On a later visit Close is called on
// help that never opened, which must do no harm.
TEST(EventTopSceneTest, TheFirstVisitOpensTheHelpByItselfAndTheButtonOpensItAgainAfterAClose) {
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first);
        TopWorld w;
        w.facades.Tutorial().OnGetTutorialHowToPlayData.AnswerAlways(FirstVisit(first));
        ASSERT_TRUE(w.Enter());
        auto* help = TopWorld::Parts().howtoPlayDialog;
        EXPECT_EQ(TopWorld::Open(help), first);
        help->Close();
        w.world.Host().Step(60);
        // Must hold before the button is pressed, or an open dialog afterwards would prove nothing
        // about the button.
        ASSERT_FALSE(TopWorld::Open(help));
        Platform::Task<void> again = TopWorld::Screen()->OnClickHowToPlayButton();
        w.world.Host().Step(30);
        EXPECT_TRUE(TopWorld::Open(help));
    }
}

// Combines a first visit with no pages, so both ways of opening are tried: by itself during Enter
// and through the button. Nothing closes the dialog in between, so the single check at the end
// covers both.
TEST(EventTopSceneTest, AnEventWithoutHelpPagesKeepsTheHelpClosed) {
    TopWorld w;
    w.facades.Event().OnGetEventInfoData.AnswerAlways(Info({.titles = {}, .pages = {}}));
    w.facades.Tutorial().OnGetTutorialHowToPlayData.AnswerAlways(FirstVisit(true));
    ASSERT_TRUE(w.Enter());
    Platform::Task<void> open = TopWorld::Screen()->OnClickHowToPlayButton();
    w.world.Host().Step(30);
    EXPECT_FALSE(TopWorld::Open(TopWorld::Parts().howtoPlayDialog));
}

TEST(EventTopSceneTest, EachLeavingButtonLeavesItsHandOver) {
    struct Case {
        const char* name;
        // Converting the results to Task<void> gives the three handlers one signature, so they fit
        // in one table.
        std::function<Platform::Task<void>(SceneManager&)> press;
        const char* scene;
    };
    const std::vector<Case> cases{
        {"story", [](SceneManager& s) { return Platform::Task<void>(s.OnClickStory()); }, "STO004"},
        {"training", [](SceneManager& s) { return Platform::Task<void>(s.OnClickTraining()); }, "TRA001"},
        {"intruder", [](SceneManager& s) { return Platform::Task<void>(s.OnClickPenetrationOccurred()); },
         "EVE002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TopWorld w;
        ASSERT_TRUE(w.Enter());
        Platform::Task<void> press = c.press(*TopWorld::Screen());
        // Waits for the scene name and not for the task, because arriving at the destination is
        // what matters here.
        EXPECT_TRUE(w.Until([&] { return w.In(c.scene); }, 200));
        const std::string name = c.name;
        // Each destination reads its own cache, so the expected hand-over differs. The story
        // screen gets the event, no chosen story and the scene to return to, training gets the
        // limited tab, and the intruder screen gets the event top as its return scene.
        if (name == "story") {
            EXPECT_EQ(w.App().StoryCache().EventID(), EVENT);
            EXPECT_EQ(w.App().StoryCache().StoryID(), 0);
            EXPECT_EQ(w.App().StoryCache().ReturnScene(), SceneType::EventStory);
        } else if (name == "training") {
            EXPECT_TRUE(w.App().TrainingCache().IsReturnLimitedTab());
        } else {
            EXPECT_EQ(w.App().TrespassingFightCache().ReturnScene(), SceneType::Event);
        }
        // Outside the branches because the event id must survive in the event cache whichever
        // button was pressed.
        EXPECT_EQ(w.App().TrespassingEventCache().EventID(), EVENT);
    }
}

TEST(EventTopSceneTest, TheRankingReplyRefreshesThePanelAndFillsTheDialog) {
    TopWorld w;
    // The player has 50 points but no rank, and the panel still shows a dash for rank, points and
    // next reward. Having zero points is therefore not what brings the dash.
    w.facades.Event().OnGetEventInfoData.AnswerAlways(Info({.rank = 0, .points = 50}));
    ASSERT_TRUE(w.Enter());
    const auto& panel = TopWorld::Parts().eventPenetrationPanel->GetEventParts();
    EXPECT_EQ(TextOf(panel.rankingText), "-");
    EXPECT_EQ(TextOf(panel.eventPointText), "-");
    EXPECT_EQ(TextOf(panel.nextRewardText), "-");
    EXPECT_EQ(TextOf(panel.endDateText), "11/05 15:00まで");

    Data::List<EventRankingData::UserData> top;
    // Four users are one more than there are crowns, so a count of three proves the limit. The
    // flag is set for rank 2 alone, the same rank the reply gives the player, and the points fall
    // from 4999 to 4996.
    for (std::int32_t rank = 1; rank <= 4; ++rank) {
        top.push_back(std::make_shared<const EventRankingData::UserData>(rank, "P" + std::to_string(rank), 10,
                                                                         5000 - rank, rank == 2, "leader"));
    }
    // The second list, the player's neighbourhood, is left empty on purpose. It is what
    // SetRankingList(false) shows further down.
    w.facades.Event().OnGetRankingData.AnswerAlways(
        Response<std::shared_ptr<const EventRankingData>>::Success(std::make_shared<const EventRankingData>(
            2, 1234567, top, Data::List<EventRankingData::UserData>{})));
    w.Run(TopWorld::Screen()->CallRankingInterface());
    // The panel reference was taken before the reply, so the widgets that read "-" above are the
    // ones read again here.
    EXPECT_EQ(TextOf(panel.rankingText), "2");
    EXPECT_EQ(TextOf(panel.eventPointText), "1,234,567");
    auto* dialog = TopWorld::Parts().rankingDialog;
    ASSERT_TRUE(TopWorld::Open(dialog));
    EXPECT_EQ(TextOf(dialog->GetRankingParts().myPointText), "1,234,567");
    EXPECT_EQ(TextOf(dialog->GetRankingParts().myRankText), "2");
    // The crowns on the first three positions, the frame on the player's own row.
    const auto rows = GameObject::FindObjectsOfType<UI::RankingListUiController>();
    // Totals over the rows do not depend on the order in which FindObjectsOfType returns them.
    int crowned = 0;
    int framed = 0;
    for (const auto* row : rows) {
        crowned += row->GetParts().crown->GetGameObject().ActiveSelf() ? 1 : 0;
        framed += row->GetParts().frame->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(crowned, 3);
    EXPECT_EQ(framed, 1);
    // An empty neighbourhood (a player without points) is shown empty: no row of the top list stays
    // under it, and nothing says the ranking is still being tallied. Back on the top, its rows return.
    const auto shownRows = [] {
        // Searches afresh on each call, since switching lists may change which rows exist.
        // ActiveInHierarchy leaves out rows hidden through a parent.
        int shown = 0;
        for (const auto* row : GameObject::FindObjectsOfType<UI::RankingListUiController>())
            shown += row->GetGameObject().ActiveInHierarchy() ? 1 : 0;
        return shown;
    };
    // The order matters: the empty list comes first and has to clear the four rows, then the top
    // list has to bring them back.
    for (const bool top : {false, true}) {
        SCOPED_TRACE(top ? "top" : "neighbourhood");
        Platform::Task<void> other = dialog->SetRankingList(top);
        w.world.Host().Step(10);
        EXPECT_FALSE(dialog->GetRankingParts().aggregateMessage->ActiveSelf());
        // The list behind the dialog and the rows on screen are checked apart, because a row left
        // visible would not show in the list's size.
        EXPECT_EQ(dialog->ShownList().size(), top ? 4u : 0u);
        EXPECT_EQ(shownRows(), top ? 4 : 0);
    }
}

TEST(EventTopSceneTest, AnUnrankedPlayerReadsADashAndAFailedReplyChangesNothing) {
    TopWorld w;
    ASSERT_TRUE(w.Enter());
    w.facades.Event().OnGetRankingData.AnswerAlways(
        Response<std::shared_ptr<const EventRankingData>>::Success(std::make_shared<const EventRankingData>(
            0, 0, Data::List<EventRankingData::UserData>{}, Data::List<EventRankingData::UserData>{})));
    // For an unranked player the dialog shows the points as "0", unlike the panel on entry, which
    // shows a dash for them. The rank is a dash in both places.
    w.Run(TopWorld::Screen()->CallRankingInterface());
    EXPECT_EQ(TextOf(TopWorld::Parts().rankingDialog->GetRankingParts().myRankText), "-");
    EXPECT_EQ(TextOf(TopWorld::Parts().rankingDialog->GetRankingParts().myPointText), "0");
    // Closed first, with frames to finish, so the failed reward reply meets a screen without a
    // dialog.
    TopWorld::Parts().rankingDialog->Close();
    w.world.Host().Step(60);

    w.facades.Event().OnGetRewardData.AnswerAlways(Response<std::shared_ptr<const EventRewardData>>::Failure(
        Infrastructure::Response::ResponseBase::HandlingType::Retry, 10000001, "network"));
    w.Run(TopWorld::Screen()->CallEventRewardInterface());
    EXPECT_FALSE(TopWorld::Open(TopWorld::Parts().payDialog));
}

// The reward dialog's rows, filled through the scene from one reward reply.
struct RewardRows {
    // One entry per ranking tier, holding its number of items: {1} is one tier with one item, {0}
    // is one tier without items.
    std::vector<std::size_t> tierItems{1};
    // One point reward per entry, true when the player already has it. Empty means the reply has
    // no point rewards.
    std::vector<bool> obtained{};
    // Changes just the icon id in the reply. The picture goes missing because the test also makes
    // OnGetSprite answer with a null sprite.
    bool iconFails = false;
};

// Every tier gets the same grade, range and percent, so tests differ in item counts alone. The
// 1234567 in the reply is what the tier test later reads on the event panel.
Response<std::shared_ptr<const EventRewardData>> Rewards(const RewardRows& rows) {
    Data::List<Tier> tiers;
    for (std::size_t items : rows.tierItems) {
        Data::List<Data::Event::RewardData> list;
        for (std::size_t i = 0; i < items; ++i) {
            list.push_back(Reward("コイン", 1500, rows.iconFails ? "missing" : "icon"));
        }
        tiers.push_back(std::make_shared<const Tier>(std::move(list), 0, 1, 10, Tier::Grade::Gold, 0.5f));
    }
    Data::List<EventRewardData::PointRewardData> points;
    for (const bool got : rows.obtained) {
        points.push_back(
            std::make_shared<const EventRewardData::PointRewardData>(Reward("石", 3), 15000, got));
    }
    return Response<std::shared_ptr<const EventRewardData>>::Success(
        std::make_shared<const EventRewardData>(7, 1234567, std::move(tiers), std::move(points)));
}

TEST(EventTopSceneTest, ARankingTierReadsItsRangeAndPercentInItsGradesLookAndGrowsWithItsItems) {
    struct Case {
        std::size_t items;
        float height;
    };
    // Items sit two to a line. The first line is part of the base height of 235 and each further
    // line adds 153: three items take two lines, 235 + 153 = 388, and five take three, 235 + 306 =
    // 541. A tier without items keeps the base height.
    for (const Case& c : std::vector<Case>{{0, 235}, {2, 235}, {3, 388}, {5, 541}}) {
        SCOPED_TRACE(c.items);
        TopWorld w;
        ASSERT_TRUE(w.Enter());
        w.facades.Event().OnGetRewardData.AnswerAlways(Rewards({.tierItems = {c.items}}));
        w.Run(TopWorld::Screen()->CallEventRewardInterface());
        ASSERT_TRUE(TopWorld::Open(TopWorld::Parts().payDialog));
        // The reply has one tier and the world is new for this case, so the tier found is the one
        // under test.
        const auto* tier = GameObject::FindObjectOfType<UI::RankingReward>();
        ASSERT_NE(tier, nullptr);
        const auto& parts = tier->GetParts();
        EXPECT_EQ(TextOf(parts.rankingText), "<size=35>1～10位</size><size=25>（上位0.5％）</size>");
        // The expected colour and crown are read from the tier's own gold fields, so new art does
        // not break the test.
        EXPECT_EQ(parts.rankingText->GetColor().ToColor32().r, parts.fontGold.ToColor32().r);
        EXPECT_EQ(parts.crownImage->GetSprite(), parts.crownGold);
        EXPECT_EQ(TextOf(parts.borderText), "- Pt");
        EXPECT_FLOAT_EQ(parts.basePanelRectTramsform->SizeDelta().y, c.height);
        EXPECT_FLOAT_EQ(parts.myPanelRectTramsform->SizeDelta().y, c.height);
        // The reward reply has to refresh the event panel behind the dialog as well.
        EXPECT_EQ(TextOf(TopWorld::Parts().eventPenetrationPanel->GetEventParts().eventPointText),
                  "1,234,567");
    }
}

TEST(EventTopSceneTest, PointRewardsShowTheirStampWhenObtainedAndQuantitiesWithoutSeparators) {
    TopWorld w;
    ASSERT_TRUE(w.Enter());
    w.facades.Event().OnGetRewardData.AnswerAlways(Rewards({.tierItems = {1}, .obtained = {true, false}}));
    w.Run(TopWorld::Screen()->CallEventRewardInterface());
    auto* dialog = TopWorld::Parts().payDialog;
    ASSERT_TRUE(TopWorld::Open(dialog));
    // The dialog opens on the ranking tiers.
    ASSERT_EQ(dialog->PointRows().size(), 2u);
    // The point rows are already built at this stage but switched off until SetEnablePointPay
    // shows them.
    EXPECT_FALSE(dialog->PointRows()[0]->ActiveSelf());
    dialog->SetEnablePointPay();
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& parts = dialog->PointRows()[i]->GetComponent<UI::PointReward>()->GetParts();
        // Rows follow the order of the reply, so row 0 is the obtained one. Its stamp and both
        // filters have to switch together.
        const bool got = i == 0;
        EXPECT_EQ(parts.stamp->ActiveSelf(), got);
        EXPECT_EQ(parts.filterLeft->ActiveSelf(), got);
        EXPECT_EQ(parts.filterRight->ActiveSelf(), got);
        EXPECT_EQ(TextOf(parts.eventPointText), "15,000");
        EXPECT_EQ(TextOf(parts.itemMessageText), "<color=#19195E>石</color><color=#5796DC>×3</color>");
    }
    // A quantity of 1500 would reveal a separator, which the 3 above cannot. Event points do get
    // one: 15000 reads "15,000".
    const auto* item = GameObject::FindObjectOfType<UI::RankingRewardItem>(true);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(TextOf(item->GetParts().itemMessageText),
              "<color=#19195E>コイン</color><color=#5796DC>×1500</color>");
}

TEST(EventTopSceneTest, ARewardIconThatCannotBeHadKeepsTheRewardDialogClosed) {
    TopWorld w;
    ASSERT_TRUE(w.Enter());
    // The request succeeds but brings no picture, which is a different case from a failed reply.
    // It is set after Enter so that the scene itself loads with its pictures.
    w.facades.Asset().OnGetSprite.AnswerAlways(SpriteAnswer::Success(nullptr));
    w.facades.Event().OnGetRewardData.AnswerAlways(Rewards({.tierItems = {2}, .iconFails = true}));
    w.Run(TopWorld::Screen()->CallEventRewardInterface());
    EXPECT_FALSE(TopWorld::Open(TopWorld::Parts().payDialog));
    // The screen stays usable: the touch mask is down again.
    w.facades.Asset().OnGetSprite.AnswerAlways(SpriteAnswer::Success(Picture()));
    w.facades.Event().OnGetRewardData.AnswerAlways(Rewards({.tierItems = {1}}));
    w.Run(TopWorld::Screen()->CallEventRewardInterface());
    EXPECT_TRUE(TopWorld::Open(TopWorld::Parts().payDialog));
    // Both replies hold one tier, so a count of one shows that no row of the failed attempt was
    // left beside the new one.
    EXPECT_EQ(TopWorld::Parts().payDialog->RankingRows().size(), 1u);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Event::EVE001
