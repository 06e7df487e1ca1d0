/*
 * Turns a filled Fields record into an intruder fight that cannot be changed afterwards and is
 * seen only through its interface. CreateNew moves the record's strings, lists and pointers into
 * the object and adds the match state itself, since the record has no field for it. From then on
 * the getters only hand back what was stored. A fight in another state therefore has to be another
 * object.
 */
#include <utility>

#include "domain/event/IOutbreakFight.h"

namespace VRDA::Domain::Event {

// Private to the factory, so only the factory's own members can create one.
class OutbreakFightFactory::OutbreakFightImpl final : public IOutbreakFight {
public:
    // The parameters follow the order of Fields, with the match state added at the end. The
    // members are declared in this same order, which is the order they are initialized in whatever
    // the list says, so a new field is best added at the same place in all of them.
    OutbreakFightImpl(Fight::FightId id, Fight::FightHashKey key, Fight::Type type,
                      std::shared_ptr<const Fight::Stage::IStage> stage, Player::FP consumedFp,
                      std::shared_ptr<const Fight::IPlayerTeam> playerTeam,
                      std::shared_ptr<const Fight::IEnemyTeam> enemyTeam, Domain::Fighter::Rank recommendRank,
                      Event::FightLevel fightLevel, Player::Exp playerAcquiredExp,
                      PlayableFighter::Exp fighterAcquiredExp,
                      PlayableFighter::Friendship fighterAcquiredFriendship, OutbreakEndAt endAt,
                      std::vector<std::shared_ptr<const Item::IItem>> dropItems,
                      Domain::ResourceCode resourceCode, Fight::MatchState matchStatus)
        : m_id(id),
          m_key(std::move(key)),
          m_type(type),
          m_stage(std::move(stage)),
          m_consumedFp(consumedFp),
          m_playerTeam(std::move(playerTeam)),
          m_enemyTeam(std::move(enemyTeam)),
          m_recommendRank(recommendRank),
          m_fightLevel(fightLevel),
          m_playerAcquiredExp(playerAcquiredExp),
          m_fighterAcquiredExp(fighterAcquiredExp),
          m_fighterAcquiredFriendship(fighterAcquiredFriendship),
          m_endAt(endAt),
          m_dropItems(std::move(dropItems)),
          m_resourceCode(std::move(resourceCode)),
          m_matchStatus(matchStatus) {}

    Fight::FightId Id() const override { return m_id; }
    Fight::Type Type() const override { return m_type; }
    const Fight::FightHashKey& FightHashKey() const override { return m_key; }
    // Returns a reference to the stored pointer. A caller that needs the stage for longer than
    // this fight must copy the pointer; the same goes for both teams.
    const std::shared_ptr<const Fight::Stage::IStage>& Stage() const override { return m_stage; }
    Player::FP ConsumedFp() const override { return m_consumedFp; }
    const std::shared_ptr<const Fight::IPlayerTeam>& PlayerTeam() const override { return m_playerTeam; }
    const std::shared_ptr<const Fight::IEnemyTeam>& EnemyTeam() const override { return m_enemyTeam; }
    Domain::Fighter::Rank RecommendRank() const override { return m_recommendRank; }
    Player::Exp PlayerAcquiredExp() const override { return m_playerAcquiredExp; }
    PlayableFighter::Exp FighterAcquiredExp() const override { return m_fighterAcquiredExp; }
    PlayableFighter::Friendship FighterAcquiredFriendship() const override {
        return m_fighterAcquiredFriendship;
    }
    const std::vector<std::shared_ptr<const Item::IItem>>& DropItems() const override { return m_dropItems; }
    const Domain::ResourceCode& ResourceCode() const override { return m_resourceCode; }
    Event::FightLevel FightLevel() const override { return m_fightLevel; }
    OutbreakEndAt EndAt() const override { return m_endAt; }
    Fight::MatchState MatchStatus() const override { return m_matchStatus; }

private:
    Fight::FightId m_id;
    Fight::FightHashKey m_key;
    Fight::Type m_type;
    // Ownership is shared with any other holder of the stage. Nothing here tests the pointer, so a
    // null one passed in comes back from the getter as null.
    std::shared_ptr<const Fight::Stage::IStage> m_stage;
    Player::FP m_consumedFp;
    std::shared_ptr<const Fight::IPlayerTeam> m_playerTeam;
    std::shared_ptr<const Fight::IEnemyTeam> m_enemyTeam;
    Domain::Fighter::Rank m_recommendRank;
    Event::FightLevel m_fightLevel;
    Player::Exp m_playerAcquiredExp;
    PlayableFighter::Exp m_fighterAcquiredExp;
    PlayableFighter::Friendship m_fighterAcquiredFriendship;
    OutbreakEndAt m_endAt;
    std::vector<std::shared_ptr<const Item::IItem>> m_dropItems;
    Domain::ResourceCode m_resourceCode;
    // Set once at construction; it does not follow the attempts made later.
    Fight::MatchState m_matchStatus;
};

// Takes the record by value, so a caller's named record is copied and stays intact unless it is
// moved in. A pointer left out of the named initializers arrives as null and a left-out list as
// empty, and both are accepted. Each member is read or moved just once in the call, so the order
// in which the arguments are evaluated does not matter.
std::shared_ptr<const IOutbreakFight> OutbreakFightFactory::CreateNew(Fields f) {
    return std::make_shared<const OutbreakFightImpl>(
        f.id, std::move(f.key), f.type, std::move(f.stage), f.consumedFp, std::move(f.playerTeam),
        std::move(f.enemyTeam), f.recommendRank, f.fightLevel, f.playerAcquiredExp, f.fighterAcquiredExp,
        f.fighterAcquiredFriendship, f.endAt, std::move(f.dropItems), std::move(f.resourceCode),
        Fight::MatchState::NotYet);
}

}  // namespace VRDA::Domain::Event
