/*
 * Fills the fighter list panel from plain fighters, story records or voice albums, then taps its
 * buttons and reads back order, badges, selection, name, picture position and sounds. Each fill or
 * tap runs through Fill, which finishes the returned task; the picture's slide goes on afterwards
 * and is counted in frames. The fighters are sorted by id before they reach the buttons, so a
 * button's index follows the id and not the order of the input.
 */
#include "ui/scene/fighter/fig001/ui/FighterListUIPanel.h"

#include <gmock/gmock.h>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/fighter/FighterWorld.h"
#include "ui/scene/fighter/fig001/ui/FighterButton.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Fighter::FIG001::UI {
namespace {

using namespace FIG001::Testing;
using Infrastructure::Data::Album::VoiceAlbumData;
using Infrastructure::Data::Story::StoryFighterData;

// The new flag is what the badge should follow. Full name and picture names carry the id, so
// records can be told apart, while the short name is the same for all.
std::shared_ptr<const StoryFighterData> Story(std::int32_t id, bool isNew, bool partner = false) {
    return std::make_shared<const StoryFighterData>(id, "名", "フルネーム" + std::to_string(id), 1, partner,
                                                    isNew, "body_" + std::to_string(id),
                                                    "face_" + std::to_string(id));
}

// Records differ only in the fighter and the new flag, the two things the badges depend on.
std::shared_ptr<const VoiceAlbumData> Heard(std::int32_t fighterId, bool isNew) {
    return std::make_shared<const VoiceAlbumData>(1, fighterId, "ボイス", isNew, true, "voice", "");
}

class FighterListUIPanelTest : public ::testing::Test {
protected:
    FighterListUIPanelTest() { w.Enter(); }

    FighterListUIPanel& Panel() { return *FighterWorld::Screen()->GetSceneParts().fighterListUIPanel; }
    // Index 0 is the lowest id after a fill. An index past the last button throws instead of
    // reading beyond the list.
    FighterButton& Button(std::size_t i) { return *Panel().GetParts().fighterIconButtonList.at(i); }
    // 0 is the picture's place on show and -1000 its place out to the left.
    float PictureX() { return Panel().GetParts().selectFighterObject->GetTransform().LocalPosition().x; }
    // Reports every button, including those without a fighter, so three fighters on four buttons
    // give four entries and the last must be false.
    std::vector<bool> Badges() {
        std::vector<bool> shown;
        for (const FighterButton* button : Panel().GetParts().fighterIconButtonList)
            shown.push_back(button->GetParts().badge->ActiveSelf());
        return shown;
    }
    std::vector<std::int32_t> Ids() {
        std::vector<std::int32_t> ids;
        for (const auto& fighter : Panel().FighterDatasList())
            ids.push_back(fighter->ID());
        return ids;
    }
    Platform::Audio::AudioSource& Se() { return *w.Root().Sound()->GetReferences().seAudioSource; }
    void Fill(Platform::Task<void> filling) { w.world.Finish(filling); }

