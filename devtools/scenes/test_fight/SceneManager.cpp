/*
 * Simulates one fight from three JSON fixture files and writes it to a log panel. A press of the
 * run button starts GetAttackResults, which reads and parses the files, has BuildFight turn the
 * records into domain fighters, teams and a fight, logs the line-up, and then runs the
 * attack-result use case against a small repository that plays the fight. m_running spans the
 * whole run so that a second press cannot start another. Reading reports failure by an empty
 * optional, building by an exception; both end the run with a log line and leave the button
 * usable.
 */
#include "devtools/scenes/test_fight/SceneManager.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "devtools/scenes/DeveloperScenes.h"
#include "devtools/scenes/test_fight/ui/LogUIPanel.h"
#include "domain/ResourceCode.h"
#include "domain/algorithm/ramdom/Weighted.h"
#include "domain/card/Attribute.h"
#include "domain/card/CardId.h"
#include "domain/card/SpSkillId.h"
#include "domain/card/SpSkillPower.h"
#include "domain/card/SpSkillScope.h"
#include "domain/fight/DayOfTheWeek.h"
#include "domain/fight/Difficulty.h"
#include "domain/fight/EnemyCharacterType.h"
#include "domain/fight/EnemyFighterFactory.h"
#include "domain/fight/EnemyTeamFactory.h"
#include "domain/fight/FightFactory.h"
#include "domain/fight/FightHashKey.h"
#include "domain/fight/FightId.h"
#include "domain/fight/IRepository.h"
#include "domain/fight/PlayerFighterFactory.h"
#include "domain/fight/PlayerTeamFactory.h"
#include "domain/fight/Results.h"
#include "domain/fight/SkillNumber.h"
#include "domain/fight/Type.h"
#include "domain/fight/fighter/Power.h"
#include "domain/fight/fighter/Yell.h"
#include "domain/fight/stage/StageFactory.h"
#include "domain/fight/stage/StageId.h"
#include "domain/fight/statuseffect/AttackRate.h"
#include "domain/fight/statuseffect/Buff.h"
#include "domain/fight/statuseffect/DefenseRate.h"
#include "domain/fighter/Agility.h"
#include "domain/fighter/Attack.h"
#include "domain/fighter/FighterId.h"
#include "domain/fighter/HP.h"
#include "domain/fighter/Name.h"
#include "domain/fighter/NormalAttack.h"
#include "domain/fighter/Rank.h"
#include "domain/fighter/Ratio.h"
#include "domain/fighter/Skill.h"
#include "domain/fighter/SkillBody.h"
#include "domain/fighter/SkillEffectArea.h"
#include "domain/fighter/SkillName.h"
#include "domain/mycard/ImageDisplayState.h"
#include "domain/playablefighter/Exp.h"
#include "domain/playablefighter/Friendship.h"
#include "domain/player/Exp.h"
#include "domain/player/FP.h"
#include "domain/system/Protocol.h"
#include "domain/system/Result.h"
#include "domain/system/ResultExt.h"
#include "domain/team/TeamNumber.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/engine/FrameWaits.h"
#include "platform/json/Reader.h"
#include "ui/shell/project/SceneRoot.h"
#include "usecase/fight/FightAttackResultUseCase.h"

