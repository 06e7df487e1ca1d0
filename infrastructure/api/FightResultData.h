#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "domain/training/IResultFighter.h"
#include "domain/training/IResultPlayer.h"
#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/training/ResultFighterData.h"
#include "infrastructure/data/training/ResultPlayerData.h"
#include "infrastructure/db/resource/CharacterImage.h"
#include "infrastructure/db/resource/FightVoice.h"

namespace VRDA::Infrastructure::Api {

// The result screen's records of a finished fight, shared by the weekday fight and the trespassing
// fight. The server has stored the result by the time these are made, so a missing picture or voice
// row gives empty names rather than a failure.
class FightResultData {
public:
    FightResultData() = delete;

    // Fight: no bonus shown at the rank limit, the win picture as rank-up picture. Trespassing: the
    // bonus as given, the win shadow as rank-up picture.
    enum class Form { Fight, Trespassing };

    // Null for no result player.
    static std::shared_ptr<const Data::Training::ResultPlayerData> Player(
        const std::shared_ptr<const Domain::Training::IResultPlayer>& player, Form form);

    // The fighter's picture is the win picture after a won fight and the upper body otherwise.
    static std::shared_ptr<const Data::Training::ResultFighterData> Fighter(
        const Domain::Training::IResultFighter& fighter, bool isWin, Form form,
        const std::vector<DB::Resource::CharacterImage>& images,
        const std::vector<DB::Resource::FightVoice>& voices);

    // What the team's leader says in the result's speech balloon, and the voice that speaks it.
    struct ClosingLine {
        std::string Message;
        std::string Voice;
    };

    // The team as the result shows it: its fighters' records in the result's order, and its leader's
    // line.
    struct Team {
        Data::List<Data::Training::ResultFighterData> Fighters;
        ClosingLine Line;
    };

    // The result shows the team and its leader speaks for it: a finish without any result fighter
    // has neither, and throws InvalidOperationException.
    static Team TeamOf(const std::vector<std::shared_ptr<const Domain::Training::IResultFighter>>& fighters,
                       bool isWin, Form form, const std::vector<DB::Resource::CharacterImage>& images,
                       const std::vector<DB::Resource::FightVoice>& voices);

    // The fighter id of a result fighter, taken from its status before the fight.
    static std::int32_t FighterId(const Domain::Training::IResultFighter& fighter);

private:
    // The win or lose line of the team's leader, its first result fighter, from its first voice row.
    // The server has stored the finish by then, so without that row (or that fighter) the line stays
    // empty.
    static ClosingLine LeaderClosingLine(const Domain::Training::IResultFighter* leader, bool isWin,
                                         const std::vector<DB::Resource::FightVoice>& voices);
};

}  // namespace VRDA::Infrastructure::Api
