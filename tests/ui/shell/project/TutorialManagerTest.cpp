/*
 * Tests TutorialManager from both sides: opening the how-to-play dialog from titles and page
 * texts, and passing tutorial requests to a scripted facade. The dialog tests turn pages by
 * tapping as a player does, then read the title, text, picture, dots and sound count, and measure
 * the drawn glyphs to catch text that is cut or covered. The request tests queue answers on the
 * facade and check what comes back and how many errors the policy was given.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "infrastructure/db/resource/TutorialImage.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/sqlite/Database.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/db/FixtureDatabase.h"
#include "tests/ui/layout/CoveredText.h"
#include "tests/ui/shell/project/AssetTestKit.h"
#include "tests/ui/shell/project/ServicesWorld.h"
#include "ui/common/scene/common/PageIndicator.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/project/TutorialManager.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::UI::Project {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using Infrastructure::Response::Response;
using Infrastructure::Response::ResponseSimple;
using Scene::Common::Dialog::TutorialDialog;
using Data = TutorialManager::HowToPlayData;
using Type = Data::Type;

// Each call makes a new sprite, so the pages' pictures can be told apart by pointer.
std::shared_ptr<Platform::Assets::Sprite> Picture(int width) {
    return Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(width, 10));
}

class TutorialManagerTest : public VRDA::UI::Testing::ServicesWorld {
protected:
    TutorialManagerTest() : manager(Ensure<TutorialManager>(Layout::Services::TUTORIAL_MANAGER)) {
        // The page-change effect is packed before a sound manager may be created below, so that
        // page turns have something to play.
        resources.Put("Sounds/SE/se_01_change_button.wav", Testing::Tone(30));
        resources.Pack();
        // A sound manager is made only if the root has none; an existing one is kept.
        if (!Root().Sound())
            Root().SetSound(&SoundManager::Create(&Root().GetGameObject()));
    }

    // Opens the dialog for pages of (image id, title, text) and runs its first frame.
    TutorialDialog& Open(const std::vector<std::array<std::string, 3>>& pages) {
        std::vector<std::string> titles;
        Data::PageMap texts;
        for (const auto& page : pages) {
            titles.push_back(page[1]);
            texts.Add(page[0], page[2]);
        }
        const auto open = manager.OpenTutorialDialog(titles, texts);
        // The task completes once the dialog is open; FinishOpening then sees the opening through
        // before the test touches a button.
        Host().RunUntilCompleted(open);
        auto& dialog = OnlyDialog<TutorialDialog>();
        EXPECT_TRUE(dialog.GetGameObject().ActiveSelf());  // opened when the task completes
        FinishOpening();
        return dialog;
    }
    static std::string Title(TutorialDialog& dialog) { return dialog.DialogParts().title->GetText(); }
    static std::string Text(TutorialDialog& dialog) { return dialog.DialogParts().message->GetText(); }
    // Index of the visible page, or -1 if none is. A second visible page is reported as a failure
    // on the way.
    static int ShownPage(TutorialDialog& dialog) {
        int shown = -1;
        for (std::size_t i = 0; i < dialog.Pages().size(); ++i) {
            if (dialog.Pages()[i]->ActiveSelf()) {
                EXPECT_EQ(shown, -1) << "two pages shown";
                shown = static_cast<int>(i);
            }
        }
        return shown;
    }
    // The count only grows, so tests compare it with an earlier reading instead of expecting a
    // fixed number.
    std::size_t TurnSounds() { return Root().Sound()->GetReferences().seAudioSource->OneShotsStarted(); }

    Testing::BuiltInResources resources;
    Testing::FakeAssetApi assets;
    AssetLoader loader{
        {[this]() -> Infrastructure::Api::IAssetApi& { return assets; }, [](const std::string&) {}}};
    TutorialManager& manager;
};

TEST_F(TutorialManagerTest, OnePageShowsNeitherArrowsNorDotsAndTheButtonCloses) {
    TutorialDialog& dialog = Open({{"tutorial_gacha_01", "ガチャ", "カードを引こう"}});
    EXPECT_EQ(Title(dialog), "ガチャ");
    EXPECT_EQ(Text(dialog), "カードを引こう");
    EXPECT_EQ(ShownPage(dialog), 0);
    // With a single page there is nowhere to turn, so all three page controls are hidden and only
    // the close button is left.
    EXPECT_FALSE(dialog.GetGameObject().Find("Window/LeftArrow")->ActiveSelf());
    EXPECT_FALSE(dialog.GetGameObject().Find("Window/RightArrow")->ActiveSelf());
    EXPECT_FALSE(dialog.GetGameObject().Find("Window/PageIndicator")->ActiveSelf());
    EXPECT_EQ(dialog.GetButtonParts().buttonText->GetText(), "閉じる");
    EXPECT_TRUE(dialog.DialogParts().titleObject->ActiveSelf());

    Tap(dialog, "Window/Button");
    // Closing takes some frames; the dialog is looked for only after they have run.
    Host().Step(30);
    EXPECT_THAT(Dialogs<TutorialDialog>(), IsEmpty());
}

TEST_F(TutorialManagerTest, ThreePagesKeepTheirOrderAndWrapRoundEachTurnPlayingTheChangeSound) {
    const auto first = Picture(11), second = Picture(12), third = Picture(13);
    // The pictures load one after another, in page order.
    for (const auto& picture : {first, second, third})
        facades.Asset().OnGetSprite.Answer(
            Response<std::shared_ptr<Platform::Assets::Sprite>>::Success(picture));
    TutorialDialog& dialog = Open({{"p1", "一", "いち"}, {"p2", "二", "に"}, {"p3", "三", "さん"}});
    ASSERT_EQ(dialog.Pages().size(), 3u);
    // The third request asks for the third page's picture, which shows that the queued answers
    // were used in page order.
    EXPECT_EQ(std::get<0>(facades.Asset().OnGetSprite.Calls().at(2)), "p3");
    EXPECT_EQ(dialog.Pages()[0]->GetComponent<Platform::UI::Image>()->GetSprite(), first);
    EXPECT_EQ(dialog.Pages()[1]->GetComponent<Platform::UI::Image>()->GetSprite(), second);
    EXPECT_EQ(dialog.Pages()[2]->GetComponent<Platform::UI::Image>()->GetSprite(), third);
    EXPECT_TRUE(dialog.GetGameObject().Find("Window/LeftArrow")->ActiveSelf());
    auto* dots =
        dialog.GetGameObject().Find("Window/PageIndicator")->GetComponent<Scene::Common::PageIndicator>();
    EXPECT_EQ(dots->PageImages().size(), 3u);

    // The turns start from page 0. Right goes 1, 2 and wraps to 0; left then wraps back to 2 and
    // goes on to 1, so both ends are crossed.
    const struct {
        const char* arrow;
        int page;
        const char* title;
        const char* text;
    } turns[] = {
        {"Window/RightArrow", 1, "二", "に"},   {"Window/RightArrow", 2, "三", "さん"},
        {"Window/RightArrow", 0, "一", "いち"}, {"Window/LeftArrow", 2, "三", "さん"},
        {"Window/LeftArrow", 1, "二", "に"},
    };
    // Read after opening, so sounds started up to then are not counted as page turns.
    std::size_t sounds = TurnSounds();
    for (const auto& turn : turns) {
        Tap(dialog, turn.arrow);
        EXPECT_EQ(ShownPage(dialog), turn.page) << turn.arrow;
        EXPECT_EQ(dots->PageIdx(), turn.page);
        EXPECT_EQ(Title(dialog), turn.title);
        EXPECT_EQ(Text(dialog), turn.text);
        // The expected count rises by one for each turn, so a missing sound and a doubled one both
        // fail.
        EXPECT_EQ(TurnSounds(), ++sounds);
    }
}

// A page's text has a band of its own: laid over the picture's place, every page's picture was
// drawn over it and no how-to-play page showed its words. On the first page and after a turn, the
// text is drawn whole and nothing of the dialog is drawn over it.
TEST_F(TutorialManagerTest, EachPagesTextIsDrawnWholeWithNothingOverIt) {
    // Each queued answer serves one request, so there is one for each of the two pages.
    for (int i = 0; i < 2; ++i)
        facades.Asset().OnGetSprite.Answer(Response<std::shared_ptr<Platform::Assets::Sprite>>::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(1200, 560))));
    const std::string first = "ファイターとのふれあいの遊び方です。\nページ1をご覧ください。";
    const std::string second = "ミッションの遊び方です。\nページ2をご覧ください。";
    TutorialDialog& dialog =
        Open({{"tutorial_05_01", "ふれあい（1）", first}, {"tutorial_05_02", "（2）", second}});
    // A null turn stands for the page already shown on opening; the second entry is reached by a
    // tap.
    for (const auto& [turn, text] :
         {std::pair<const char*, std::string>{nullptr, first}, {"Window/RightArrow", second}}) {
        SCOPED_TRACE(text);
        if (turn != nullptr)
            Tap(dialog, turn);
        Platform::UI::Text& message = *dialog.DialogParts().message;
        ASSERT_EQ(message.GetText(), text);
        // The glyph and overlap checks below would mean little for a text that is not on screen.
        ASSERT_TRUE(message.GetGameObject().ActiveInHierarchy());
        // Lines that do not fit are dropped from the drawing, so fewer glyph rectangles than
        // characters to draw means lost text.
        EXPECT_EQ(Layout::GlyphRects(message).size(), Layout::DrawnCharacters(text)) << "a line is cut";
        EXPECT_THAT(Layout::PicturesOver(message, dialog.GetGameObject()), IsEmpty());
    }
}

// Every how-to-play of the sample world, page by page as the player turns them: its title and its
// text, as the resource rows hold them, are drawn whole in their places at the size the text's
// best fit settles on, no line dropped, none wider than its box, and nothing of the dialog over them.
TEST_F(TutorialManagerTest, EveryHowToPlayPageOfTheSampleWorldShowsItsTitleAndTextWhole) {
    using Row = Infrastructure::DB::Resource::TutorialImage;
    // Opened read-only, so the test cannot alter the sample database that others use.
    const auto resource = Platform::Sqlite::Database::Open(
        Tests::Support::SampleDatabasePath("resource").string(), Platform::Sqlite::OpenMode::ReadOnly);
    // Rows are grouped by their type, one dialog for each group. The minimum checked below keeps
    // the test from passing on a database with hardly any rows.
    std::map<std::int32_t, std::vector<Row>> kinds;
    for (Row& row : Row::Map().ReadAll(*resource))
        kinds[row.TutorialType].push_back(std::move(row));
    // The missions' and every other first visit of a new player's first hour among them.
    ASSERT_GE(kinds.size(), 15u);
    // The number of pictures depends on the rows, so one standing answer serves every request
    // instead of a queue.
    facades.Asset().OnGetSprite.AnswerAlways(Response<std::shared_ptr<Platform::Assets::Sprite>>::Success(
        Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(1200, 560))));
    // Checks one text component: content, visibility, every character drawn, total height and the
    // width of each glyph.
    const auto drawnWhole = [](Platform::UI::Text& text, const std::string& want) {
        SCOPED_TRACE(text.GetGameObject().Name());
        EXPECT_EQ(text.GetText(), want);
        EXPECT_TRUE(text.GetGameObject().ActiveInHierarchy());
        // The text is built first; the box, the glyphs and the applied font size read below belong
        // to that build.
        text.Mesh();
        const Platform::Engine::Rect box = text.LastRect();
        EXPECT_EQ(text.Glyphs().size(), Layout::DrawnCharacters(want)) << "a line is cut";
        // The lines are laid out again at the size best fit chose, and their stacked height must
        // fit the box. Half a unit is allowed for rounding.
        EXPECT_LE(text.StackHeight(text.Layout(box.width, text.AppliedFontSize())), box.height + 0.5f)
            << "at size " << text.AppliedFontSize();
        // Only the left and right edges are checked for each glyph; the height was covered by the
        // stack above.
        for (const Platform::UI::GlyphPlacement& glyph : text.Glyphs()) {
            EXPECT_GE(glyph.rect.x, box.x - 0.5f);
            EXPECT_LE(glyph.rect.x + glyph.rect.width, box.x + box.width + 0.5f);
        }
    };
    for (auto& [kind, rows] : kinds) {
        SCOPED_TRACE("how-to-play " + std::to_string(kind));
        // Pages follow SortNum. The stable sort keeps rows with equal numbers in the order they
        // were read, so the result is the same on each run.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row& a, const Row& b) { return a.SortNum < b.SortNum; });
        std::vector<std::array<std::string, 3>> pages;
        for (const Row& row : rows)
            pages.push_back({row.Image, row.TutorialTitle, row.DisplayCaption()});
        TutorialDialog& dialog = Open(pages);
        for (std::size_t page = 0; page < pages.size(); ++page) {
            SCOPED_TRACE(pages[page][0]);
            // Opening already shows the first page, so a tap is needed only from the second one
            // on.
            if (page > 0)
                Tap(dialog, "Window/RightArrow");
            drawnWhole(*dialog.DialogParts().title, pages[page][1]);
            drawnWhole(*dialog.DialogParts().message, pages[page][2]);
            EXPECT_THAT(Layout::PicturesOver(*dialog.DialogParts().message, dialog.GetGameObject()),
                        IsEmpty());
        }
        // The dialog is closed from its last page and must be gone before the next group opens,
        // because Open expects to find a single dialog.
        Tap(dialog, "Window/Button");
        Host().RunUntil([this] { return Dialogs<TutorialDialog>().empty(); });
        ASSERT_THAT(Dialogs<TutorialDialog>(), IsEmpty());
    }
}

// Pages, not titles, decide whether a dialog opens: one title without any page gives none.
TEST_F(TutorialManagerTest, NoPagesOpensNoDialogAndSaysSo) {
    Platform::Log::ScopedCapture log;
    const auto open = manager.OpenTutorialDialog({"orphan title"}, {});
    // The task is already complete when the call returns. The step after it gives a dialog opened
    // late the chance to show up.
    EXPECT_TRUE(open.IsCompleted());
    Host().Step();
    EXPECT_THAT(Dialogs<TutorialDialog>(), IsEmpty());
    EXPECT_TRUE(log.Contains("No how-to-play pages"));
}

// The getters differ only in the type they ask for, so a table of member pointers covers them, and
// a getter wired to a neighbour's type fails on its own row.
TEST_F(TutorialManagerTest, EachGetterAsksForItsOwnTypeAndHandsTheAnswerBackUnchanged) {
    using Getter = Platform::Task<TutorialManager::HowToPlayResponse> (TutorialManager::*)();
    const struct {
        Getter getter;
        Type type;
    } getters[] = {
        {&TutorialManager::GetTrainingListHowToPlayData, Type::TrainingList},
        {&TutorialManager::GetFightListHowToPlayData, Type::FightList},
        {&TutorialManager::GetGachaHowToPlayData, Type::Gacha},
        {&TutorialManager::GetFighterListHowToPlayData, Type::FighterList},
        {&TutorialManager::GetFighterInteractHowToPlayData, Type::FighterInteract},
        {&TutorialManager::GetCardListHowToPlayData, Type::CardList},
        {&TutorialManager::GetCardEnhanceHowToPlayData, Type::CardEnhance},
        {&TutorialManager::GetCardLimitBreakHowToPlayData, Type::CardLimitBreak},
        {&TutorialManager::GetCardAwakenHowToPlayData, Type::CardAwaken},
        {&TutorialManager::GetTrainingTeamHowToPlayData, Type::TrainingTeam},
        {&TutorialManager::GetFightTeamHowToPlayData, Type::FightTeam},
        {&TutorialManager::GetFavoriteTeamHowToPlayData, Type::FavoriteTeam},
        {&TutorialManager::GetMainStoryHowToPlayData, Type::MainStory},
        {&TutorialManager::GetSideStoryHowToPlayData, Type::SideStory},
        {&TutorialManager::GetCardStoryHowToPlayData, Type::CardStory},
        {&TutorialManager::GetMusicHowToPlayData, Type::Music},
        {&TutorialManager::GetMissionHowToPlayData, Type::Mission},
    };
    auto& operation = facades.Tutorial().OnGetTutorialHowToPlayData;
    for (const auto& g : getters) {
        // A second visit: the facade has recorded the type and says so.
        const auto data = std::make_shared<const Data>(false, std::vector<std::string>{"t"}, Data::PageMap{});
        // One answer is queued for each call, with fresh data each time, so an answer left over
        // from an earlier getter would not match.
        operation.Answer(TutorialManager::HowToPlayResponse::Success(data));
        const auto answer = std::invoke(g.getter, manager);
        ASSERT_TRUE(answer.IsCompleted());
        EXPECT_EQ(std::get<0>(operation.LastCall()), g.type);
        // Compares pointers: the very object the facade gave must come back, not an equal copy.
        EXPECT_EQ(answer.Result().Data(), data);
    }
    // One facade call for each of the 17 rows, so no getter asks twice.
    EXPECT_EQ(operation.CallCount(), 17u);
    EXPECT_EQ(ErrorsShown(), 0u);
}

TEST_F(TutorialManagerTest, AFailedAnswerShowsOneErrorAndIsReturnedAsItCame) {
    // The failure is of the Retry kind, yet it is reported just once and returned: the handling
    // type alone does not cause a repeat, the policy's answer does.
    facades.Tutorial().OnGetTutorialHowToPlayData.Answer(
        TutorialManager::HowToPlayResponse::Failure(HandlingType::Retry, 10000001, "network"));
    const auto pages = manager.GetCardListHowToPlayData();
    Host().RunUntilCompleted(pages);
    EXPECT_FALSE(pages.Result().IsSuccess());
    EXPECT_EQ(pages.Result().ErrorCode(), 10000001);
    ASSERT_EQ(ErrorsShown(), 1u);
    // The policy receives the facade's own error code, unchanged.
    EXPECT_EQ(std::get<0>(links.Policy().OnProcError.LastCall()).ErrorCode(), 10000001);

    facades.Tutorial().OnIsTutorial.Answer(Response<bool>::Failure(HandlingType::Fatal, 99999999, "oops"));
    facades.Tutorial().OnCompleteTutorial.Answer(
        ResponseSimple::Failure(HandlingType::Fatal, 99999999, "oops"));
    // Both requests are started before either is waited for, and each must report its own failure.
    const auto isTutorial = manager.IsTutorial();
    const auto complete = manager.CompleteTutorial();
    Host().RunUntil([&] { return isTutorial.IsCompleted() && complete.IsCompleted(); });
    EXPECT_FALSE(isTutorial.Result().IsSuccess());
    EXPECT_FALSE(complete.Result().IsSuccess());
    // One error from the card list request above and one from each of these two.
    EXPECT_EQ(ErrorsShown(), 3u);
    EXPECT_THAT(Dialogs<TutorialDialog>(), IsEmpty());

    // A policy that asks for a repeat gets one.
    links.Policy().OnProcError.Answer(true);
    facades.Tutorial().OnIsTutorial.Answer(Response<bool>::Failure(HandlingType::Retry, 10000001, "network"));
    facades.Tutorial().OnIsTutorial.Answer(Response<bool>::Success(true));
    const auto again = manager.IsTutorial();
    Host().RunUntilCompleted(again);
    EXPECT_TRUE(again.Result().Data());
}

}  // namespace
}  // namespace VRDA::UI::Project