    FighterWorld w;
};

TEST_F(FighterListUIPanelTest, EachFillPutsTheFightersInIdOrderWithItsOwnBadges) {
    using FighterList = FighterListUIPanel::FighterDataList;
    const FighterList outOfOrder{Fighter(103), Fighter(101), Fighter(102)};
    const struct {
        const char* name;
        std::function<Platform::Task<void>(FighterListUIPanel&)> fill;
        std::vector<bool> badges;
    } cases[] = {
        {"plain",
         [&](FighterListUIPanel& p) { return p.Initialize(outOfOrder); },
         {false, false, false, false}},
        {"story records, new ones badged",
         [](FighterListUIPanel& p) {
             // Given as 103, 101, 102 and sorted to 101, 102, 103, the new flags become false,
             // true, true. A badge set by input position would land on the wrong button.
             return p.Initialize(FighterListUIPanel::StoryFighterDataList{Story(103, true), Story(101, false),
                                                                          Story(102, true)});
         },
         {false, true, true, false}},
        {"voice album, a new voice of 103 only",
         [&](FighterListUIPanel& p) {
             // The badge is matched by fighter id: the only new voice belongs to 103, which sits
             // on the third button although its record comes first.
             return p.Initialize(outOfOrder, FighterListUIPanel::VoiceAlbumDataList{
                                                 Heard(103, true), Heard(101, false), Heard(102, false)});
         },
         {false, false, true, false}},
        {"voice album without voices",
         [&](FighterListUIPanel& p) {
             return p.Initialize(outOfOrder, FighterListUIPanel::VoiceAlbumDataList{});
         },
         {false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases fill the same panel one after another, so a badge left over from the case
        // before would show. The story case, for instance, badges 102 and the next expects it
        // clear.
        Fill(c.fill(Panel()));
        EXPECT_EQ(Ids(), (std::vector<std::int32_t>{101, 102, 103}));
        EXPECT_EQ(Badges(), c.badges);
    }
}

TEST_F(FighterListUIPanelTest, WithoutPartnerNothingIsSelectedUntilTheFirstTapSlidesThePictureIn) {
    Fill(Panel().Initialize(FighterListUIPanel::FighterDataList{Fighter(102), Fighter(101)}));
    const SpritePtr shown = Picture(33);
    // A known picture is put in so that the test can see it stay while nothing is chosen and be
    // replaced by the first tap.
    Panel().GetParts().fighterImage->SetSprite(shown);
    // An id of 0 stands for no selection.
    EXPECT_EQ(Panel().SelectedFighterId(), 0);
    EXPECT_EQ(Panel().GetParts().fighterNameText->GetText(), "");
    EXPECT_FALSE(Panel().GetParts().okButton->IsInteractable());
    EXPECT_EQ(Panel().GetParts().okButtonImage->GetColor(), (Platform::UI::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(Panel().GetParts().selectFighterObject->ActiveSelf());
    EXPECT_EQ(Panel().GetSelectCharacter(), shown);

    // OK with nothing chosen only sounds.
    std::vector<std::int32_t> chosen;
    Panel().RegisterOkButtonCallback([&chosen](std::int32_t id) {
        chosen.push_back(id);
        return Platform::Tasks::CompletedTask();
    });
    Fill(Panel().OnClickOkButton());
    EXPECT_TRUE(chosen.empty());

    // The first tap: no slide out, straight in from the left over 0.2 s.
    Fill(Button(0).OnClickButton());
    EXPECT_GT(Se().OneShotsStarted(), 0u);
    EXPECT_TRUE(Panel().GetParts().okButton->IsInteractable());
    EXPECT_EQ(Panel().GetParts().okButtonImage->GetColor(), Platform::UI::Color::White());
    EXPECT_EQ(Panel().GetParts().fighterNameText->GetText(), "フルネーム101");
    // From -1000, its first of six steps taken at once.
    EXPECT_FLOAT_EQ(PictureX(), -1000 + 1000.0f / 6);
    // At thirty frames a second 0.2 s is six steps. Finishing the tap already took one, so five
    // remain.
    EXPECT_EQ(w.Host().RunUntil([&] { return PictureX() == 0; }, 30), 5);
    EXPECT_NE(Panel().GetSelectCharacter(), shown);

    // The selected one again changes nothing.
    Fill(Button(0).OnClickButton());
    w.Host().Step(2);
    EXPECT_EQ(PictureX(), 0);

    // Another: out to -1000 in 0.2 s, back in 0.2 s; name and marker at once.
    Fill(Button(1).OnClickButton());
    EXPECT_EQ(Panel().GetParts().fighterNameText->GetText(), "フルネーム102");
    EXPECT_EQ(Panel().GetParts().fighterSelectIcon->Parent(), &Button(1).GetGameObject());
    EXPECT_EQ(w.Host().RunUntil([&] { return PictureX() == -1000; }, 30), 5);
    // The way out needed five more frames because its first step ran with the tap. The way back
    // starts only when the picture is out, so all six of its steps are counted.
    EXPECT_EQ(w.Host().RunUntil([&] { return PictureX() == 0; }, 30), 6);

    Fill(Panel().OnClickOkButton());
    // One entry means that neither the earlier OK without a selection nor the taps themselves
    // reached the callback.
    EXPECT_EQ(chosen, (std::vector<std::int32_t>{102}));
}

TEST_F(FighterListUIPanelTest, APartnerIsPreselectedAndSelectFighterMovesTheMarkerWithoutSound) {
    // Partner 103 is second by id, so the marker is expected on the second button without any tap.
    Fill(Panel().Initialize(FighterListUIPanel::FighterDataList{Fighter(101), Fighter(103, true)}));
    EXPECT_EQ(Panel().SelectedFighterId(), 103);
    EXPECT_EQ(Panel().GetParts().fighterNameText->GetText(), "フルネーム103");
    EXPECT_EQ(Panel().GetParts().fighterSelectIcon->Parent(), &Button(1).GetGameObject());
    // Lets the preselection's own movement and sounds finish, so that the count taken next changes
    // only if SelectFighter makes a sound.
    w.Host().Step(10);
    const std::size_t sounds = Se().OneShotsStarted();
    Panel().SelectFighter(101);
    EXPECT_EQ(Se().OneShotsStarted(), sounds);
    EXPECT_EQ(Panel().GetParts().fighterSelectIcon->Parent(), &Button(0).GetGameObject());
    EXPECT_EQ(Panel().SelectedFighterId(), 101);
    EXPECT_FLOAT_EQ(PictureX(), -1000 + 1000.0f / 6);  // in from the left, no slide out
}

TEST_F(FighterListUIPanelTest, ATwiceListedFighterFailsTheFillAndFightersBeyondTheButtonsAreLeftOut) {
    // Five fighters meet four buttons. 105 is given first but is the one dropped, which shows that
    // the list is sorted before it is cut.
    Fill(Panel().Initialize(FighterListUIPanel::FighterDataList{Fighter(105), Fighter(101), Fighter(104),
                                                                Fighter(103), Fighter(102)}));
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{101, 102, 103, 104}));

    // Loading is switched on by hand so that the failing fill has something to clear; otherwise
    // the check at the end would hold anyway.
    w.Root().SetActiveLoadingAnime(true);
    Fill(Panel().Initialize(FighterListUIPanel::FighterDataList{Fighter(101), Fighter(101, true)}));
    // The failed fill does not keep the four fighters of the fill before, and the second 101 is
    // not preselected although it is marked as partner.
    EXPECT_TRUE(Ids().empty());
    EXPECT_EQ(Panel().SelectedFighterId(), 0);
    EXPECT_FALSE(w.Loading());
}

}  // namespace
}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
