/*
 * Gathers the picture, voice, animation, text and music rows a fight needs and assembles them into
 * one resources object. CreateFightResources reads the tables into a Tables snapshot, builds an
 * entry for each living fighter through the player or the enemy path, then adds the leaders'
 * opening exchange, music, background and stage attribute. The player path throws when a voice,
 * picture or text row is absent, while the enemy path fills several such gaps with empty strings.
 * Both paths end in CreateSspAttackData, which needs no snapshot because its caller passes the
 * rows. CreateBuffData stands apart and loads the skill images itself.
 */
#include <string>
#include <utility>
#include <vector>

#include "domain/fight/EnemyCharacterType.h"
#include "domain/fight/IEnemyFighter.h"
#include "domain/fight/IEnemyTeam.h"
#include "domain/fight/IPlayerFighter.h"
#include "domain/fight/IPlayerTeam.h"
#include "domain/fight/SkillNumber.h"
#include "domain/fight/stage/IStage.h"
#include "infrastructure/api/FightApi.h"
#include "infrastructure/api/ResourceRows.h"
#include "infrastructure/data/card/CardExt.h"
#include "infrastructure/db/resource/BattleBgm.h"
#include "infrastructure/db/resource/BattleCardBgm.h"
#include "infrastructure/db/resource/BattleImage.h"
#include "infrastructure/db/resource/CardSkillImage.h"
#include "infrastructure/db/resource/CardThumbnailImage.h"
#include "infrastructure/db/resource/CharacterSkillTextImage.h"
#include "infrastructure/db/resource/FightTalkVoice.h"
#include "infrastructure/db/resource/ResourceConstants.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace Resource = DB::Resource;
using Data::Fight::FighterResourceData;
using Domain::Fight::SkillNumber;
using Constants = DB::ResourceConstants::Fight;

// Key text for the missing-row messages, so that an exception names the character whose row was
// not found.
std::string Id(std::int32_t id) {
    return "character_id " + std::to_string(id);
}

// Every table the builder reads, each once per build.
struct Tables {
    // The lookups below return pointers and references into these vectors, so the object must
    // outlive their use and the vectors must stay unchanged after construction.
    explicit Tables(Platform::Sqlite::Database& resource)
        : pictures(ResourceRows::All<Resource::FightFighterImage>(resource)),
          voices(ResourceRows::All<Resource::FightVoice>(resource)),
          spines(ResourceRows::All<Resource::CharacterSpine>(resource)),
          skillTexts(ResourceRows::All<Resource::CharacterSkillTextImage>(resource)),
          skillImages(ResourceRows::All<Resource::CardSkillImage>(resource)),
          thumbnails(ResourceRows::All<Resource::CardThumbnailImage>(resource)),
          talks(ResourceRows::All<Resource::FightTalkVoice>(resource)),
          cardBgms(ResourceRows::All<Resource::BattleCardBgm>(resource)),
          bgms(ResourceRows::All<Resource::BattleBgm>(resource)),
          images(ResourceRows::All<Resource::BattleImage>(resource)) {}

    // Null when no row has this id, target and face. The enemy path relies on that for its
    // optional faces; use RequiredPicture where a gap must stop the build.
    const Resource::FightFighterImage* Picture(std::int32_t id, std::int32_t target,
                                               std::int32_t face) const {
        return ResourceRows::FirstOrNull(pictures, [&](const auto& row) {
            return row.CharacterId == id && row.Target == target && row.FaceId == face;
        });
    }
    // Wraps Picture and turns its null into an exception listing all three key parts, so callers
    // can use the row without a check.
    const Resource::FightFighterImage& RequiredPicture(std::int32_t id, std::int32_t target,
                                                       std::int32_t face) const {
        if (const auto* row = Picture(id, target, face)) {
            return *row;
        }
        throw Platform::InvalidOperationException(ResourceRows::Missing(
            "FightFighterImage",
            Id(id) + " target " + std::to_string(target) + " face_id " + std::to_string(face)));
    }
    // Leaves the decision about a missing row to the caller: PlayerResources throws,
    // EnemyResources carries the null on into Or.
    const Resource::FightVoice* Voice(std::int32_t id) const {
        return ResourceRows::FirstOrNull(voices, [&](const auto& row) { return row.CharacterId == id; });
    }
    // Unlike Voice, this has no null result to handle, since neither side's resources can be built
    // without the skeleton row.
    const Resource::CharacterSpine& Spine(std::int32_t id) const {
        return ResourceRows::First(spines, "CharacterSpine", Id(id),
                                   [&](const auto& row) { return row.CharacterId == id; });
    }
    // Rows are kept per side, so the same character can have a different text image as player and
    // as enemy.
    const Resource::CharacterSkillTextImage* SkillText(std::int32_t id, std::int32_t target) const {
        return ResourceRows::FirstOrNull(
            skillTexts, [&](const auto& row) { return row.CharacterId == id && row.Target == target; });
    }

