#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/fight/IFight.h"
#include "domain/system/IResult.h"
#include "platform/engine/OwnedTask.h"
#include "platform/engine/Routine.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UseCase::Fight {
class FightAttackResultUseCaseOutput;
}

namespace VRDA::UI::Scene::Test_Fight {

namespace UI {
class LogUIPanel;
}

// The developer fight simulator: one fight and two teams of three read from fixture files, fought
// by the domain's simulation through the fight-attack-result use case over a repository of its
// own, and shown as a log on its panel. No server is asked; each run reads the files again.
class SceneManager final : public Scene::SceneBase {
public:
    // The fixture records, one field per key of the files; a missing number reads 0, a missing text
    // or object absent.
    struct StageData {
        std::int32_t stage_id = 0;
        std::int32_t attribute = 0;
    };
    struct NormalData {
        std::int32_t ratio = 0;
        std::int32_t supply_sp = 0;
    };
    struct SkillData {
        std::optional<std::string> name;
        std::optional<std::string> body;
        std::int32_t ratio = 0;
        std::int32_t supply_sp = 0;
    };
    struct SpecialSkillData {
        std::int32_t scope = 0;
        std::int32_t power = 0;
    };
    struct BuffData {
        std::int32_t attack_rate = 0;
        std::int32_t defense_rate = 0;
        std::int32_t agility_rate = 0;
        std::int32_t hp_rate = 0;
    };
    struct FightData {
        std::int32_t fight_id = 0;
        std::int32_t fight_type = 0;
        std::int32_t consumed_fp = 0;
        std::int32_t difficulty = 0;
        std::int32_t recommended_rank = 0;
        std::int32_t player_acquired_exp = 0;
        std::int32_t fighter_acquired_exp = 0;
        std::int32_t fighter_acquired_friendship = 0;
        std::int32_t week = 0;
        std::optional<StageData> stage_data;
    };
    struct BaseFighterData {
        std::int32_t id = 0;
        std::optional<std::string> name;
        std::optional<std::string> full_name;
        std::int32_t rank = 0;
        std::int32_t rank_max = 0;
        std::int32_t hp = 0;
        std::int32_t hp_max = 0;
        std::int32_t attack = 0;
        std::int32_t agility = 0;
        std::int32_t attack_rate = 0;
        std::int32_t defense_rate = 0;
        std::int32_t power = 0;
        std::optional<NormalData> normal_1;
        std::optional<NormalData> normal_2;
        std::optional<SkillData> skill_1;
        std::optional<SkillData> skill_2;
        std::optional<SpecialSkillData> special_skill;
        std::optional<BuffData> buff;
        std::int32_t weighted_normal_1 = 0;
        std::int32_t weighted_normal_2 = 0;
        std::int32_t weighted_skill_1 = 0;
        std::int32_t weighted_skill_2 = 0;
        std::optional<std::string> resource_code;
    };
    struct PlayerFighterData : BaseFighterData {
        std::int32_t card_id = 0;
        std::int32_t yell = 0;
    };

    static constexpr const char* FIGHT_DATA_FILE = "FightData.json";
    static constexpr const char* PLAYER_FIGHTERS_FILE = "PlayerFightersData.json";
    static constexpr const char* ENEMY_FIGHTERS_FILE = "EnemyFightersData.json";

    struct Parts {
        UI::LogUIPanel* logUIPanel = nullptr;
    };
    void SetParts(const Parts& parts) { m_logUIPanel = parts.logUIPanel; }

    // The fixture folder of the settings, against the working directory.
    static std::filesystem::path FixtureFolder();

    // Each reads its file from the fixture folder; nothing, with the reason in the developer log,
    // when the folder or the file is missing, unreadable or not a record of its kind.
    static std::optional<FightData> GetFightDataList();
    static std::optional<std::vector<PlayerFighterData>> GetPlayerFightersDataList();
    static std::optional<std::vector<BaseFighterData>> GetEnemyFightersDataList();

    // The parsers behind them; they throw what the JSON reader throws.
    static FightData ParseFightData(std::string_view json);
    static std::vector<PlayerFighterData> ParsePlayerFighters(std::string_view json);
    static std::vector<BaseFighterData> ParseEnemyFighters(std::string_view json);

    // The domain's fight of the fixtures, and its six fighters by position in the log's order.
    // Throws what a domain value refuses, for fewer than three fighters, and for a missing object.
    struct BuiltFight {
        std::shared_ptr<const Domain::Fight::IFight> fight;
        std::vector<
            std::pair<Domain::Fight::Position::IType, std::shared_ptr<const Domain::Fighter::IFighter>>>
            fighters;
    };
    static BuiltFight BuildFight(const FightData& fightData, const std::vector<PlayerFighterData>& players,
                                 const std::vector<BaseFighterData>& enemies);

    // The panel's run button: starts a run on this scene and returns at once. A press while a run
    // is going is ignored (and logged).
    Platform::Task<void> OnClickRun();
    bool IsRunning() const noexcept { return m_running; }

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Platform::Engine::Routine GetAttackResults();
    void ShowAttackResults(
        const Domain::System::IResult<UseCase::Fight::FightAttackResultUseCaseOutput>& result);

    UI::LogUIPanel* m_logUIPanel = nullptr;
    bool m_running = false;
};

}  // namespace VRDA::UI::Scene::Test_Fight