namespace VRDA::UI::Scene::Test_Fight {

namespace {

namespace Fight = Domain::Fight;
namespace Fighter = Domain::Fighter;
using Fight::Position;
using Fight::SkillNumber;
using Platform::Json::Value;
using UseCase::Fight::FightAttackResultUseCase;
using UseCase::Fight::FightAttackResultUseCaseOutput;

// One fixed code for the buffs, the stage and the fight; the players' own codes come from the
// fixture.
constexpr const char* RESOURCE_CODE = "resourceCode";
constexpr const char* HASH_KEY = "HashKey";

// --- reading the fixtures ---

template <class Member>
void ForEachMember(Value value, Member&& member) {
    // name and field are filled anew in every round, so the callback has to read the value before
    // it returns and must not keep a reference to it. Keys the callback does not know are simply
    // left unread.
    Platform::Json::ObjectReader object = value.ReadObject();
    std::string_view name;
    Value field;
    while (object.Next(name, field)) {
        member(name, field);
    }
}

// An explicit null counts as 0, so a fixture may write null for a number it does not care about.
std::int32_t Number(Value& value) {
    return value.TryReadNull() ? 0 : value.ReadInt32();
}

std::optional<std::string> Text(Value& value) {
    return value.ReadNullableString();
}

// Null and an empty object differ: "buff": null gives no record, which Required later rejects,
// while "buff": {} gives a record whose members keep their initial values and passes.
template <class Record, class Fill>
std::optional<Record> ReadRecord(Value& value, Fill&& fill) {
    if (value.TryReadNull()) {
        return std::nullopt;
    }
    Record record;
    ForEachMember(value,
                  [&record, &fill](std::string_view name, Value& field) { fill(record, name, field); });
    return record;
}

std::optional<SceneManager::NormalData> ReadNormal(Value& value) {
    return ReadRecord<SceneManager::NormalData>(value, [](auto& record, std::string_view name, Value& field) {
        if (name == "ratio") {
            record.ratio = Number(field);
        } else if (name == "supply_sp") {
            record.supply_sp = Number(field);
        }
    });
}

std::optional<SceneManager::SkillData> ReadSkill(Value& value) {
    return ReadRecord<SceneManager::SkillData>(value, [](auto& record, std::string_view name, Value& field) {
        if (name == "name") {
            record.name = Text(field);
        } else if (name == "body") {
            record.body = Text(field);
        } else if (name == "ratio") {
            record.ratio = Number(field);
        } else if (name == "supply_sp") {
            record.supply_sp = Number(field);
        }
    });
}

// One member of a fighter entry; answers whether name was one of the shared keys.
bool ReadBaseMember(SceneManager::BaseFighterData& record, std::string_view name, Value& field) {
    // Pairs a JSON key with the member it fills, so that all plain numbers share one loop; a new
    // number needs one more row and no new branch.
    struct IntKey {
        std::string_view name;
        std::int32_t SceneManager::BaseFighterData::*member;
    };
    static constexpr IntKey INT_KEYS[] = {
        {"id", &SceneManager::BaseFighterData::id},
        {"rank", &SceneManager::BaseFighterData::rank},
        {"rank_max", &SceneManager::BaseFighterData::rank_max},
        {"hp", &SceneManager::BaseFighterData::hp},
        {"hp_max", &SceneManager::BaseFighterData::hp_max},
        {"attack", &SceneManager::BaseFighterData::attack},
        {"agility", &SceneManager::BaseFighterData::agility},
        {"attack_rate", &SceneManager::BaseFighterData::attack_rate},
        {"defense_rate", &SceneManager::BaseFighterData::defense_rate},
        {"power", &SceneManager::BaseFighterData::power},
        {"weighted_normal_1", &SceneManager::BaseFighterData::weighted_normal_1},
        {"weighted_normal_2", &SceneManager::BaseFighterData::weighted_normal_2},
        {"weighted_skill_1", &SceneManager::BaseFighterData::weighted_skill_1},
        {"weighted_skill_2", &SceneManager::BaseFighterData::weighted_skill_2},
    };
    for (const IntKey& key : INT_KEYS) {
        if (name == key.name) {
            // Writes through the member pointer: for "hp" this is record.hp = Number(field).
            record.*key.member = Number(field);
            return true;
        }
    }
    if (name == "name") {
        record.name = Text(field);
    } else if (name == "full_name") {
        record.full_name = Text(field);
    } else if (name == "resource_code") {
        record.resource_code = Text(field);
    } else if (name == "normal_1") {
        record.normal_1 = ReadNormal(field);
    } else if (name == "normal_2") {
        record.normal_2 = ReadNormal(field);
    } else if (name == "skill_1") {
        record.skill_1 = ReadSkill(field);
    } else if (name == "skill_2") {
        record.skill_2 = ReadSkill(field);
    } else if (name == "special_skill") {
        record.special_skill = ReadRecord<SceneManager::SpecialSkillData>(
            field, [](auto& special, std::string_view key, Value& value) {
                if (key == "scope") {
                    special.scope = Number(value);
                } else if (key == "power") {
                    special.power = Number(value);
                }
            });
    } else if (name == "buff") {
        record.buff =
            ReadRecord<SceneManager::BuffData>(field, [](auto& buff, std::string_view key, Value& value) {
                if (key == "attack_rate") {
                    buff.attack_rate = Number(value);
                } else if (key == "defense_rate") {
                    buff.defense_rate = Number(value);
                } else if (key == "agility_rate") {
                    buff.agility_rate = Number(value);
                } else if (key == "hp_rate") {
                    buff.hp_rate = Number(value);
                }
            });
    } else {
        // Tells ParsePlayerFighters that the key may be one of its own; the enemy parser ignores
        // the answer.
        return false;
    }
    return true;
}

// Reads a JSON array of objects, one record each. The order of the file is kept, and BuildFight
// gives out positions by it.
template <class Record, class Fill>
std::vector<Record> ReadList(std::string_view json, Fill&& fill) {
    Platform::Json::Reader reader;
    Value root = reader.Parse(json);
    std::vector<Record> records;
    Platform::Json::ArrayReader array = root.ReadArray();
    Value element;
    while (array.Next(element)) {
        Record record;
        ForEachMember(element,
                      [&record, &fill](std::string_view name, Value& field) { fill(record, name, field); });
        records.push_back(std::move(record));
    }
    return records;
}

// The whole file as text; nothing, logged, when the folder or the file cannot be had or read.
std::optional<std::string> ReadFixture(const char* file) {
    const std::filesystem::path folder = SceneManager::FixtureFolder();
    std::error_code error;
    // With the error code, a missing or unreachable folder makes this false instead of throwing;
    // ReadFixture runs outside the try of ReadAndParse.
    if (!std::filesystem::is_directory(folder, error)) {
        Platform::Log::Error(UI::LogUIPanel::NO_FOLDER);
        return std::nullopt;
    }
    const std::filesystem::path path = folder / file;
    // Binary mode keeps the bytes as they are in the file, with no translation of line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Platform::Log::Error("the fixture " + path.string() + " could not be opened");
        return std::nullopt;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        Platform::Log::Error("the fixture " + path.string() + " could not be read");
        return std::nullopt;
    }
    return text;
}

// Joins reading and parsing into one optional. A missing file has already been logged by
// ReadFixture; what the parser throws is logged here with the file name, so callers just test for
// a value.
template <class Record, class Parse>
std::optional<Record> ReadAndParse(const char* file, Parse&& parse) {
    std::optional<std::string> text = ReadFixture(file);
    if (!text) {
        return std::nullopt;
    }
    try {
        return parse(*text);
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("the fixture ") + file + " is not a valid record: " + e.what());
        return std::nullopt;
    }
}