    std::vector<Resource::FightFighterImage> pictures;
    std::vector<Resource::FightVoice> voices;
    std::vector<Resource::CharacterSpine> spines;
    std::vector<Resource::CharacterSkillTextImage> skillTexts;
    std::vector<Resource::CardSkillImage> skillImages;
    std::vector<Resource::CardThumbnailImage> thumbnails;
    std::vector<Resource::FightTalkVoice> talks;
    std::vector<Resource::BattleCardBgm> cardBgms;
    std::vector<Resource::BattleBgm> bgms;
    std::vector<Resource::BattleImage> images;
};

// Reads one column of a row that may be null, giving an empty string in that case. The field is a
// pointer to member, which lets callers pick the column at run time, as SpAttack does. The result
// is a copy and does not depend on the row's lifetime.
template <class Row, class Field>
std::string Or(const Row* row, Field field) {
    return row ? row->*field : std::string();
}

// The two attacks share one effect and differ in animation, voice and number. A null voice row
// still gives both attacks, with empty voices.
Data::List<FighterResourceData::NormalAttackData> NormalAttacks(const Resource::CharacterSpine& spine,
                                                                const Resource::FightVoice* voice) {
    return {std::make_shared<const FighterResourceData::NormalAttackData>(
                Constants::FIGHT_COMMON_EFFECT_SPINE, spine.AnimationNomal1,
                Or(voice, &Resource::FightVoice::AttackVoice01), SkillNumber::Normal1),
            std::make_shared<const FighterResourceData::NormalAttackData>(
                Constants::FIGHT_COMMON_EFFECT_SPINE, spine.AnimationNomal2,
                Or(voice, &Resource::FightVoice::AttackVoice02), SkillNumber::Normal2)};
}

// The special attack of the first (second: false) skill's assets, numbered number.
Data::Shared<FighterResourceData::SpAttackData> SpAttack(bool first, SkillNumber::IType number,
                                                         const Resource::CharacterSpine& spine,
                                                         const Resource::CharacterSkillTextImage* text,
                                                         const Resource::FightVoice* voice,
                                                         const Resource::FightFighterImage& picture) {
    // The flag selects the effect, the text image and the second voice; the start voice and the
    // picture are common to both skills. The number is a separate argument because it need not
    // follow the flag: true with Skill2 gives the first skill's assets under the second number.
    return std::make_shared<const FighterResourceData::SpAttackData>(
        first ? spine.EffectSpineSp1 : spine.EffectSpineSp2,
        Or(text,
           first ? &Resource::CharacterSkillTextImage::Skill1 : &Resource::CharacterSkillTextImage::Skill2),
        Or(voice, &Resource::FightVoice::SpStartVoice),
        Or(voice, first ? &Resource::FightVoice::SpVoice01 : &Resource::FightVoice::SpVoice02),
        picture.FightSp, number);
}

std::optional<Data::Shared<FighterResourceData::SkillData>> PassiveSkill(
    const std::shared_ptr<const Domain::Card::IPassiveSkill>& skill, const char* name, const Tables& tables) {
    // A missing skill and an inactive one are treated alike and yield no entry. The check also
    // keeps an inactive skill from requiring an image row, which an active one must have.
    if (!skill || !skill->IsActive()) {
        return std::nullopt;
    }
    const std::string& code = skill->ResourceCode().Value();
    const auto& image = ResourceRows::First(tables.skillImages, "CardSkillImage", "resource_code " + code,
                                            [&](const auto& row) { return row.ResourceCode == code; });
    return std::make_shared<const FighterResourceData::SkillData>(image.IconLarge, skill->Level().Value(),
                                                                  name, skill->Body().Value());
}

