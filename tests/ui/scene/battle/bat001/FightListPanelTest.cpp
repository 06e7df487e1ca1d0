/*
 * Builds the fight list panel from made-up list data and checks what ends up on screen: entry
 * order, titles, hidden faces, locks, the banner and the campaign mark. The fixture makes the
 * panel over a standing sprite answer; the tests then register their callbacks, run Initialize to
 * its end and read the result back from the panel's own parts. Both tests call Initialize more
 * than once on one panel, because a rebuild has to replace the earlier contents.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/fight/EnemyFighterDetailData.h"
#include "infrastructure/data/fight/EventBannerData.h"
#include "infrastructure/data/fight/FightInfoData.h"
#include "infrastructure/data/fight/ListInfoData.h"
#include "infrastructure/data/item/ItemData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/CardWidgetsWorld.h"
#include "ui/layout/battle/FightListLayouts.h"
#include "ui/scene/battle/bat001/ui/FightListUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightPanel.h"

namespace VRDA::UI::Scene::Battle::BAT001::UI {
namespace {

namespace Data = Infrastructure::Data;
using Data::Fight::FightInfoData;
using Data::Fight::ListInfoData;
using Difficulty = FightInfoData::Difficulty;
using State = FightInfoData::State;
using Campaign = ListInfoData::Campaign;
template <class T>
using R = Infrastructure::Response::Response<T>;

// The number of icons sets the number of enemies: a short vector means missing enemies, while an
// empty string makes an enemy that is present but has no icon id.
Data::Shared<FightInfoData> Fight(std::int32_t id, Difficulty difficulty, std::int32_t sortOrder,
                                  std::vector<std::string> icons = {"a", "b", "c"},
                                  State state = State::NotClear, std::int32_t rank = 10) {
    Data::List<Data::Fight::EnemyFighterDetailData> enemies;
    for (auto& icon : icons) {
        enemies.push_back(std::make_shared<const Data::Fight::EnemyFighterDetailData>("E", 1, 100, 10, 10, "",
                                                                                      icon, "image"));
    }
    return std::make_shared<const FightInfoData>(id, rank, 100, 100, 5,
                                                 Data::Card::CardData::Attribute::Strike, difficulty, state,
                                                 std::move(enemies), sortOrder);
}

// Banner ids run from 0, and zero banners gives an empty list. There is one drop item whatever the
// arguments, which lets a rebuild be checked by a count of 1.
Data::Shared<ListInfoData> List(Data::List<FightInfoData> fights, std::vector<Campaign> campaigns = {},
                                int banners = 1) {
    Data::List<Data::Fight::EventBannerData> bannerList;
    for (int k = 0; k < banners; ++k) {
        bannerList.push_back(
            std::make_shared<const Data::Fight::EventBannerData>(k, "banner_" + std::to_string(k)));
    }
    return std::make_shared<const ListInfoData>(
        std::move(fights), std::move(bannerList),
        Data::List<Data::Item::ItemData>{
            std::make_shared<const Data::Item::ItemData>(1, "I", "", 1, "item_1")},
        std::move(campaigns), ListInfoData::DayOfTheWeek::Monday);
}

class FightListPanelTest : public ::VRDA::UI::Testing::CardWidgetsWorld {
protected:
    FightListUIPanel& Panel() {
        // The answer is set before the panel is made, so that a picture asked for at any point of
        // the build finds one.
        world.Facades().Asset().OnGetSprite.AnswerAlways(R<Sprite>::Success(Picture()));
        auto& panel = Make<FightListUIPanel>(Layout::Battle::FIGHT_LIST_PANEL);
        Host().Step();
        return panel;
    }
    // Child order is the order in which the fights are drawn. The vector is a snapshot, so it has
    // to be taken again after a further Initialize.
    static std::vector<FightPanel*> Entries(const FightListUIPanel& panel) {
        std::vector<FightPanel*> entries;
        GameObject* list = panel.GetListParts().fightPanelTransform;
        for (std::size_t i = 0; i < list->ChildCount(); ++i) {
            entries.push_back(list->GetChild(i)->GetComponent<FightPanel>());
        }
        return entries;
    }
    using GameObject = Platform::Engine::GameObject;
};

TEST_F(FightListPanelTest, FightsAreDrawnByDifficultyAndARebuildLeavesNothingBehind) {
    auto& panel = Panel();
    std::vector<std::int32_t> tapped;
    panel.RegisterOnClickFightPanel([&tapped](std::int32_t id) -> Platform::Task<void> {
        tapped.push_back(id);
        return Platform::Tasks::CompletedTask();
    });
    // Fights 4 and 5 tie on difficulty and on sort order 1, so their delivered order decides.
    // Fight 5 alone has rank 30, which makes the tie visible in the titles: it must come third.
    Finish(panel.Initialize(List({Fight(1, Difficulty::Hard, 2), Fight(2, Difficulty::Easy, 0, {"x", ""}),
                                  Fight(3, Difficulty::Expart, 3), Fight(4, Difficulty::Normal, 1),
                                  Fight(5, Difficulty::Normal, 1, {"y"}, State::Locked, 30)})));
    auto entries = Entries(panel);
    ASSERT_EQ(entries.size(), 5u);
    const std::vector<std::string> titles = {"推奨ＲＡＮＫ 10", "推奨ＲＡＮＫ 10", "推奨ＲＡＮＫ 30",
                                             "推奨ＲＡＮＫ 10", "推奨ＲＡＮＫ 10"};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i]->GetParts().title->GetText(), titles[i]) << i;
    }
    // Easy, Normal (delivered order), Hard, Expart; each entry's tap names its own fight.
    for (FightPanel* entry : entries) {
        entry->GetFightPanelButton()->OnClick().Invoke();
    }
    Host().Step(2);
    EXPECT_EQ(tapped, (std::vector<std::int32_t>{2, 4, 5, 1, 3}));

    // An empty id and a missing id hide their faces; a locked fight is greyed and cannot be tapped.
    const auto& easy = entries[0]->GetParts();
    // entries[0] is fight 2, built with icons {"x", ""}: face 0 has an id, face 1 an empty one,
    // and face 2 has no enemy at all.
    EXPECT_TRUE(easy.cpuIconList[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(easy.cpuIconList[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(easy.cpuIconList[2]->GetGameObject().ActiveSelf());
    const auto& locked = entries[2]->GetParts();
    EXPECT_TRUE(locked.lockIcon->ActiveSelf());
    EXPECT_FALSE(locked.fightButton->Interactable());
    EXPECT_FALSE(locked.detailsButton->Interactable());
    EXPECT_EQ(locked.lockFilterImage->GetColor().r, 0.5F);
    EXPECT_TRUE(entries[1]->GetParts().fightButton->Interactable());

    // The list shrinks from five fights to one. Leftovers would give six entries, and two drop
    // items instead of one.
    Finish(panel.Initialize(List({Fight(7, Difficulty::Easy, 0)})));
    Host().Step(2);
    EXPECT_EQ(Entries(panel).size(), 1u);
    EXPECT_EQ(panel.GetListParts().dropItemTransform->ChildCount(), 1u);
}

TEST_F(FightListPanelTest, OneBannerTapAfterThreeBuildsAndTheCampaignMarks) {
    auto& panel = Panel();
    int banners = 0;
    panel.RegisterOnClickEventBanner([&banners]() -> Platform::Task<void> {
        ++banners;
        return Platform::Tasks::CompletedTask();
    });
    // The callback is registered once but the panel is built three times; a listener added per
    // build would count 3 for a single tap.
    for (int k = 0; k < 3; ++k) {
        Finish(panel.Initialize(List({}, {Campaign::FightStar}, 2)));
    }
    EXPECT_TRUE(panel.GetListParts().eventBannerObject->ActiveSelf());
    panel.GetListParts().eventBannerButton->OnClick().Invoke();
    Host().Step(2);
    EXPECT_EQ(banners, 1);
    EXPECT_EQ(panel.GetListParts().campaign->GetSprite(), panel.GetListParts().campaignFightStar);

    // The expected picture is named by a pointer to a member of ListParts, so the mark is compared
    // with the panel's own field for that campaign. It is null where no mark is shown and there is
    // no picture to compare.
    const struct {
        std::vector<Campaign> campaigns;
        bool shown;
        FightListUIPanel::Sprite FightListUIPanel::ListParts::*picture;
    } cases[] = {{{Campaign::Exp}, true, &FightListUIPanel::ListParts::campaignExp},
                 {{Campaign::Exp, Campaign::Intimacy}, true, &FightListUIPanel::ListParts::campaignComposite},
                 {{Campaign::LimitBreakMaterial}, true, &FightListUIPanel::ListParts::campaignDumbbell},
                 {{}, false, nullptr}};
    // The cases share one panel, so the last one, without campaigns, also checks that a mark shown
    // earlier is switched off. Zero banners here must hide the banner object that the builds above
    // had shown.
    for (const auto& c : cases) {
        Finish(panel.Initialize(List({}, c.campaigns, 0)));
        EXPECT_EQ(panel.GetListParts().campaign->GetGameObject().ActiveSelf(), c.shown) << c.campaigns.size();
        if (c.picture != nullptr) {
            EXPECT_EQ(panel.GetListParts().campaign->GetSprite(), panel.GetListParts().*c.picture);
        }
    }
    EXPECT_FALSE(panel.GetListParts().eventBannerObject->ActiveSelf());
}

}  // namespace
}  // namespace VRDA::UI::Scene::Battle::BAT001::UI