// --- building the fight ---

template <class T>
const T& Required(const std::optional<T>& value, const char* key, std::size_t entry) {
    // entry counts from 0, the message from 1: a second fighter without skill_1 gives "fighter
    // entry 2 has no skill_1". The reference returned points into the caller's record and lives as
    // long as that.
    if (!value) {
        throw Platform::ArgumentNullException(std::string("fighter entry ") + std::to_string(entry + 1) +
                                              " has no " + key);
    }
    return *value;
}

// The sp supply of the fixture becomes a Power, and the effect area is always Single, as the
// fixture has no key for it.
std::shared_ptr<const Fighter::NormalAttack> MakeNormal(const SceneManager::NormalData& data) {
    return std::make_shared<const Fighter::NormalAttack>(
        Fighter::Ratio(data.ratio), Fight::Fighter::Power(data.supply_sp), Fighter::SkillEffectArea::Single);
}

// A missing name or body becomes empty text, whereas a missing skill is an error: texts are
// optional in a fixture, parts are not.
std::shared_ptr<const Fighter::Skill> MakeSkill(const SceneManager::SkillData& data) {
    return std::make_shared<const Fighter::Skill>(
        Fighter::SkillName(data.name.value_or("")), Fighter::SkillBody(data.body.value_or("")),
        Fighter::Ratio(data.ratio), Fight::Fighter::Power(data.supply_sp), Fighter::SkillEffectArea::Single);
}

// The weights are passed on as they stand, each paired with its attack; nothing here makes them
// add up to a fixed sum.
std::vector<Domain::Algorithm::Ramdom::Weighted<SkillNumber::IType>> Weights(
    const SceneManager::BaseFighterData& data) {
    return {{data.weighted_normal_1, SkillNumber::Normal1},
            {data.weighted_normal_2, SkillNumber::Normal2},
            {data.weighted_skill_1, SkillNumber::Skill1},
            {data.weighted_skill_2, SkillNumber::Skill2}};
}

// The argument order is attack, defense, agility, hp. All four have been read as plain numbers, so
// a swapped pair would still compile.
Fight::StatusEffect::Buff MakeBuff(const SceneManager::BuffData& data) {
    return Fight::StatusEffect::Buff(data.attack_rate, data.defense_rate, data.agility_rate, data.hp_rate,
                                     Domain::ResourceCode(RESOURCE_CODE));
}