Data::Shared<FighterResourceData> PlayerResources(const Domain::Fight::IPlayerFighter& fighter,
                                                  const Domain::Card::ICard& card, const Tables& tables) {
    // The same id keys the voice, picture, skeleton and skill text lookups; the thumbnail is found
    // by the card's resource code instead.
    const std::int32_t id = fighter.Id().Value();
    const Resource::FightVoice* voice = tables.Voice(id);
    // The voice row is dereferenced directly further down for the damage voices and yells, so its
    // absence has to be caught here.
    if (!voice) {
        throw Platform::InvalidOperationException(ResourceRows::Missing("FightVoice", Id(id)));
    }
    const auto& picture = tables.RequiredPicture(id, FightApi::TARGET_PLAYER, 1);
    const auto& spine = tables.Spine(id);
    const auto* text = tables.SkillText(id, FightApi::TARGET_PLAYER);
    if (!text) {
        throw Platform::InvalidOperationException(
            ResourceRows::Missing("CharacterSkillTextImage", Id(id) + " target 1"));
    }

    Data::List<FighterResourceData::SkillData> skills;
    // The braces fix the order, first skill before second, and an empty result is dropped. With
    // just the second skill active the list has one entry, which still carries the second skill's
    // name, so an index in this list does not tell which skill it is.
    for (auto&& skill :
         {PassiveSkill(card.FirstPassiveSkill(), Constants::FIGHT_PASSIVE_SKILL_NAME_1, tables),
          PassiveSkill(card.SecondPassiveSkill(), Constants::FIGHT_PASSIVE_SKILL_NAME_2, tables)}) {
        if (skill) {
            skills.push_back(*skill);
        }
    }
    // Face 1 was already fetched as the main picture; faces 2 to 4 must exist too, or the build
    // throws.
    auto face = std::make_shared<const FighterResourceData::FaceData>(
        picture.FightHeader, tables.RequiredPicture(id, FightApi::TARGET_PLAYER, 2).FightHeader,
        tables.RequiredPicture(id, FightApi::TARGET_PLAYER, 3).FightHeader,
        tables.RequiredPicture(id, FightApi::TARGET_PLAYER, 4).FightHeader);
    auto damage =
        std::make_shared<const FighterResourceData::DamageVoiceData>(voice->DamageVoice, voice->DownVoice);

    const std::string& code = card.ResourceCode().Value();
    // The display status is compared as a number with the Awakening column, so the enum's values
    // must stay in step with the table: a status of value 1 selects the row of this card with
    // awakening 1.
    const std::int32_t awakening = static_cast<std::int32_t>(fighter.CardImageDisplayStatus());
    const auto& thumbnail = ResourceRows::First(
        tables.thumbnails, "CardThumbnailImage",
        "resource_code " + code + " awakening " + std::to_string(awakening),
        [&](const auto& row) { return row.ResourceCode == code && row.Awakening == awakening; });
    // The skills are moved in here and must not be used afterwards.
    auto cutIn = std::make_shared<const FighterResourceData::SkillCutInData>(
        thumbnail.TransparentImage, card.Name().CrowName(), fighter.FullName().Value(), std::move(skills));

    Data::List<FighterResourceData::SpAttackData> spAttacks{
        SpAttack(true, SkillNumber::Skill1, spine, text, voice, picture),
        SpAttack(false, SkillNumber::Skill2, spine, text, voice, picture)};
    const auto& special = card.SpecialSkill();
    // Checked before the id, scope and name are read from it. This differs from a special skill
    // whose scope is None, which is accepted and gives a null entry below.
    if (!special) {
        throw Platform::InvalidOperationException("the card " + code + " has no special skill");
    }
    // Passing the card's own skill name means the name from the skeleton row is not used for
    // players.
    auto ssp = FightApi::CreateSspAttackData(special->Id().Value(), special->Scope(), card.Attribute(), spine,
                                             voice, picture, special->Name().Value());
    Data::List<FighterResourceData::YellData> yells{
        std::make_shared<const FighterResourceData::YellData>(voice->DisplayYellVoice01Message(),
                                                              voice->YellVoice01),
        std::make_shared<const FighterResourceData::YellData>(voice->DisplayYellVoice02Message(),
                                                              voice->YellVoice02),
        std::make_shared<const FighterResourceData::YellData>(voice->DisplayYellVoice03Message(),
                                                              voice->YellVoice03)};
    // Players take CharacterSpine1 of the skeleton row, enemies CharacterSpine2.
    return std::make_shared<const FighterResourceData>(
        spine.CharacterSpine1, picture.FightVs, std::move(face), std::move(damage), std::move(cutIn),
        NormalAttacks(spine, voice), std::move(spAttacks), std::move(ssp), std::move(yells));
}

