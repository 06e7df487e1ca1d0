/*
 * Builds the sample gacha data and the fixture on which the gacha screen cases run. The
 * constructor boots a shell world, registers the scenes around the gacha top and gives the fake
 * facades lasting successful answers, so an unscripted visit goes through. A case may put its own
 * answer in front before Enter() changes to GAC001 and steps frames until Started() holds. The
 * state queries read the live objects each time and keep no copies, so they follow scene changes.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/data/gacha/GachaCardData.h"
#include "infrastructure/data/gacha/GachaData.h"
#include "infrastructure/data/gacha/GachaGroupData.h"
#include "infrastructure/data/gacha/GachaInfoData.h"
#include "infrastructure/data/gacha/ResultData.h"
#include "infrastructure/data/gacha/TicketItemData.h"
#include "infrastructure/data/tutorial/TutorialHowToPlayData.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/device/RecordingWebView.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/scene/common/FrameWorld.h"
#include "ui/scene/gacha/gac001/SceneManager.h"
#include "ui/scene/gacha/gac001/ui/GachaUIPanel.h"
#include "ui/shell/cache/GachaCache.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/WebViewManager.h"

// The gacha top from the layouts over fake facades: the sample groups (a normal group with every
// kind of draw, a step-up group, the ticket group with a gacha ticket and a select ticket), every
// picture loaded, the home screen and the draw presentation empty scenes.
namespace VRDA::UI::Scene::Gacha::GAC001::Testing {

namespace Data = Infrastructure::Data;
namespace GachaData = Infrastructure::Data::Gacha;
using Infrastructure::Response::Response;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using InfoAnswer = Response<Data::Shared<GachaData::GachaInfoData>>;
using ResultAnswer = Response<Data::Shared<GachaData::ResultData>>;
using SpriteAnswer = Response<std::shared_ptr<Platform::Assets::Sprite>>;
using HelpAnswer = Response<std::shared_ptr<const Data::Tutorial::TutorialHowToPlayData>>;

constexpr std::int32_t NORMAL_GROUP = 11;
// Expected in the gacha cache after a draw on the step-up group, so it must differ from the 0
// stored for other draws.
constexpr std::int32_t STEP_UP_GROUP = 21;
constexpr std::int32_t GACHA_TICKET = 1101;
constexpr std::int32_t SELECT_TICKET = 1102;
constexpr std::int32_t PREMIUM_TICKET = 1103;

// Ids, names and icon names all follow the same counter from 1: Cards(3) gives ids 1001 to 1003,
// the last with the icon card_icon_3. A count of 0 gives an empty list.
inline Data::List<GachaData::GachaCardData> Cards(int count) {
    Data::List<GachaData::GachaCardData> cards;
    for (int i = 1; i <= count; ++i) {
        cards.push_back(std::make_shared<const GachaData::GachaCardData>(
            1000 + i, "カード" + std::to_string(i), GachaData::GachaCardData::Rarity::SR,
            GachaData::GachaCardData::Attribute::Strike, false, "card_icon_" + std::to_string(i)));
    }
    return cards;
}

// Kept an aggregate without constructors, so that a case can write Info({.selectCards = 6}) and
// leave the other values at their defaults.
struct Sample {
    // Used for both the gacha ticket and the premium ticket.
    std::int32_t gachaTickets = 2;
    std::int32_t selectTickets = 1;
    int selectCards = 3;
    // The ticket of the normal group's ticket draw, and the picture it names (none of the ticket group's).
    std::int32_t drawTickets = 1;
    std::string drawTicketIcon = "item_9001";
};

inline Data::Shared<GachaData::GachaInfoData> Info(const Sample& s = {}) {
    // Has the id of the ticket group's gacha ticket but is a separate object with its own count,
    // picture and page, so the two can be told apart.
    auto drawTicket = std::make_shared<const GachaData::GachaTicketItemData>(
        GACHA_TICKET, "ガチャチケット", "1回引ける", s.drawTickets, s.drawTicketIcon, 113,
        "https://rates/113");
    // The ids matter beyond this list: gacha tickets refer to 112 and 113. The front entry is what
    // DrawOn draws, a crystal gacha in this group as in the step-up group.
    Data::List<GachaData::GachaData> normal = {
        std::make_shared<const GachaData::UseCrystalGachaData>(111, false, 30, 1, true, ""),
        std::make_shared<const GachaData::UseCrystalGachaData>(112, false, 300, 10, true, "SR以上1枚確定！"),
        std::make_shared<const GachaData::UseTicketGachaData>(113, drawTicket, 10, 1, true, "チケット"),
        std::make_shared<const GachaData::OnceOneDayGachaData>(114, 250, 1, true, "1日1回"),
    };
    Data::List<GachaData::GachaData> stepUp = {
        std::make_shared<const GachaData::UseCrystalGachaData>(211, false, 150, 10, true, ""),
    };
    // Gacha tickets name the gacha they draw, 1101 leading to 113 and 1103 to 112, both in the
    // normal group. The select ticket carries a card list instead.
    Data::List<GachaData::TicketItemData> tickets = {
        std::make_shared<const GachaData::GachaTicketItemData>(GACHA_TICKET, "ガチャチケット", "1回引ける",
                                                               s.gachaTickets, "item_1101", 113,
                                                               "https://rates/ticket"),
        std::make_shared<const GachaData::SelectTicketItemData>(SELECT_TICKET, "セレクトチケット",
                                                                "1枚選べる", s.selectTickets,
                                                                Cards(s.selectCards), "item_1102"),
        std::make_shared<const GachaData::GachaTicketItemData>(PREMIUM_TICKET, "プレミアムチケット",
                                                               "SR以上確定", s.gachaTickets, "item_1103", 112,
                                                               "https://rates/premium"),
    };
    // The cases address these groups by position: 0 normal, 1 step-up, 2 tickets. A new group
    // belongs at the end, or those indexes and the cast to the ticket group break. The three lists
    // are moved in and must not be read afterwards.
    Data::List<GachaData::GachaGroupData> groups = {
        std::make_shared<const GachaData::NormalGachaGroupData>(
            NORMAL_GROUP, std::move(normal), "すべてのカードが登場！",
            Platform::DateTime(2026, 12, 1, 15, 0, 0), Platform::DateTime(2027, 1, 5, 14, 59, 59),
            "https://rates/11", "banner_11", "bg_11"),
        std::make_shared<const GachaData::StepUpGachaGroupData>(STEP_UP_GROUP, std::move(stepUp), "おトク", 1,
                                                                "https://rates/21", "banner_21", "bg_21"),
        std::make_shared<const GachaData::TicketGachaGroupData>(std::move(tickets), "banner_ticket"),
    };
    return std::make_shared<const GachaData::GachaInfoData>(34, 1200, std::move(groups));
}

// A successful draw with empty lists: the cases look at whether a result was stored, not at which
// cards it holds.
inline ResultAnswer Drawn() {
    return ResultAnswer::Success(std::make_shared<const GachaData::ResultData>(
        4, 1200, Data::List<GachaData::GachaCardData>{}, false,
        Data::List<Infrastructure::Data::Item::ItemData>{}, Data::List<GachaData::GachaData>{}));
}

// The flag decides whether the how-to-play opens. The page title in the vector is also the key in
// the map, so the two strings have to stay equal.
inline HelpAnswer Help(bool first) {
    Data::Tutorial::TutorialHowToPlayData::PageMap pages;
    pages.Add("ガチャ", "引けます");
    return HelpAnswer::Success(std::make_shared<const Data::Tutorial::TutorialHowToPlayData>(
        first, std::vector<std::string>{"ガチャ"}, std::move(pages)));
}

// The state shared by the gacha cases; gtest builds a new one for each test, so scripted answers
// and the cache do not carry over between tests, only between the rounds inside one.
class GachaWorld : public ::testing::Test {
protected:
    GachaWorld()
        : world("GachaSceneTestBoot", [](VRDA::Testing::Shell::ShellWorld& shell) {
              shell.AddScene("MYP001");
              shell.AddScene("GAC002");
          }) {
        // Lets the boot scene run a few frames before the answers are set; GAC001 is not entered
        // until a case asks for it.
        world.Host().Step(3);
        facades.User().OnGetPlayerStatus.AnswerAlways(Common::Testing::Status(12, 1200, 34));
        // All pictures share this one sprite, so a case can tell that a picture was set but not
        // which one; for that it reads the requested name.
        facades.Asset().OnGetSprite.AnswerAlways(SpriteAnswer::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8))));
        facades.Asset().OnGetAudioClip.AnswerAlways(
            Response<std::shared_ptr<Platform::Assets::AudioClip>>::Success(
                std::make_shared<Platform::Assets::AudioClip>("bgm_gac_list", std::vector<std::uint8_t>{},
                                                              0.5)));
        // Not a first visit by default, which keeps the how-to-play dialog from opening over the
        // screen in the other cases.
        facades.Tutorial().OnGetTutorialHowToPlayData.AnswerAlways(Help(false));
        facades.Gacha().OnGetGachaInfoData.AnswerAlways(InfoAnswer::Success(Info()));
        facades.Gacha().OnPlayGacha.AnswerAlways(Drawn());
        facades.Gacha().OnPlayGachaBySelectTicket.AnswerAlways(Drawn());
        // The shell and the fixture hold the same web view, so a case can read loadedUrl after the
        // screen has opened a page.
        world.Root().WebView()->SetWebView(web);
    }

    // Null while no gacha screen is loaded. The pointer should not be kept across a scene change,
    // since a new visit has a new screen.
    static SceneManager* Screen() { return Platform::Engine::GameObject::FindObjectOfType<SceneManager>(); }
    // Dereferences Screen() without a check, so the screen must exist.
    static UI::GachaUIPanel& Panel() { return *Screen()->GetParts().gachaUIPanel; }
    bool Loading() const {
        return world.Root().OverlayCanvas()->LoadingAnimation()->AnimationObject()->ActiveSelf();
    }
    // The mask blocks touches while it is active, hence the negation.
    bool TouchOn() const { return !world.Root().OverlayCanvas()->TouchMask()->MaskObject()->ActiveSelf(); }
    // The null check has to come first: && stops there, and Panel() would otherwise dereference a
    // missing screen during the change.
    bool Started() const {
        return Screen() != nullptr && Panel().GetGameObject().ActiveInHierarchy() && !Loading() &&
               !world.Root().IsChangeScene();
    }
    // Into the gacha top, until it stands.
    void Enter() {
        entry = world.Root().ChangeScene("GAC001");
        // The wait is limited and its outcome is not reported, so cases assert Started()
        // themselves before they go on.
        world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == "GAC001" && Started(); }, 300);
        // Some further frames after the screen stands, so that work begun at the end of the
        // opening can finish.
        world.Host().Step(20);
    }
    void Settle(int frames = 30) { world.Host().Step(frames); }
    std::size_t Loads(const std::string& scene) const {
        return static_cast<std::size_t>(world.LoadCount(scene));
    }

    // Declared before facades, which is initialised from it, and destroyed after the members
    // below.
    VRDA::Testing::Shell::ShellWorld world;
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    // std::in_place constructs the object inside the optional at once; empty braces would leave
    // the optional without one.
    std::optional<Tests::Support::UI::FakeApiLinks> links{std::in_place};
    std::shared_ptr<Tests::Support::RecordingWebView> web =
        std::make_shared<Tests::Support::RecordingWebView>();
    // Holds the running scene change beyond Enter(). Being the last member, it is destroyed first,
    // while the world still exists.
    Platform::Task<bool> entry;
};

}  // namespace VRDA::UI::Scene::Gacha::GAC001::Testing