// The parts every fighter entry must have, checked before any is built.
struct FighterParts {
    std::shared_ptr<const Fighter::NormalAttack> normal1;
    std::shared_ptr<const Fighter::NormalAttack> normal2;
    std::shared_ptr<const Fighter::Skill> skill1;
    std::shared_ptr<const Fighter::Skill> skill2;
    SceneManager::SpecialSkillData special;
    Fight::StatusEffect::Buff buff;
};

// Braced initialisers run in the order written, so an entry lacking both normal_2 and buff is
// reported for normal_2; the rest of its gaps appear after that one is filled.
FighterParts PartsOf(const SceneManager::BaseFighterData& data, std::size_t entry) {
    return {.normal1 = MakeNormal(Required(data.normal_1, "normal_1", entry)),
            .normal2 = MakeNormal(Required(data.normal_2, "normal_2", entry)),
            .skill1 = MakeSkill(Required(data.skill_1, "skill_1", entry)),
            .skill2 = MakeSkill(Required(data.skill_2, "skill_2", entry)),
            .special = Required(data.special_skill, "special_skill", entry),
            .buff = MakeBuff(Required(data.buff, "buff", entry))};
}

std::shared_ptr<const Fight::IPlayerFighter> MakePlayer(const SceneManager::PlayerFighterData& data,
                                                        Position::IType position, std::size_t entry) {
    // Done first, so an incomplete entry throws before anything of the player is handed to the
    // factory.
    FighterParts parts = PartsOf(data, entry);
    // Image state and special skill id are fixed, as the fixture has no keys for them, and the
    // scope is cast without a range check, so the fixture has to hold a valid number. hp and
    // hp_max are separate, so a fighter can enter the fight already hurt: hp 300 with hp_max 1000.
    return Fight::PlayerFighterFactory::Create({
        .id = Fighter::FighterId(data.id),
        .name = Fighter::Name(data.name.value_or("")),
        .fullName = Fighter::Name(data.full_name.value_or("")),
        .cardId = Domain::Card::CardId(data.card_id),
        .cardImageDisplayStatus = Domain::MyCard::ImageDisplayState::Before,
        .rank = Fighter::Rank(data.rank),
        .hp = Fighter::HP(static_cast<float>(data.hp)),
        .attack = Fighter::Attack(data.attack),
        .agility = Fighter::Agility(data.agility),
        .attackRate = Fight::StatusEffect::AttackRate(data.attack_rate),
        .defenseRate = Fight::StatusEffect::DefenseRate(data.defense_rate),
        .normal1 = parts.normal1,
        .normal2 = parts.normal2,
        .skill1 = parts.skill1,
        .skill2 = parts.skill2,
        .resourceCode = Domain::ResourceCode(data.resource_code.value_or("")),
        .specialSkillId = Domain::Card::SpecialSkillId(1),
        .specialSkillScope = static_cast<Domain::Card::SpecialSkillScope>(parts.special.scope),
        .specialSkillPower = Domain::Card::SpecialSkillPower(parts.special.power),
        .position = position,
        .maxHP = Fighter::HP(static_cast<float>(data.hp_max)),
        .power = Fight::Fighter::Power(data.power),
        .yell = Fight::Fighter::Yell(data.yell),
        .buff = parts.buff,
        .attackRandomMap = Weights(data),
    });
}

