/*
 * Builds a team edit screen for tests out of sample data and fake server answers. Sample turns a
 * few card rows and three favourite slots into the one info answer the screen asks for, and
 * TeamEditWorld hands that answer to the fake facades while it is constructed. A test then calls
 * Enter, which loads the scene and runs frames until it has settled, and only after that uses the
 * screen, its parts or the picker. Requests the screen sent are read back from the call lists the
 * fakes keep.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "infrastructure/data/fighter/StatusData.h"
#include "infrastructure/data/team/EditCardData.h"
#include "infrastructure/data/team/FavoriteCardEditData.h"
#include "infrastructure/data/team/FightEditData.h"
#include "infrastructure/data/team/TeamEditInfoData.h"
#include "infrastructure/data/team/TeamFighterData.h"
#include "infrastructure/data/team/TrainingEditData.h"
#include "infrastructure/data/tutorial/TutorialHowToPlayData.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/scene/common/FrameWorld.h"
#include "ui/scene/team/hen001/SceneManager.h"
#include "ui/scene/team/hen001/ui/FavoriteCardSelectDialog.h"
#include "ui/scene/team/hen001/ui/FavoriteGroup.h"
#include "ui/scene/team/hen001/ui/TeamUIPanel.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Team::HEN001::Testing {

namespace Data = Infrastructure::Data;
using Infrastructure::Response::Response;
using State = Data::Team::FavoriteCardEditData::SlotData::AwakeningState;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using InfoAnswer = Response<Data::Shared<Data::Team::TeamEditInfoData>>;
using FavoriteAnswer = Response<Data::Shared<Data::Team::FavoriteCardEditData>>;

// A favourite slot as the server holds it.
struct Favorite {
    std::int64_t uid = 0;
    // The defaults describe an empty slot: Favorite{} has uid 0, and Favorite{12} is card 12 in
    // the Before state.
    State state = State::Before;
};

// An owned card of the sample: uid, master id, fighter, and whether it is awakened.
struct CardRow {
    std::int64_t uid;
    std::int32_t id;
    std::int32_t fighter;
    // Rows may stop after the fighter: {12, 1002, 102} is a card that is not awakened, at level 1.
    bool awakened = false;
    std::int32_t level = 1;
};

// Resource names come from the master id, not the uid, so two copies of one master card share
// their images. The row {11, 1001, 101, true} gives an awakening count of 1, the icons icon_1001
// and icon_1001_after, and the pictures thumb_1001 and thumb_1001_after. Both pairs are filled in
// even for a card that is not awakened.
inline Data::Shared<Data::Team::EditCardData> MakeCard(const CardRow& row) {
    Data::Team::EditCardData::Fields fields;
    fields.card.uid = row.uid;
    fields.card.id = row.id;
    fields.card.fighterId = row.fighter;
    fields.card.awakeningCount = row.awakened ? 1 : 0;
    fields.card.level = row.level;
    fields.card.awakeningBeforeIconResourceId = "icon_" + std::to_string(row.id);
    fields.card.awakeningAfterIconResourceId = "icon_" + std::to_string(row.id) + "_after";
    fields.awakeningBeforeCardImageResourceId = "thumb_" + std::to_string(row.id);
    fields.awakeningAfterCardImageResourceId = "thumb_" + std::to_string(row.id) + "_after";
    return std::make_shared<const Data::Team::EditCardData>(std::move(fields));
}

// The slots in the order the server lists them: leader, second, third, each with its order.
inline Data::Shared<Data::Team::FavoriteCardEditData> Favorites(const std::array<Favorite, 3>& slots) {
    Data::Team::FavoriteCardEditData::Slots records;
    for (int i = 0; i < 3; ++i) {
        // Array positions run from 0 but the slot order runs from 1, so slots[0], the leader, is
        // stored with order 1.
        records[i] = std::make_shared<const Data::Team::FavoriteCardEditData::SlotData>(i + 1, slots[i].uid,
                                                                                        slots[i].state);
    }
    return std::make_shared<const Data::Team::FavoriteCardEditData>(records);
}

// Fighters 101 to 104; training teams 2 and 3 (last edited 3), fight teams 1 to 4 (last edited 3), each
// of the first three fighters; cards 11 to 13 of fighters 101 to 103 and 14, a second copy of card 11's
// master card; favourites 11 (awakened, shown after) and 12, the third slot empty.
struct Sample {
    // Card 14 repeats master id 1001 and fighter 101 but not the awakening, so a test can tell a
    // card picked by uid from one picked by master id.
    std::vector<CardRow> cards{{11, 1001, 101, true}, {12, 1002, 102}, {13, 1003, 103}, {14, 1001, 101}};
    Data::Shared<Data::Team::FavoriteCardEditData> favorites = SampleFavorites();

    // From a named array: the optimiser's dangling-pointer check misreads a braced temporary passed
    // in a member's initializer.
    static Data::Shared<Data::Team::FavoriteCardEditData> SampleFavorites() {
        const std::array<Favorite, 3> slots{Favorite{11, State::After}, Favorite{12}, Favorite{}};
        return Favorites(slots);
    }

    Data::List<Data::Team::EditCardData> Cards() const {
        Data::List<Data::Team::EditCardData> list;
        for (const CardRow& row : cards) {
            list.push_back(MakeCard(row));
        }
        return list;
    }

    static Data::Shared<Data::Team::TrainingEditData> Training(std::vector<std::int32_t> numbers,
                                                               std::int32_t last) {
        Data::List<Data::Team::TrainingTeamData> teams;
        for (std::int32_t number : numbers) {
            Data::Team::TrainingTeamData::Slots slots;
            for (std::int32_t i = 0; i < 3; ++i) {
                // 101 + i puts fighters 101, 102 and 103 into orders 1, 2 and 3, the same three in
                // each team.
                slots[i] = std::make_shared<const Data::Team::TrainingTeamData::SlotData>(i + 1, 101 + i);
            }
            teams.push_back(std::make_shared<const Data::Team::TrainingTeamData>(number, "", slots));
        }
        return std::make_shared<const Data::Team::TrainingEditData>(std::move(teams), last);
    }

    static Data::Shared<Data::Team::FightEditData> Fight(std::vector<std::int32_t> numbers,
                                                         std::int32_t last) {
        Data::List<Data::Team::FightTeamData> teams;
        for (std::int32_t number : numbers) {
            Data::Team::FightTeamData::Slots slots;
            for (std::int32_t i = 0; i < 3; ++i) {
                // The last value, 11 + i, follows the uids in cards: for i = 2 the slot has order
                // 3, fighter 103 and card 13. A test that replaces cards with other uids leaves
                // these slots pointing at the old numbers.
                slots[i] =
                    std::make_shared<Data::Team::FightTeamData::SlotData>(i + 1, 101 + i, 100, 10, 1, 11 + i);
            }
            teams.push_back(std::make_shared<Data::Team::FightTeamData>(number, "", slots));
        }
        return std::make_shared<const Data::Team::FightEditData>(std::move(teams), last);
    }

    // Cards and favourites are read from the members, so changes made to a Sample before this call
    // show up in the answer. The teams, the last edited numbers and the fighters are fixed here.
    InfoAnswer Info() const {
        Data::List<Data::Team::TeamFighterData> fighters;
        // Fighter 104 is in the list but in none of the teams, and the default cards hold none for
        // it.
        for (std::int32_t id = 101; id <= 104; ++id) {
            fighters.push_back(std::make_shared<const Data::Team::TeamFighterData>(
                id, "F", "Fighter " + std::to_string(id),
                std::make_shared<const Data::Fighter::StatusData>(1, 9, 5, 0, 10, 100, 10, 1, 0), "", "edit",
                "face"));
        }
        return InfoAnswer::Success(std::make_shared<const Data::Team::TeamEditInfoData>(
            Training({2, 3}, 3), Fight({1, 2, 3, 4}, 3), favorites, std::move(fighters), Cards(), 200));
    }
};

inline Response<std::shared_ptr<const Data::Tutorial::TutorialHowToPlayData>> HowToPlay(bool first) {
    return Response<std::shared_ptr<const Data::Tutorial::TutorialHowToPlayData>>::Success(
        std::make_shared<const Data::Tutorial::TutorialHowToPlayData>(
            first, std::vector<std::string>{"遊び方"},
            Data::Tutorial::TutorialHowToPlayData::PageMap{{"page_1", "説明"}}));
}

// The real screen from the layouts over fake facades, home an empty scene.
class TeamEditWorld {
public:
    // The sample is read only here: Info() is built once, so changing the Sample afterwards has no
    // effect on this world. The answers are in place before Enter loads the screen that asks for
    // them.
    explicit TeamEditWorld(const Sample& sample = {})
        : world("TeamEditTestBoot",
                [](VRDA::Testing::Shell::ShellWorld& shell) { shell.AddScene("MYP001"); }) {
        world.Host().Step(3);
        facades.User().OnGetPlayerStatus.AnswerAlways(Common::Testing::Status());
        facades.Team().OnGetTeamEditInfo.AnswerAlways(sample.Info());
        facades.Asset().OnGetSprite.AnswerAlways(Response<std::shared_ptr<Platform::Assets::Sprite>>::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8))));
        facades.Tutorial().OnGetTutorialHowToPlayData.AnswerAlways(HowToPlay(false));
    }

    // Null while the scene holds no SceneManager. Parts and Group dereference the result
    // unchecked, so they may be called only after Enter.
    static SceneManager* Screen() { return Platform::Engine::GameObject::FindObjectOfType<SceneManager>(); }
    const SceneManager::Parts& Parts() { return Screen()->GetSceneParts(); }
    UI::FavoriteGroup& Group() { return *Parts().teamUIPanel->GetGroupParts().favoriteGroup; }

    // Into the screen and on until its start step has run.
    void Enter() {
        // The task is kept in a member, so it outlives this function and is still there while
        // later frames run.
        entry = world.Root().ChangeScene("HEN001");
        // The scene name alone is not enough: the condition also waits for the SceneManager
        // object, which the other helpers need. The 60 frames that follow give the start step time
        // to run.
        world.Host().RunUntil(
            [&] { return world.Root().CurrentSceneName() == "HEN001" && Screen() != nullptr; }, 120);
        world.Host().Step(60);
    }
    void Step(int frames = 30) { world.Host().Step(frames); }

    // A favourite slot tapped, then a card in the picker that opened.
    void Choose(std::int32_t slot, std::int64_t uid) {
        // The 30 frames between the two calls let the picker open before a card is clicked in it.
        // Both tasks stay in locals until the function returns, so they live through the frames
        // that carry them on.
        Platform::Task<void> tap = Group().OnClickFavoriteFighterSlot(slot);
        Step();
        Platform::Task<void> pick = Parts().favoriteCardSelectDialog->OnClickCard(uid);
        Step(60);
    }

    // The six values of every favourite update, in order.
    std::vector<std::array<std::int64_t, 6>> FavoriteUpdates() {
        // Tuples become plain arrays, so that a test can compare the whole list with literal
        // numbers. The list covers the calls since the world was built, not just those since the
        // last look.
        std::vector<std::array<std::int64_t, 6>> sent;
        for (const auto& call : facades.Team().OnUpdateFavoriteCard.Calls()) {
            sent.push_back({std::get<0>(call), std::get<1>(call), std::get<2>(call), std::get<3>(call),
                            std::get<4>(call), std::get<5>(call)});
        }
        return sent;
    }

    std::vector<int> TutorialTypesAsked() {
        std::vector<int> types;
        for (const auto& call : facades.Tutorial().OnGetTutorialHowToPlayData.Calls()) {
            // The requested type is cast to int, which lets tests compare against plain numbers.
            types.push_back(static_cast<int>(std::get<0>(call)));
        }
        return types;
    }

    bool LoadingShown() {
        Platform::Engine::GameObject* animation =
            world.Root().OverlayCanvas()->GetGameObject().Find("LoadingAnimation/Animation");
        // An animation object that cannot be found counts as not shown.
        return animation != nullptr && animation->ActiveSelf();
    }

    // The order of these members matters. facades is bound from world and so has to come after it,
    // and destruction runs backwards: entry goes first, then links, and world last.
    VRDA::Testing::Shell::ShellWorld world;
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    // Constructed in place together with the world; being optional, it can also be reset before
    // the world ends.
    std::optional<Tests::Support::UI::FakeApiLinks> links{std::in_place};
    Platform::Task<bool> entry;
};

}  // namespace VRDA::UI::Scene::Team::HEN001::Testing
