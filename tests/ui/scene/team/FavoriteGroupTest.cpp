/*
 * Drives the three favourite slots of the team edit screen and compares what they draw with what
 * is sent to the team service. Each run builds a fresh TeamEditWorld, queues the answers an update
 * will consume, enters the screen, then chooses a card in the picker or taps a slot's toggle. A
 * request is flattened into six numbers, card uid and look for slots 0, 1 and 2 in turn, so a
 * single comparison covers the whole arrangement. Answers have to be queued before the action that
 * sends the request.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/team/TeamEditWorld.h"
#include "ui/common/component/button/IntaractableToggleButton.h"
#include "ui/scene/team/hen001/ui/FavoriteEditFighter.h"

namespace VRDA::UI::Scene::Team::HEN001::Testing {
namespace {

using Sent = std::array<std::int64_t, 6>;
using Uids = std::vector<std::int64_t>;
// Looks travel as numbers: this value for the look after awakening, a plain 0 for the look before
// it. An empty slot is the pair 0, 0.
constexpr std::int64_t AFTER = static_cast<std::int64_t>(State::After);

// The index is not checked and the list entry is dereferenced at once, so k must be 0 to 2. The
// reference points into w and must not outlive it.
UI::FavoriteEditFighter& Slot(TeamEditWorld& w, int k) {
    return *w.Group().GetParts().favoriteFighterList[k];
}

// The sample's favourites are 11 (leader, shown after awakening), 12 and an empty third slot.
TEST(FavoriteGroupTest, EachChoiceInThePickerRedrawsTheSlotsAndSendsThemOnce) {
    struct Case {
        const char* name;
        std::int32_t slot;
        std::int64_t tapped;
        // What the server is sent and then holds; none when nothing is to be sent.
        std::optional<Sent> sent;
        // Card uids in slot order after the choice, with 0 for an empty slot.
        Uids drawn;
    };
    // Tapping the card a slot already holds removes it; tapping one held by another slot trades
    // the two contents. So slot 2 given card 12 turns 11, 12, 0 into 11, 0, 12. The last two cases
    // would leave slot 0 without a card, and that is refused before anything is sent.
    const Case cases[] = {
        {"a new card", 1, 13, Sent{11, AFTER, 13, 0, 0, 0}, {11, 13, 0}},
        // The leader's card swapped into the second slot: both show their look before awakening.
        {"a swap", 1, 11, Sent{12, 0, 11, 0, 0, 0}, {12, 11, 0}},
        {"a move to an empty slot", 2, 12, Sent{11, AFTER, 0, 0, 12, 0}, {11, 0, 12}},
        {"a removal", 1, 12, Sent{11, AFTER, 0, 0, 0, 0}, {11, 0, 0}},
        {"the leader's card removed", 0, 11, std::nullopt, {11, 12, 0}},
        {"the leader's card into an empty slot", 2, 11, std::nullopt, {11, 12, 0}},
    };
    for (const Case& c : cases) {
        TeamEditWorld w;
        if (c.sent) {
            // The answer repeats the expected request: 12, 0, 11, 0, 0, 0 becomes the favourites
            // 12, 11 and an empty one, the same arrangement that drawn lists.
            const Sent& s = *c.sent;
            w.facades.Team().OnUpdateFavoriteCard.Answer(FavoriteAnswer::Success(
                Favorites({Favorite{s[0], static_cast<State>(s[1])}, Favorite{s[2], static_cast<State>(s[3])},
                           Favorite{s[4], static_cast<State>(s[5])}})));
        }
        w.Enter();
        w.Choose(c.slot, c.tapped);
        EXPECT_EQ(w.Group().CardUIDs(), c.drawn) << c.name;
        const auto sent = w.FavoriteUpdates();
        if (c.sent) {
            // Stops here unless there is exactly one request, because the next check reads the
            // first entry.
            ASSERT_EQ(sent.size(), 1u) << c.name;
            EXPECT_EQ(sent[0], *c.sent) << c.name;
            // Done: the picker closed and the screen takes taps again.
            EXPECT_FALSE(w.Parts().favoriteCardSelectDialog->GetGameObject().ActiveSelf()) << c.name;
        } else {
            // A refused choice leaves the picker open, so the two branches also tell a refusal
            // from a silent success.
            EXPECT_TRUE(sent.empty()) << c.name;
            EXPECT_TRUE(w.Parts().favoriteCardSelectDialog->GetGameObject().ActiveSelf()) << c.name;
        }
        EXPECT_FALSE(w.LoadingShown()) << c.name;
    }
}

TEST(FavoriteGroupTest, TheSlotsOpenAsStoredWithTheLabelOnTheLeaderOnly) {
    TeamEditWorld w;
    w.Enter();
    EXPECT_EQ(w.Group().CardUIDs(), (Uids{11, 12, 0}));
    const auto& leader = Slot(w, 0).GetParts();
    EXPECT_TRUE(Slot(w, 0).IsAwakeningAfter());
    EXPECT_TRUE(leader.toggleButton->IsOn());
    EXPECT_TRUE(leader.toggleButton->Button()->IsInteractable());
    // Card 12 is not awakened: its toggle cannot be tapped.
    EXPECT_FALSE(Slot(w, 1).GetParts().toggleButton->Button()->IsInteractable());
    EXPECT_FALSE(Slot(w, 2).GetParts().toggleButton->GetGameObject().ActiveSelf());
    // An empty slot draws its own placeholder sprite.
    EXPECT_EQ(Slot(w, 2).GetParts().fighterImage->GetSprite(), Slot(w, 2).GetParts().noSelectCard);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Slot(w, k).GetParts().favoriteLebel->GetGameObject().ActiveSelf(), k == 0) << k;
    }
}

TEST(FavoriteGroupTest, AToggleTapSendsAllThreeSlotsOnceWithTheirOwnLooks) {
    TeamEditWorld w;
    w.facades.Team().OnUpdateFavoriteCard.Answer(
        FavoriteAnswer::Success(Favorites({Favorite{11}, Favorite{12}, Favorite{}})));
    w.Enter();
    Slot(w, 0).GetParts().toggleButton->Button()->OnClick().Invoke();
    w.Step(60);
    // The untouched second slot is sent along with the changed leader; comparing the whole list
    // also shows that one tap makes one request.
    EXPECT_EQ(w.FavoriteUpdates(), (std::vector<Sent>{{11, 0, 12, 0, 0, 0}}));
    EXPECT_FALSE(Slot(w, 0).IsAwakeningAfter());
    const Platform::Engine::GameObject* label = Slot(w, 0).GetGameObject().Find("AwakeningToggle/Text");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<Platform::UI::Text>()->GetText(),
              UI::FavoriteEditFighter::CHANGE_BEFORE_TEXT);
    EXPECT_FALSE(w.LoadingShown());
}

TEST(FavoriteGroupTest, AFailedUpdatePutsTheStoredArrangementBack) {
    TeamEditWorld w;
    // One failure for each of the two updates below, the picker choice and the toggle tap.
    w.facades.Team().OnUpdateFavoriteCard.Answer(FavoriteAnswer::Failure(HandlingType::Retry, 10000001, "x"));
    w.facades.Team().OnUpdateFavoriteCard.Answer(FavoriteAnswer::Failure(HandlingType::Retry, 10000001, "x"));
    w.Enter();
    w.Choose(1, 13);
    EXPECT_EQ(w.FavoriteUpdates().size(), 1u);
    EXPECT_EQ(w.Group().CardUIDs(), (Uids{11, 12, 0}));
    EXPECT_TRUE(Slot(w, 0).IsAwakeningAfter());
    // These are master card ids, not uids; the list keeps three entries, with 0 where no card is
    // shown.
    EXPECT_EQ(w.Screen()->FavoriteCardIDList(), (std::vector<std::int32_t>{1001, 1002, 0}));
    // A toggle whose update fails goes back too.
    Slot(w, 0).GetParts().toggleButton->Button()->OnClick().Invoke();
    w.Step(60);
    EXPECT_EQ(w.FavoriteUpdates().size(), 2u);
    EXPECT_TRUE(Slot(w, 0).IsAwakeningAfter());
    EXPECT_TRUE(Slot(w, 0).GetParts().toggleButton->IsOn());
}

TEST(FavoriteGroupTest, AFavouriteWhoseCardIsMissingShowsEmptyButIsSentAgain) {
    Sample sample;
    sample.favorites = Favorites({Favorite{11}, Favorite{12}, Favorite{99, State::After}});
    TeamEditWorld w(sample);
    w.facades.Team().OnUpdateFavoriteCard.Answer(FavoriteAnswer::Success(
        Favorites({Favorite{11, State::After}, Favorite{12}, Favorite{99, State::After}})));
    w.Enter();
    // The slot keeps uid 99 although it draws as empty. The master card id list has 0 there
    // instead.
    EXPECT_EQ(w.Group().CardUIDs(), (Uids{11, 12, 99}));
    EXPECT_EQ(Slot(w, 2).GetParts().fighterImage->GetSprite(), Slot(w, 2).GetParts().noSelectCard);
    EXPECT_FALSE(Slot(w, 2).GetParts().toggleButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(w.Screen()->FavoriteCardIDList(), (std::vector<std::int32_t>{1001, 1002, 0}));
    Slot(w, 0).GetParts().toggleButton->Button()->OnClick().Invoke();
    w.Step(60);
    // Had the third slot gone out as 0, 0, changing the leader's look would have erased the stored
    // favourite 99.
    EXPECT_EQ(w.FavoriteUpdates(), (std::vector<Sent>{{11, AFTER, 12, 0, 99, AFTER}}));
}

TEST(FavoriteGroupTest, MissingSlotRecordsCountAsEmptySlots) {
    Sample sample;
    Data::Team::FavoriteCardEditData::Slots records;
    // Just index 1 is filled, yet card 12 is expected in slot 0 below: the place in this container
    // does not decide the slot.
    records[1] = std::make_shared<const Data::Team::FavoriteCardEditData::SlotData>(2, 12, State::Before);
    sample.favorites = std::make_shared<const Data::Team::FavoriteCardEditData>(records);
    TeamEditWorld w(sample);
    w.Enter();
    // The one record there is, ordered first; the others empty.
    EXPECT_EQ(w.Group().CardUIDs(), (Uids{12, 0, 0}));
}

}  // namespace
}  // namespace VRDA::UI::Scene::Team::HEN001::Testing