// The face 1 picture and the skeleton row are required. The voice and text rows may be null here,
// so their columns must be read through Or and not directly.
Data::Shared<FighterResourceData> EnemyResources(const Domain::Fight::IEnemyFighter& fighter,
                                                 const Tables& tables) {
    const std::int32_t id = fighter.Id().Value();
    const Resource::FightVoice* voice = tables.Voice(id);
    const auto& picture = tables.RequiredPicture(id, FightApi::TARGET_ENEMY, 1);
    const auto& spine = tables.Spine(id);
    const auto* text = tables.SkillText(id, FightApi::TARGET_ENEMY);

    Data::List<FighterResourceData::SpAttackData> spAttacks;
    // The type decides how many special attacks the enemy gets: none for Mob, two for Main and
    // Sub. A new type needs its own case, otherwise it ends in the exception.
    switch (fighter.EnemyCharacterType()) {
        case Domain::Fight::EnemyCharacterType::Mob:
            break;
        case Domain::Fight::EnemyCharacterType::Main:
            spAttacks.push_back(SpAttack(true, SkillNumber::Skill1, spine, text, voice, picture));
            spAttacks.push_back(SpAttack(false, SkillNumber::Skill2, spine, text, voice, picture));
            break;
        case Domain::Fight::EnemyCharacterType::Sub:
            // A sub character has one skill, shown for both skill numbers.
            spAttacks.push_back(SpAttack(true, SkillNumber::Skill1, spine, text, voice, picture));
            spAttacks.push_back(SpAttack(true, SkillNumber::Skill2, spine, text, voice, picture));
            break;
        default:
            throw Platform::InvalidOperationException("unknown enemy character type");
    }
    // Gives an empty string for a face without a row, where the player path would throw.
    const auto face = [&](std::int32_t faceId) {
        const auto* row = tables.Picture(id, FightApi::TARGET_ENEMY, faceId);
        return row ? row->FightHeader : std::string();
    };
    auto faces =
        std::make_shared<const FighterResourceData::FaceData>(picture.FightHeader, face(2), face(3), face(4));
    auto damage = std::make_shared<const FighterResourceData::DamageVoiceData>(
        Or(voice, &Resource::FightVoice::DamageVoice), Or(voice, &Resource::FightVoice::DownVoice));
    // An enemy has no card to name its skill, so no name is passed and the skeleton row's name for
    // that skill id is used.
    auto ssp = FightApi::CreateSspAttackData(fighter.SpecialSkillId().Value(), fighter.SpecialSkillScope(),
                                             fighter.Attribute(), spine, voice, picture, std::nullopt);
    // No yells are passed, unlike in PlayerResources.
    return std::make_shared<const FighterResourceData>(
        spine.CharacterSpine2, picture.FightVs, std::move(faces), std::move(damage),
        NormalAttacks(spine, voice), std::move(spAttacks), std::move(ssp));
}

// The pair is directed: characters 5 and 7 need one row with speaker 5 and opponent 7, and another
// with the two swapped. A missing row throws with both ids in the message.
const Resource::FightTalkVoice& Talk(const Tables& tables, std::int32_t speaker, std::int32_t opponent) {
    return ResourceRows::First(
        tables.talks, "FightTalkVoice", Id(speaker) + " opponent_character_id " + std::to_string(opponent),
        [&](const auto& row) { return row.CharacterId == speaker && row.OpponentCharacterId == opponent; });
}