std::shared_ptr<const Fight::IEnemyFighter> MakeEnemy(const SceneManager::BaseFighterData& data,
                                                      Position::IType position, std::size_t entry) {
    FighterParts parts = PartsOf(data, entry);
    // Used for both name fields; an enemy entry's full_name and resource_code are parsed but not
    // used.
    const std::string name = data.name.value_or("");
    // Character type and attribute are the same for every enemy, since the fixture keys include
    // neither.
    return Fight::EnemyFighterFactory::Create({
        .id = Fighter::FighterId(data.id),
        .name = Fighter::Name(name),
        .fullName = Fighter::Name(name),
        .rank = Fighter::Rank(data.rank),
        .hp = Fighter::HP(static_cast<float>(data.hp)),
        .attack = Fighter::Attack(data.attack),
        .agility = Fighter::Agility(data.agility),
        .attackRate = Fight::StatusEffect::AttackRate(data.attack_rate),
        .defenseRate = Fight::StatusEffect::DefenseRate(data.defense_rate),
        .normal1 = parts.normal1,
        .normal2 = parts.normal2,
        .skill1 = parts.skill1,
        .skill2 = parts.skill2,
        .position = position,
        .maxHP = Fighter::HP(static_cast<float>(data.hp_max)),
        .power = Fight::Fighter::Power(data.power),
        .specialSkillId = Domain::Card::SpecialSkillId(1),
        .specialSkillScope = static_cast<Domain::Card::SpecialSkillScope>(parts.special.scope),
        .specialSkillPower = Domain::Card::SpecialSkillPower(parts.special.power),
        .enemyCharacterType = Fight::EnemyCharacterType::Main,
        .attribute = Domain::Card::Attribute::Brave,
        .buff = parts.buff,
        .attackRandomMap = Weights(data),
    });
}

// --- the fight repository of a run ---

// Plays the fight once on the next frame, on the main thread (the domain's random source is the
// main thread's), and answers that one play to every GetAttackResults.
Platform::Task<Domain::System::IResult<Fight::GetAttackResultsResult>> Simulate(
    std::shared_ptr<const Fight::IFight> fight) {
    // Everything after this line runs a frame later. The fight is a by-value parameter, so the
    // coroutine keeps it alive over the wait.
    co_await Platform::Engine::NextFrame();
    Domain::System::IResult<std::vector<Fight::AttackResult>> played = fight->GetAttackResults();
    co_return Domain::System::ResultExt::Map(played, [](const std::vector<Fight::AttackResult>& results) {
        Fight::GetAttackResultsResult answer;
        answer.SetAttackResults(results);
        return answer;
    });
}

// Answers an error inside a finished task instead of throwing, so a use case that calls an
// unsupported method meets it as an ordinary failed result.
template <class T>
Platform::Task<Domain::System::IResult<T>> NotPrepared() {
    return Platform::Tasks::FromResult(Domain::System::Result::Unexpected<T>(std::make_exception_ptr(
        Platform::NotSupportedException("the fight simulator's repository answers GetAttackResults only"))));
}

// Serves a single run: the task of the play is made in the constructor, and the other methods of
// the interface answer NotPrepared.
class FixtureFightRepository final : public Fight::IRepository {
public:
    explicit FixtureFightRepository(std::shared_ptr<const Fight::IFight> fight)
        : m_attackResults(Simulate(std::move(fight))) {}

    Platform::Task<Domain::System::IResult<Fight::GetAttackResultsResult>> GetAttackResults() override {
        // Hands out the same task each time, so two callers see the same attacks and not two
        // fights with different random numbers.
        return m_attackResults;
    }
    Platform::Task<Domain::System::IResult<Fight::FetchAllFightsResult>> FetchAllFights() override {
        return NotPrepared<Fight::FetchAllFightsResult>();
    }
    Platform::Task<Domain::System::IResult<Fight::StartResult>> GetFightStartData(
        Fight::FightId, Domain::Team::TeamNumber) override {
        return NotPrepared<Fight::StartResult>();
    }
    Platform::Task<Domain::System::IResult<Fight::FinishResult>> Finish(
        bool, std::vector<Position::IType>) override {
        return NotPrepared<Fight::FinishResult>();
    }
    Platform::Task<Domain::System::IResult<Fight::GetSupportCardUIdsResult>> GetSupportCardUIds(
        Domain::Team::TeamNumber) override {
        return NotPrepared<Fight::GetSupportCardUIdsResult>();
    }
    Platform::Task<Domain::System::IResult<Fight::GetSupportUpRatiosResult>> GetSupportUpRatios(
        std::vector<std::shared_ptr<const Domain::MyCard::ICard>>) override {
        return NotPrepared<Fight::GetSupportUpRatiosResult>();
    }
    Platform::Task<Domain::System::IResult<std::vector<Fighter::FighterId>>> GetFightingFighters() override {
        return NotPrepared<std::vector<Fighter::FighterId>>();
    }
    Platform::Task<Domain::System::IResult<bool>> SetFightSpeed(bool) override { return NotPrepared<bool>(); }
    Platform::Task<Domain::System::IResult<bool>> GetFightSpeed() override { return NotPrepared<bool>(); }

private:
    Platform::Task<Domain::System::IResult<Fight::GetAttackResultsResult>> m_attackResults;
};

