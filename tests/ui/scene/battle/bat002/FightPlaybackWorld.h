/*
 * Supplies the playback tests with a complete fight that needs no server and no asset files. The
 * free functions build the data: a skeleton written as text and packed in memory, the fighters
 * with their resources, and the attack results to be replayed. FightPlaybackWorld puts them behind
 * fake facades, opens the scene through Enter and runs frames until a condition holds. The names
 * and numbers used by these builders refer to each other, so an effect, skill or sound changed in
 * one place has to be changed in the others.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "domain/fight/AttackResult.h"
#include "infrastructure/data/fight/FightData.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/LoadedPackage.h"
#include "platform/assets/PackageBuilder.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/shell/project/AssetTestKit.h"
#include "ui/scene/battle/bat002/SceneManager.h"
#include "ui/scene/battle/bat002/battle/BattleManager.h"
#include "ui/scene/battle/bat002/effect/EffectManager.h"
#include "ui/scene/battle/bat002/ui/BattleStage.h"
#include "ui/scene/battle/bat002/ui/MiniCharacter.h"
#include "ui/scene/battle/bat002/ui/UIManager.h"
#include "ui/shell/cache/FightCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Battle::BAT002::Testing {

using Domain::Fight::Attacker;
using Domain::Fight::AttackResult;
using Domain::Fight::DamageInfo;
using P = Domain::Fight::Position::IType;
using S = Domain::Fight::SkillNumber::IType;
using Infrastructure::Data::Fight::FighterResourceData;
using Infrastructure::Response::Response;

// One skeleton for every figure and effect of a test fight: the fighters' motions with their events
// and the effects' animations, each about half a second. With hits false the effects carry no "hit".
inline std::string FightSkeleton(bool hits = true) {
    // Three hits spread over the effect. The text ends with a comma because more events follow it
    // in the list; with hits false it is empty and the list around it stays valid JSON.
    const std::string hit = hits ? R"({"time": 0.15, "name": "hit"}, {"time": 0.3, "name": "hit"},
                                       {"time": 0.4, "name": "hit"},)"
                                 : "";
    // The same events serve both effect animations, so blows on one target and on several run to
    // the same timing.
    const std::string effect =
        R"("duration": 0.6, "events": [{"time": 0.05, "name": "se", "int": 1},)" + hit +
        R"({"time": 0.2, "name": "damage_poze"}, {"time": 0.5, "name": "damage_move"}]})";
    // The raw text is cut open twice to insert the shared effect body. The first attack motion
    // carries two "attack" events and the second only one, so both forms are covered.
    return R"({"parts": [{"name": "root"}, {"name": "body", "parent": "root", "width": 120, "height": 200,
                          "color": "#3080E0FF"}],
  "animations": [
    {"name": "1_wait", "duration": 1.0},
    {"name": "2_attack1", "duration": 0.5, "events": [{"time": 0.1, "name": "voice"}, {"time": 0.2, "name": "attack"},
                                                       {"time": 0.3, "name": "attack"}]},
    {"name": "3_attack2", "duration": 0.5, "events": [{"time": 0.2, "name": "attack"}]},
    {"name": "4_sp", "duration": 0.5},
    {"name": "5_damage", "duration": 0.3, "events": [{"time": 0.1, "name": "damege_motion"}]},
    {"name": "6_down", "duration": 0.3},
    {"name": "effect", )" +
           effect + R"(,
    {"name": "effect_all", )" +
           effect + R"(]})";
}

// Writes a small package in memory and loads the template back out of it, so the figures pass
// through the package loader just as packed content does.
inline std::shared_ptr<Platform::Assets::TemplateReference> FightTemplate(bool hits = true) {
    Platform::Assets::PackageWriter writer;
    // The template refers to its skeleton by asset name, so "figure.skeleton" must match the name
    // of the entry added next.
    writer.Add("figure", Platform::Assets::AssetKind::Template,
               Platform::Assets::AsBytes("PackagedSkeletonGraphic\nskeleton figure.skeleton\n"));
    writer.Add("figure.skeleton", Platform::Assets::AssetKind::Text,
               Platform::Assets::AsBytes(FightSkeleton(hits)), {}, true);
    // The package is read back from the bytes of the writer, and the asset is requested by the
    // name it was added under.
    auto package = Platform::Assets::LoadedPackage::FromBytes("fight_figure", writer.Build());
    return package->LoadAsset("figure", typeid(Platform::Assets::TemplateReference))
        .As<Platform::Assets::TemplateReference>();
}

// What a fight shows before and around its actions: the versus lines, the skills of the player's
// cut-ins, each fighter's starting buff and the player's yell lines.
struct Presentation {
    Infrastructure::Data::Fight::PerformSerif serif{"", "", "", "", "", "", "perform_bg"};
    // Used for player fighters only, as part of their cut-in data.
    Infrastructure::Data::List<FighterResourceData::SkillData> skills;
    // Keyed by position, 0 to 5, so players and enemies share one map. A position without an entry
    // starts with no buff.
    std::map<std::int32_t, std::shared_ptr<const Infrastructure::Data::Fight::BuffData>> buffs;
    Infrastructure::Data::List<FighterResourceData::YellData> yells;
    // Normal, yell-max, low-HP and skill faces.
    std::array<std::string, 4> faces{"face", "", "", ""};
};

// Builds the resources of one fighter. The defaulted presentation leaves the optional lines,
// skills and yells empty, so a test fills in only what it looks at.
inline std::shared_ptr<const FighterResourceData> Fighter(bool player, const Presentation& shown = {}) {
    using Record = FighterResourceData;
    // Both normal attacks share one effect. The tests use only the first of them.
    Infrastructure::Data::List<Record::NormalAttackData> attacks{
        std::make_shared<const Record::NormalAttackData>("effect_normal", "effect", "", S::Normal1),
        std::make_shared<const Record::NormalAttackData>("effect_normal", "effect", "", S::Normal2)};
    // Only Skill1 is entered. The test about missing content depends on Skill2 having no entry
    // here.
    Infrastructure::Data::List<Record::SpAttackData> skills{std::make_shared<const Record::SpAttackData>(
        "effect_skill", "sp_name", "", "", "sp_cutin", S::Skill1)};
    auto ssp = std::make_shared<const Record::SspAttackData>("effect_ssp", "必殺", "", "", "ssp_cutin",
                                                             "effect_bg", "ssp1", S::SpecialSkill1);
    auto face = std::make_shared<const Record::FaceData>(shown.faces[0], shown.faces[1], shown.faces[2],
                                                         shown.faces[3]);
    auto voice = std::make_shared<const Record::DamageVoiceData>("", "");
    // An enemy is built without cut-in and yell data and returns early; the rest of the function
    // applies to players.
    if (!player)
        return std::make_shared<const Record>("figure", "perform", face, voice, attacks, skills, ssp);
    auto cutIn = std::make_shared<const Record::SkillCutInData>("card", "称号", "名前", shown.skills);
    return std::make_shared<const Record>("figure", "perform", face, voice, cutIn, attacks, skills, ssp,
                                          shown.yells);
}

// Six fighters with the starting HP given, in position order; the leader's gauge starts at power.
inline std::shared_ptr<const Infrastructure::Data::Fight::FightData> SixFighters(
    std::vector<std::int32_t> hp, std::int32_t power = 0, const Presentation& shown = {}) {
    using namespace Infrastructure::Data;
    Fight::FightData::PlayerFighterMap players;
    Fight::FightData::EnemyFighterMap enemies;
    Fight::FightResources::FighterResourceMap resources;
    // Positions 0 to 2 are the player's and 3 to 5 the enemy's. The loop reads hp[0] to hp[5]
    // without a check, so hp needs at least six entries.
    for (std::int32_t i = 0; i < 6; ++i) {
        const P position = Domain::Fight::Position::CreateBy(i);
        // The end iterator must not be read, so a position without a buff becomes a null pointer
        // before the fighter is made.
        const auto buff = shown.buffs.find(i);
        std::shared_ptr<const Fight::BuffData> fighterBuff =
            buff != shown.buffs.end() ? buff->second : nullptr;
        if (i < 3)
            players.Add(position, Fight::PlayerFighter(
                                      Card::CardData::Attribute::Strike, Card::CardData::Rarity::SR,
                                      hp[static_cast<std::size_t>(i)], fighterBuff, i == 0 ? power : 0));
        else
            enemies.Add(position, Fight::EnemyFighter(hp[static_cast<std::size_t>(i)], fighterBuff));
        resources.Add(position, Fighter(i < 3, shown));
    }
    auto seMap = std::make_shared<Fight::FightResources::SeMap>();
    // The key 1 is the number carried by the "se" event of the test skeleton.
    seMap->Add(1, "se_11_punch");
    auto fightResources = std::make_shared<const Fight::FightResources>(
        std::move(resources), seMap, Card::CardData::Attribute::Strike, "bg", "bgm", shown.serif);
    return std::make_shared<const Fight::FightData>(std::move(players), std::move(enemies), fightResources);
}

// Builds one attack result the way the tests like to write it. The fighter id is 100 plus the
// position's value, which keeps the six ids distinct and easy to recognise.
inline AttackResult Hit(P attacker, S skill, std::vector<DamageInfo> damages, bool isLast = false,
                        std::int32_t sp = 10) {
    // The size is read before damages is moved into the result; afterwards the vector could no
    // longer be relied on. One target gets the "effect" animation, any other number "effect_all".
    const bool single = damages.size() == 1;
    AttackResult result(
        Attacker(Domain::Fighter::FighterId(100 + Domain::Fight::Position::Value(attacker)), attacker, sp),
        skill, std::move(damages), single, isLast);
    // As the fight facade places them.
    result.SetAttackEffectData(Domain::Fight::Positioning::Character, single ? "effect" : "effect_all", 1.0f);
    return result;
}

// The worked fight the domain's simulation tests pin: the player's side wins in ten actions.
inline std::vector<AttackResult> WorkedFight() {
    // For the starting HP of WORKED_HP each player fighter loses 50, leaving 1950, 50 and 50. The
    // enemy leader falls to the 1320 of the sixth action. The second enemy goes 900 - 880 = 20,
    // then 12, then 0. The third takes 8, 12, 1320, 8 and 12, which leaves 640, and falls to the
    // final 1760. The leader's gauge fits a start of 95: plus 5 makes the 100 that the special
    // skill takes.
    return {
        Hit(P::PlayerLeader, S::Normal1, {{P::EnemySecond, 880, false}}, false, 5),
        Hit(P::EnemyLeader, S::Normal1, {{P::PlayerSecond, 50, false}}, false, 25),
        Hit(P::PlayerSecond, S::Normal1,
            {{P::EnemyLeader, 8, false}, {P::EnemySecond, 8, false}, {P::EnemyThird, 8, false}}),
        Hit(P::PlayerThird, S::Normal1,
            {{P::EnemyLeader, 12, false}, {P::EnemySecond, 12, true}, {P::EnemyThird, 12, false}}),
        Hit(P::EnemyThird, S::Normal1, {{P::PlayerThird, 50, false}}, false, 25),
        Hit(P::PlayerLeader, S::SpecialSkill1, {{P::EnemyLeader, 1320, true}, {P::EnemyThird, 1320, false}},
            false, -100),
        Hit(P::PlayerSecond, S::Normal1, {{P::EnemyThird, 8, false}}),
        Hit(P::PlayerThird, S::Normal1, {{P::EnemyThird, 12, false}}),
        Hit(P::EnemyThird, S::Normal1, {{P::PlayerLeader, 50, false}}, false, 25),
        Hit(P::PlayerLeader, S::Skill1, {{P::EnemyThird, 1760, true}}, true, 20),
    };
}
// Starting HP for the worked fight in position order. The second enemy's 900 is exactly 880 + 8 +
// 12, so changing it would make the knock-out marks above wrong.
inline const std::vector<std::int32_t> WORKED_HP{2000, 100, 100, 500, 900, 2000};

// The playback scene from the real layouts over fake facades; every asset answers, the figure and
// effect templates with the test skeleton.
class FightPlaybackWorld {
public:
    // Sets up the answers that hold for the whole test. With hits false the effect templates lack
    // their hit events, so the shown HP stays as it began.
    explicit FightPlaybackWorld(bool hits = true)
        : world("FightPlaybackBoot", [](VRDA::Testing::Shell::ShellWorld& shell) {
              // The scenes a fight can lead to have to be known to the shell, or the change of
              // scene at the end would have nowhere to go.
              for (const char* code : {"BAT001", "BAT003", "EVE002"})
                  shell.AddScene(code);
          }) {
        world.Host().Step(3);
        auto& asset = facades.Asset();
        // One template answers every request, so the name asked for makes no difference. A test
        // that needs something else sets its own answer after this.
        asset.OnGetPrefab.AnswerAlways(
            Response<std::shared_ptr<Platform::Assets::TemplateReference>>::Success(FightTemplate(hits)));
        asset.OnGetSprite.AnswerAlways(Response<std::shared_ptr<Platform::Assets::Sprite>>::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8))));
        // A clip with no samples and a length of 0.1 seconds: it loads and ends like any other
        // sound without being heard.
        asset.OnGetAudioClip.AnswerAlways(Response<std::shared_ptr<Platform::Assets::AudioClip>>::Success(
            std::make_shared<Platform::Assets::AudioClip>("clip", std::vector<std::uint8_t>{}, 0.1)));
        facades.Fight().OnLoad.AnswerAlways(Response<bool>::Success(false));
        // The speed button saves its new state through this call, so it needs an answer when it is
        // tapped.
        facades.Fight().OnSave.AnswerAlways(Response<bool>::Success(true));
    }

    // Fills the fight cache as the fight list does after the server's start, and opens the screen.
    void Enter(std::vector<AttackResult> results,
               std::shared_ptr<const Infrastructure::Data::Fight::FightData> data, bool trespassing = false) {
        // The cache has to be filled before the change of scene, because the opening screen takes
        // its fight from there. The same holds for the simulation's answer below.
        world.Root().App()->FightCache().SaveFightData(trespassing, std::move(data));
        // A trespassing attempt is simulated by the event facade, which holds its registration.
        auto answer = Response<std::vector<AttackResult>>::Success(std::move(results));
        if (trespassing)
            facades.Event().OnCreateTrespassingFightAttackResults.AnswerAlways(std::move(answer));
        else
            facades.Fight().OnCreateAllAttackResults.AnswerAlways(std::move(answer));
        // The task is stored instead of awaited, since it is the frames run next that carry it
        // forward.
        entry = world.Root().ChangeScene("BAT002");
        // Stops once the screen exists and its start step has begun. A screen that does not get
        // this far within 300 frames raises a timeout, which is not caught here, unlike in Until.
        world.Host().RunUntil([&] { return Screen() != nullptr && Screen()->StartStep().IsValid(); }, 300);
    }

    // The cached sound of id becomes a tone that sounds for seconds (of the clock, not of frames),
    // so that its one-shots can be told apart from the silent clips of every other sound.
    void SoundFor(const std::string& id, bool voice = false, double seconds = 30) {
        // A sound that is already cached would not be requested again, so it is dropped first and
        // the new answer is set before the load asks for it.
        world.Root().Asset()->Unload(id);
        facades.Asset().OnGetAudioClip.Answer(Response<std::shared_ptr<Platform::Assets::AudioClip>>::Success(
            std::make_shared<Platform::Assets::AudioClip>(id, Project::Testing::Tone(seconds), seconds)));
        // Runs the load to its end here, which uses up the tone on this sound and leaves the
        // silent clip for later requests.
        world.Finish(voice ? world.Root().Asset()->LoadVoice(id) : world.Root().Asset()->LoadSe(id));
    }

    // Looks the screen up on each call, and gives null once the scene has been left. The accessors
    // below follow the pointer without a check, so they may be used only while the screen is open.
    static SceneManager* Screen() { return Platform::Engine::GameObject::FindObjectOfType<SceneManager>(); }
    UI::BattleStage& Stage() const { return *Screen()->GetSceneParts().battleStage; }
    Battle::BattleManager& Manager() const { return *Screen()->GetSceneParts().battleManager; }
    UI::UIManager& Ui() const { return *Screen()->GetSceneParts().uiManager; }
    UI::MiniCharacter& At(P position) const { return *Stage().GetCharacterByPosition(position); }

    // Runs frames until predicate holds; false when it still did not after maxFrames.
    bool Until(const std::function<bool()>& predicate, int maxFrames = 6000) {
        // Turns the timeout into a false result, so that a test can assert on it and add its own
        // message. Other exceptions pass through.
        try {
            world.Host().RunUntil(predicate, maxFrames);
            return true;
        } catch (const Platform::TimeoutException&) {
            return false;
        }
    }
    // Until the replay has reported (or the screen has gone).
    bool UntilReported(int maxFrames = 6000) {
        // The null test must come first: when the screen has already gone there is no outcome left
        // to read, and the report is taken as done.
        return Until([&] { return Screen() == nullptr || Screen()->Outcome().has_value(); }, maxFrames);
    }
    bool UntilScene(const std::string& code, int maxFrames = 6000) {
        return Until([&] { return world.Root().CurrentSceneName() == code; }, maxFrames);
    }

    // The order of these members matters. The facades are a reference into world, so world has to
    // be built before them, and since members are destroyed in reverse, it also outlives the links
    // and the task.
    VRDA::Testing::Shell::ShellWorld world;
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    // Filled from the start through std::in_place; being optional, the links can also be let go
    // before the world ends.
    std::optional<Tests::Support::UI::FakeApiLinks> links{std::in_place};
    Platform::Task<bool> entry;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::Testing