// Turns a null leader into an exception naming the side, so the opening exchange can read ids and
// names without further checks.
template <class Fighter>
const Fighter& Leader(const std::shared_ptr<const Fighter>& leader, const char* side) {
    if (!leader) {
        throw Platform::InvalidOperationException(std::string("the fight has no ") + side + " leader");
    }
    return *leader;
}

}  // namespace

std::shared_ptr<const Data::Fight::FightResources> FightApi::CreateFightResources(
    const Domain::Fight::IFightBase& fight, const Cards& cards, Platform::Sqlite::Database& resource) {
    const auto& playerTeam = fight.PlayerTeam();
    const auto& enemyTeam = fight.EnemyTeam();
    // Both teams are dereferenced below, and checking them first also means that no table is read
    // for a fight without them.
    if (!playerTeam || !enemyTeam) {
        throw Platform::InvalidOperationException("the fight has not started: no teams");
    }
    // Kept for the whole function, since rows found in it are referenced up to the return.
    const Tables tables(resource);
    // A position without an entry and an entry holding a null card both throw. The return type is
    // spelled out because a lambda would otherwise return the card by value, not by reference.
    const auto cardAt = [&](Domain::Fight::Position::IType position) -> const Domain::Card::ICard& {
        const auto* card = cards.Find(position);
        if (!card || !*card) {
            throw Platform::InvalidOperationException(
                "no card at player position " + std::to_string(Domain::Fight::Position::Value(position)));
        }
        return **card;
    };

    Data::Fight::FightResources::FighterResourceMap fighters;
    // Fighters no longer alive get no entry and need no rows here. Their cards are not looked up
    // either, except the leader's, which the music choice below reads in any case.
    for (const auto& fighter : playerTeam->AliveFighters()) {
        fighters.Add(fighter->Position(), PlayerResources(*fighter, cardAt(fighter->Position()), tables));
    }
    for (const auto& fighter : enemyTeam->AliveFighters()) {
        fighters.Add(fighter->Position(), EnemyResources(*fighter, tables));
    }

    // The leaders come from the teams and not from the map built above, so the exchange does not
    // depend on which fighters were added.
    const auto& playerLeader = Leader(playerTeam->Leader(), "player");
    const auto& enemyLeader = Leader(enemyTeam->Leader(), "enemy");
    const auto& playerLine = Talk(tables, playerLeader.Id().Value(), enemyLeader.Id().Value());
    const auto& enemyLine = Talk(tables, enemyLeader.Id().Value(), playerLeader.Id().Value());
    Data::Fight::PerformSerif serif(playerLeader.Name().Value(), playerLine.DisplayVoiceMessage(),
                                    playerLine.Voice, enemyLeader.Name().Value(),
                                    enemyLine.DisplayVoiceMessage(), enemyLine.Voice,
                                    Constants::FIGHT_PERFORM_BG);

    // The leader card's own music wins over the fight's.
    const std::string& leaderCode = cardAt(Domain::Fight::Position::PlayerLeader).ResourceCode().Value();
    const std::string& fightCode = fight.ResourceCode().Value();
    std::string bgm;
    // BattleBgm is searched just when the leader card has no row of its own, so a fight without a
    // BattleBgm row fails only in that case.
    if (const auto* cardBgm = ResourceRows::FirstOrNull(
            tables.cardBgms, [&](const auto& row) { return row.ResourceCode == leaderCode; })) {
        bgm = cardBgm->Music;
    } else {
        bgm =
            ResourceRows::First(tables.bgms, "BattleBgm", "resource_code " + fightCode, [&](const auto& row) {
                return row.ResourceCode == fightCode;
            }).Music;
    }
    // The background follows the fight's code even when the music came from the leader's card, and
    // its row is required.
    const auto& background =
        ResourceRows::First(tables.images, "BattleImage", "resource_code " + fightCode,
                            [&](const auto& row) { return row.ResourceCode == fightCode; });
    const auto& stage = fight.Stage();
    // A fight without a stage is valid and gets the attribute None.
    const auto attribute =
        stage ? Data::Card::CardExt::Convert(stage->Attribute()) : Data::Card::CardData::Attribute::None;
    return std::make_shared<const Data::Fight::FightResources>(std::move(fighters), Constants::EffectSeMap(),
                                                               attribute, background.BattleBackGround,
                                                               std::move(bgm), std::move(serif));
}