// What the steps of one run share.
struct RunState {
    // Declared before the use case, which is built on it: members are destroyed in reverse order,
    // so the use case goes first and does not outlive its repository.
    std::unique_ptr<FixtureFightRepository> repository;
    std::unique_ptr<FightAttackResultUseCase> useCase;
};

// Keeps the run's repository and use case until the use case has ended, also when the scene goes
// first.
Platform::Task<void> KeepUntilEnded(
    std::shared_ptr<RunState> state,
    Platform::Task<Domain::System::IResult<FightAttackResultUseCaseOutput>> execute) {
    // state and execute are by-value parameters and live in this coroutine's frame, so they hold
    // even when the routine that started it has been dropped.
    co_await execute;
    // Gives up this share as soon as the use case has ended; the objects go when GetAttackResults
    // has let go of its own too.
    state.reset();
}

}  // namespace

// Gives the path as set, without checking that it exists; OnOpen shows it on the panel and
// ReadFixture tests it.
std::filesystem::path SceneManager::FixtureFolder() {
    return std::filesystem::path(
        Platform::Settings::Instance().Get(DevTools::Scenes::DeveloperScenes::FIGHT_FIXTURE_FOLDER));
}

SceneManager::FightData SceneManager::ParseFightData(std::string_view json) {
    Platform::Json::Reader reader;
    FightData record;
    // The root has to be one object, unlike the two fighter files, whose root is an array. Keys
    // missing from the file leave the members of FightData at their initial values.
    ForEachMember(reader.Parse(json), [&record](std::string_view name, Value& field) {
        struct IntKey {
            std::string_view name;
            std::int32_t FightData::*member;
        };
        static constexpr IntKey INT_KEYS[] = {
            {"fight_id", &FightData::fight_id},
            {"fight_type", &FightData::fight_type},
            {"consumed_fp", &FightData::consumed_fp},
            {"difficulty", &FightData::difficulty},
            {"recommended_rank", &FightData::recommended_rank},
            {"player_acquired_exp", &FightData::player_acquired_exp},
            {"fighter_acquired_exp", &FightData::fighter_acquired_exp},
            {"fighter_acquired_friendship", &FightData::fighter_acquired_friendship},
            {"week", &FightData::week},
        };
        for (const IntKey& key : INT_KEYS) {
            if (name == key.name) {
                record.*key.member = Number(field);
                // Ends the handling of this one member; the loop in ForEachMember goes on with the
                // next.
                return;
            }
        }
        if (name == "stage_data") {
            record.stage_data =
                ReadRecord<StageData>(field, [](StageData& stage, std::string_view key, Value& value) {
                    if (key == "stage_id") {
                        stage.stage_id = Number(value);
                    } else if (key == "attribute") {
                        stage.attribute = Number(value);
                    }
                });
        }
    });
    return record;
}

std::vector<SceneManager::PlayerFighterData> SceneManager::ParsePlayerFighters(std::string_view json) {
    return ReadList<PlayerFighterData>(json,
                                       [](PlayerFighterData& record, std::string_view name, Value& field) {
                                           // The shared keys are tried first; just what they leave
                                           // over is compared with the two keys that players alone
                                           // have.
                                           if (ReadBaseMember(record, name, field)) {
                                               return;
                                           }
                                           if (name == "card_id") {
                                               record.card_id = Number(field);
                                           } else if (name == "yell") {
                                               record.yell = Number(field);
                                           }
                                       });
}

std::vector<SceneManager::BaseFighterData> SceneManager::ParseEnemyFighters(std::string_view json) {
    return ReadList<BaseFighterData>(json, [](BaseFighterData& record, std::string_view name, Value& field) {
        // The answer is dropped, so card_id or yell in an enemy entry is ignored without an error.
        ReadBaseMember(record, name, field);
    });
}

std::optional<SceneManager::FightData> SceneManager::GetFightDataList() {
    return ReadAndParse<FightData>(FIGHT_DATA_FILE, &ParseFightData);
}

std::optional<std::vector<SceneManager::PlayerFighterData>> SceneManager::GetPlayerFightersDataList() {
    return ReadAndParse<std::vector<PlayerFighterData>>(PLAYER_FIGHTERS_FILE, &ParsePlayerFighters);
}

