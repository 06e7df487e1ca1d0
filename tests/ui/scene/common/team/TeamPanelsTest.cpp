/*
 * Builds two team widgets from hand-made parts under a canvas and checks what they write into
 * those parts. The card panel gets a card and one to compare it with, and answers through colour,
 * position, arrows and texts; the training slot gets a fighter and answers through texts, a gauge
 * and a tap callback. Each test keeps its own copy of the parts, whose pointers lead to the
 * widgets' objects, so results are read there and not from the widget. A frame runs between adding
 * a component and using it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "infrastructure/data/card/SkillData.h"
#include "platform/async/Task.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/CardWidgetsWorld.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/scene/common/team/FightFighterCardSelectDialogFighter.h"
#include "ui/scene/common/team/TrainingEditFighter.h"

namespace VRDA::UI::Scene::Common::Team {
namespace {

namespace Data = Infrastructure::Data;
using Data::Card::SkillData;
using Data::Team::EditCardData;
using Platform::UI::Color;

class TeamPanelsTest : public UI::Testing::CardWidgetsWorld {
protected:
    Platform::Engine::GameObject* Object(const char* name) {
        return Platform::Engine::GameObject::CreateUI(name, canvasObject);
    }
    Platform::UI::Text* NewText(const char* name) {
        return &Object(name)->AddComponent<Platform::UI::Text>();
    }
    Platform::UI::Image* NewImage(const char* name) {
        return &Object(name)->AddComponent<Platform::UI::Image>();
    }

    // Both cards of a comparison come from here with the same uid, so only the level and the state
    // of the first skill can make a difference. The second skill is active at 1,200 to bring out
    // the thousands separator.
    static Data::Shared<EditCardData> Card(std::int32_t level, bool skill1Active) {
        EditCardData::Fields fields;
        fields.card.uid = 7;
        fields.card.level = level;
        fields.skillData1 = std::make_shared<const SkillData>(3, "", SkillData::Type{}, skill1Active, "");
        fields.skillData2 = std::make_shared<const SkillData>(1'200, "", SkillData::Type{}, true, "");
        return std::make_shared<const EditCardData>(std::move(fields));
    }

    static constexpr Color kAbove{0, 1, 0, 1};
    static constexpr Color kDown{1, 0, 0, 1};
    static constexpr Color kDefault{1, 1, 1, 1};
};

// Exact float comparison is enough because the expected colours are the very constants handed to
// the panel, with nothing computed in between.
bool Same(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST_F(TeamPanelsTest, CardPanelMarksTheLevelAndWritesTheSkills) {
    FightFighterCardSelectDialogFighter::Parts parts;
    parts.cardIcon = &Make<Card::FullCardIcon>(Layout::Card::FULL_CARD_ICON);
    parts.levelText = NewText("Level");
    parts.skillText1 = NewText("Skill1");
    parts.skillText2 = NewText("Skill2");
    parts.disableText = NewText("None");
    parts.aboveImage = NewImage("Up");
    parts.downWardImage = NewImage("Down");
    parts.aboveColor = kAbove;
    parts.downwordColor = kDown;
    parts.defaultColor = kDefault;
    // The x of 50 is the resting place of the level text. Beside an arrow the text is expected at
    // 30, which is 20 to the left.
    parts.parameterTextDefaultPos = {50, 3, 0};
    auto& panel = Object("Panel")->AddComponent<FightFighterCardSelectDialogFighter>(parts);
    Host().Step();
    const auto shown = [](const Platform::UI::Graphic* part) { return part->GetGameObject().ActiveSelf(); };

    struct Case {
        const char* name;
        std::int32_t level;
        std::int32_t compared;
        Color colour;
        float x;
        bool up;
        bool down;
    };
    // The order matters. The equal case comes last, so it also shows that the text returns from 30
    // to 50 and that both arrows go out again, and the checks after the loop read what this case
    // left.
    const Case cases[] = {
        {"lower", 10, 20, kDown, 30, false, true},
        {"higher", 30, 20, kAbove, 30, true, false},
        {"equal", 20, 20, kDefault, 50, false, false},
    };
    for (const Case& c : cases) {
        panel.SetCard(Card(c.level, false), Card(c.compared, true), Picture(), nullptr);
        EXPECT_TRUE(Same(parts.levelText->GetColor(), c.colour)) << c.name;
        EXPECT_EQ(parts.levelText->GetTransform().LocalPosition().x, c.x) << c.name;
        EXPECT_EQ(shown(parts.aboveImage), c.up) << c.name;
        EXPECT_EQ(shown(parts.downWardImage), c.down) << c.name;
    }
    // The first skill of the shown card is inactive and gives a dash instead of its level 3. The
    // compared card has that skill active, so a mix-up of the two cards would show here.
    EXPECT_EQ(parts.skillText1->GetText(), "-");
    EXPECT_EQ(parts.skillText2->GetText(), "Lv.1,200");
    EXPECT_EQ(parts.levelText->GetText(), "20");
    EXPECT_TRUE(parts.cardIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(shown(parts.disableText));

    // Disabling has to empty the texts as well as hide the icon, or the level of the last card
    // would stay beside the disabled label.
    panel.SetEnable(false);
    EXPECT_FALSE(parts.cardIcon->GetGameObject().ActiveSelf());
    EXPECT_TRUE(shown(parts.disableText));
    EXPECT_EQ(parts.levelText->GetText(), "");
    EXPECT_EQ(parts.skillText2->GetText(), "");
}

TEST_F(TeamPanelsTest, TrainingSlotShowsTheFighterAndAFullGaugeForALastRank) {
    TrainingEditFighter::Parts parts;
    parts.enableObj = Object("Enable");
    parts.disableObj = Object("Disable");
    parts.nameText = NewText("Name");
    parts.rankText = NewText("Rank");
    parts.nextExpText = NewText("Next");
    parts.intimacyText = NewText("Intimacy");
    parts.expSlider = &Object("Exp")->AddComponent<Platform::UI::Slider>();
    parts.fighterImage = NewImage("Face");
    auto& slot = Object("Slot")->AddComponent<TrainingEditFighter>(parts);
    Host().Step();

    // Only the three experience values vary. The 4 comes back as the rank text and the 12,000 as
    // the intimacy text.
    const auto fighter = [](std::int64_t minExp, std::int64_t maxExp, std::int64_t nextExp) {
        return Data::Team::TeamFighterData(
            3, "Ann", "Ann Field",
            std::make_shared<const Data::Fighter::StatusData>(4, 9, nextExp, minExp, maxExp, 1, 1, 1, 12'000),
            "", "", "");
    };
    slot.SetFighter(fighter(1'000, 2'000, 250), Picture());
    EXPECT_EQ(parts.nameText->GetText(), "Ann Field");
    EXPECT_EQ(parts.rankText->GetText(), "4");
    EXPECT_EQ(parts.nextExpText->GetText(), "250");
    EXPECT_EQ(parts.intimacyText->GetText(), "12,000");
    // The gauge is the part of the rank's span already earned: with 250 to go up to 2,000 the
    // fighter stands at 1,750, and (1,750 - 1,000) / (2,000 - 1,000) is 0.75.
    EXPECT_FLOAT_EQ(parts.expSlider->NormalizedValue(), 0.75F);

    // Equal bounds leave a span of zero, for which the division above has no result. The slot has
    // to answer with a full gauge.
    slot.SetFighter(fighter(5'000, 5'000, 0), Picture());
    EXPECT_FLOAT_EQ(parts.expSlider->NormalizedValue(), 1.0F);

    slot.SetEnable(false);
    EXPECT_FALSE(parts.enableObj->ActiveSelf());
    EXPECT_TRUE(parts.disableObj->ActiveSelf());

    int taps = 0;
    Finish(slot.OnClickSlot());  // nothing registered: nothing to await
    slot.RegisterClickSlotCallback([&taps]() -> Platform::Task<void> {
        ++taps;
        co_return;
    });
    Finish(slot.OnClickSlot());
    // A count of one shows that the earlier tap was not kept and delivered once a callback was
    // registered.
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common::Team