std::shared_ptr<const Data::Fight::BuffData> FightApi::CreateBuffData(
    Data::Fight::BuffData::BuffStatus status, const Domain::Fight::StatusEffect::Buff& buff,
    Platform::Sqlite::Database& resource) {
    // The table is read anew on each call, as no snapshot is shared with CreateFightResources.
    const auto rows = ResourceRows::All<Resource::CardSkillImage>(resource);
    std::vector<std::string> icons;
    // Rows form the outer loop, so the table sets the icon order: rows A then B with buff codes B,
    // A give the icons of A, then B. A code without a row adds nothing, and a code listed twice
    // adds its icon twice.
    for (const auto& row : rows) {
        for (const auto& code : buff.ResourceCodes()) {
            if (row.ResourceCode == code.Value()) {
                icons.push_back(row.IconSmall);
            }
        }
    }
    return std::make_shared<const Data::Fight::BuffData>(status, std::move(icons));
}

std::shared_ptr<const Data::Fight::FighterResourceData::SspAttackData> FightApi::CreateSspAttackData(
    std::int32_t specialSkillId, Domain::Card::SpecialSkillScope scope,
    Domain::Card::Attribute::IType attribute, const DB::Resource::CharacterSpine& spine,
    const DB::Resource::FightVoice* voice, const DB::Resource::FightFighterImage& picture,
    const std::optional<std::string>& specialSkillName) {
    // Tested before the id, so a skill without scope may carry an id outside 1 to 3 and still
    // return null instead of throwing.
    if (scope == Domain::Card::SpecialSkillScope::None) {
        return nullptr;
    }
    // What differs between the three skills, gathered so that one construction below serves them
    // all. Effect and name point into the caller's skeleton row and are valid for this call. The
    // voice is a pointer to member, because the voice row itself may be null and is resolved later
    // through Or.
    struct Variant {
        const std::string* effect;
        const std::string* name;
        std::string Resource::FightVoice::*voice;
        const char* animation;
        SkillNumber::IType number;
    };
    // Starts with null pointers; each case fills every field and the default throws, so the
    // dereferences below do not meet a null.
    Variant variant{};
    switch (specialSkillId) {
        case 1:
            variant = {&spine.EffectSpineSsp1, &spine.SspSkillName1, &Resource::FightVoice::MaxspVoice01,
                       EFFECT_NAME_SSP1, SkillNumber::SpecialSkill1};
            break;
        case 2:
            variant = {&spine.EffectSpineSsp2, &spine.SspSkillName2, &Resource::FightVoice::MaxspVoice02,
                       EFFECT_NAME_SSP2, SkillNumber::SpecialSkill2};
            break;
        case 3:
            variant = {&spine.EffectSpineSsp3, &spine.SspSkillName3, &Resource::FightVoice::MaxspVoice03,
                       EFFECT_NAME_SSP3, SkillNumber::SpecialSkill3};
            break;
        default:
            throw Platform::InvalidOperationException("special skill id " + std::to_string(specialSkillId) +
                                                      " is not 1 to 3");
    }
    // Used for an attribute that has no case of its own below; such an attribute is not an error.
    const char* background = "battle_effect_ssp_sub";
    switch (attribute) {
        case Domain::Card::Attribute::Strike:
            background = "battle_effect_ssp_strike";
            break;
        case Domain::Card::Attribute::Technical:
            background = "battle_effect_ssp_technical";
            break;
        case Domain::Card::Attribute::Vital:
            background = "battle_effect_ssp_vital";
            break;
        case Domain::Card::Attribute::Brave:
            background = "battle_effect_ssp_brave";
            break;
        default:
            break;
    }
    // For id 2 with the attribute Technical this combines EffectSpineSsp2, MaxspVoice02, the
    // technical background, the animation ssp2 and the number SpecialSkill2. The start voice and
    // the picture are the same for all three ids. The skeleton row's name is the fallback when the
    // caller passed no name.
    return std::make_shared<const FighterResourceData::SspAttackData>(
        *variant.effect, specialSkillName.value_or(*variant.name),
        Or(voice, &Resource::FightVoice::MaxspStartVoice), Or(voice, variant.voice), picture.FightSsp,
        background, variant.animation, variant.number);
}

}  // namespace VRDA::Infrastructure::Api