std::optional<std::vector<SceneManager::BaseFighterData>> SceneManager::GetEnemyFightersDataList() {
    return ReadAndParse<std::vector<BaseFighterData>>(ENEMY_FIGHTERS_FILE, &ParseEnemyFighters);
}

// Builds the fighters, then the list for the log, then the fight. Positions 0 to 2 are the players
// and 3 to 5 the enemies, in file order. It reports trouble by throwing, which GetAttackResults
// catches.
SceneManager::BuiltFight SceneManager::BuildFight(const FightData& fightData,
                                                  const std::vector<PlayerFighterData>& players,
                                                  const std::vector<BaseFighterData>& enemies) {
    // Tested before any indexing, as the loops below read entries 0 to 2 of both vectors without a
    // check.
    if (players.size() < 3 || enemies.size() < 3) {
        throw Platform::ArgumentException(
            "a fight needs three player and three enemy fighters; the fixtures give " +
            std::to_string(players.size()) + " and " + std::to_string(enemies.size()));
    }
    // Entries after the third take no part.
    std::vector<std::shared_ptr<const Fight::IPlayerFighter>> playerFighters;
    std::vector<std::shared_ptr<const Fight::IEnemyFighter>> enemyFighters;
    for (std::size_t i = 0; i < 3; ++i) {
        playerFighters.push_back(MakePlayer(players[i], Position::CreateBy(static_cast<std::int32_t>(i)), i));
    }
    for (std::size_t i = 0; i < 3; ++i) {
        // The position is shifted by 3 but the entry number is not: enemies[0] stands at position
        // 3 and is called entry 1 in an error message.
        enemyFighters.push_back(
            MakeEnemy(enemies[i], Position::CreateBy(static_cast<std::int32_t>(i + 3)), i));
    }

    BuiltFight built;
    for (std::size_t i = 0; i < 3; ++i) {
        // Refers to the same shared objects that are handed to the teams below, so the log and the
        // fight speak of the same fighters.
        built.fighters.emplace_back(Position::CreateBy(static_cast<std::int32_t>(i)), playerFighters[i]);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        built.fighters.emplace_back(Position::CreateBy(static_cast<std::int32_t>(i + 3)), enemyFighters[i]);
    }
    // The stage of the fixtures is read and left: the simulator always fights on one stage.
    auto stage = Fight::Stage::StageFactory::Create(Fight::Stage::StageId(1), Domain::Card::Attribute::Brave,
                                                    Domain::ResourceCode(RESOURCE_CODE));
    // Type and day are plain casts with no range check, while the difficulty goes through
    // CreateBy. The key, the stage, the team number and the resource code are fixed, and there are
    // no drops; the fixture decides the fight id, the cost, the rewards and the fighters.
    built.fight = Fight::FightFactory::CreateNew({
        .id = Fight::FightId(fightData.fight_id),
        .key = Fight::FightHashKey(HASH_KEY),
        .type = static_cast<Fight::Type>(fightData.fight_type),
        .stage = std::move(stage),
        .consumedFp = Domain::Player::FP(fightData.consumed_fp),
        .difficultly = Fight::Difficulty::CreateBy(fightData.difficulty),
        .playerTeam = Fight::PlayerTeamFactory::Create(Domain::Team::TeamNumber(1), playerFighters[0],
                                                       playerFighters[1], playerFighters[2]),
        .enemyTeam = Fight::EnemyTeamFactory::Create(enemyFighters[0], enemyFighters[1], enemyFighters[2]),
        .recommendRank = Fighter::Rank(fightData.recommended_rank),
        .playerAcquiredExp = Domain::Player::Exp(fightData.player_acquired_exp),
        .fighterAcquiredExp = Domain::PlayableFighter::Exp(fightData.fighter_acquired_exp),
        .fighterAcquiredFriendship =
            Domain::PlayableFighter::Friendship(fightData.fighter_acquired_friendship),
        .dayType = static_cast<Fight::DayOfTheWeek>(fightData.week),
        .dropItems = {},
        .resourceCode = Domain::ResourceCode(RESOURCE_CODE),
    });
    return built;
}

Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    if (m_logUIPanel != nullptr) {
        // The handler keeps this, so the panel must not call it once the scene is gone. It is
        // appended to the list, and a second OnOpen would add a second one.
        m_logUIPanel->OnClickRunButtonEvent().push_back([this] { return OnClickRun(); });
        m_logUIPanel->SetFixtureFolder(FixtureFolder().string());
    }
    co_return true;
}

Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    if (root != nullptr) {
        // The loading animation is switched off before the transition, and the panel waits until
        // the transition has ended.
        root->SetActiveLoadingAnime(false);
        Platform::Task<void> open = root->OpenTransition();
        co_await open;
    }
    if (m_logUIPanel != nullptr) {
        Platform::Task<void> show = m_logUIPanel->Show();
        co_await show;
    }
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    if (Project::SceneRoot* root = Project::SceneRoot::I()) {
        Platform::Task<void> close = root->CloseTransition();
        co_await close;
    }
}

Platform::Task<void> SceneManager::OnClickRun() {
    // A press during a run is logged and dropped, not queued.
    if (m_running) {
        Platform::Log::Info("a fight is being simulated: the run button waits until it has ended");
    } else if (m_logUIPanel != nullptr) {
        // The run goes on as a coroutine of the scene; the click's task is finished at once and
        // does not wait for it. The null test here is what lets the run use m_logUIPanel without
        // testing it again.
        StartCoroutine(GetAttackResults());
    }
    return Platform::Tasks::CompletedTask();
}

void SceneManager::ShowAttackResults(const Domain::System::IResult<FightAttackResultUseCaseOutput>& result) {
    try {
        m_logUIPanel->CreateAttackResultLog(Domain::System::ResultExt::Map(
            result, [](const FightAttackResultUseCaseOutput& output) { return output.AttackResults(); }));
        Platform::Log::Info("the fight of the fixtures has been simulated");
    } catch (const std::exception& e) {
        // An action of a fighter the log does not know: the run still ends, so the next press runs.
        Platform::Log::Error(std::string("the fight's log could not be written: ") + e.what());
    }
}

Platform::Engine::Routine SceneManager::GetAttackResults() {
    // Every way out has to set this back to false, or the run button would stay blocked for the
    // life of the scene.
    m_running = true;
    // All three are read, so that the log names every file that cannot be had.
    std::optional<FightData> fightData = GetFightDataList();
    std::optional<std::vector<PlayerFighterData>> players = GetPlayerFightersDataList();
    std::optional<std::vector<BaseFighterData>> enemies = GetEnemyFightersDataList();
    // By now each missing file has its own log line, so nothing more is said here.
    if (!fightData || !players || !enemies) {
        m_running = false;
        co_return;
    }
    std::optional<BuiltFight> built;
    // BuildFight throws for too few fighters and for missing parts; caught here, it ends this run
    // and not the scene.
    try {
        built = BuildFight(*fightData, *players, *enemies);
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("the fight of the fixtures could not be built: ") + e.what());
        m_running = false;
        co_return;
    }

    UI::LogUIPanel::FighterMap fighterMap;
    for (const auto& [position, fighter] : built->fighters) {
        fighterMap.Add(position, fighter);
    }
    // Written before the repository exists, so the line-up is in the log ahead of the first
    // attack.
    m_logUIPanel->CreateInitLog(fighterMap, *built->fight);

    auto state = std::make_shared<RunState>();
    // The order matters: the repository is created first, as the use case is constructed with it.
    // Both sit in the shared state, not directly in this routine's frame, because the use case may
    // still be running when the routine is dropped.
    state->repository = std::make_unique<FixtureFightRepository>(built->fight);
    state->useCase = std::make_unique<FightAttackResultUseCase>(*state->repository);
    Platform::Task<Domain::System::IResult<FightAttackResultUseCaseOutput>> execute =
        state->useCase->Execute(Domain::System::Protocol::Void());
    // From here on the state has two owners, this routine and the keeper; if the scene ends during
    // the wait, the keeper's share remains.
    Platform::Task<void> keep = KeepUntilEnded(state, execute);
    // The predicate holds no share of the task: g++ 12 may destroy a temporary of a co_yield twice.
    const Platform::Task<Domain::System::IResult<FightAttackResultUseCaseOutput>>* pending = &execute;
    // pending points at a local of this routine, so the predicate may be asked only while the
    // routine exists.
    Platform::Engine::YieldInstruction waitForUseCase =
        Platform::Engine::Wait::Until([pending] { return pending->IsCompleted(); });
    co_yield waitForUseCase;

    ShowAttackResults(execute.Result());
    // Set last, so that the log is complete before another run can start; ShowAttackResults
    // catches exceptions so that this line is reached.
    m_running = false;
}

}  // namespace VRDA::UI::Scene::Test_Fight
