/*
 * Keeps the compile-time list of the resource tables' row types and a way to run the same code for
 * each of them. The tuple serves only as a list of types; no tuple of rows is ever created.
 * ForEachResourceRecord unpacks it and hands over one type at a time, and ResourceSchemaSql uses
 * that to collect the table definitions from the records' Map functions. A new table therefore
 * needs its header included here and its record added to the tuple, or the schema will lack it.
 */
#pragma once

#include <string>
#include <tuple>
#include <type_traits>

#include "infrastructure/db/resource/AlbumMusic.h"
#include "infrastructure/db/resource/BattleBgm.h"
#include "infrastructure/db/resource/BattleCardBgm.h"
#include "infrastructure/db/resource/BattleImage.h"
#include "infrastructure/db/resource/CardSkillImage.h"
#include "infrastructure/db/resource/CardThumbnailImage.h"
#include "infrastructure/db/resource/CardVoice.h"
#include "infrastructure/db/resource/CharacterAttackEffect.h"
#include "infrastructure/db/resource/CharacterGachaImage.h"
#include "infrastructure/db/resource/CharacterImage.h"
#include "infrastructure/db/resource/CharacterLoginBonusImage.h"
#include "infrastructure/db/resource/CharacterSkillTextImage.h"
#include "infrastructure/db/resource/CharacterSpine.h"
#include "infrastructure/db/resource/CharacterStandingImage.h"
#include "infrastructure/db/resource/EventImage.h"
#include "infrastructure/db/resource/FightAttributeIconImage.h"
#include "infrastructure/db/resource/FightFighterImage.h"
#include "infrastructure/db/resource/FightListBackGround.h"
#include "infrastructure/db/resource/FightTalkVoice.h"
#include "infrastructure/db/resource/FightVoice.h"
#include "infrastructure/db/resource/FighterVoice.h"
#include "infrastructure/db/resource/GachaCategoryImage.h"
#include "infrastructure/db/resource/GachaGroupImage.h"
#include "infrastructure/db/resource/GachaVoice.h"
#include "infrastructure/db/resource/ItemImage.h"
#include "infrastructure/db/resource/MusicImage.h"
#include "infrastructure/db/resource/MypageBannerImage.h"
#include "infrastructure/db/resource/ShopProductImage.h"
#include "infrastructure/db/resource/SnsStampImage.h"
#include "infrastructure/db/resource/SpLoginRewardImage.h"
#include "infrastructure/db/resource/StillImage.h"
#include "infrastructure/db/resource/StoryChapterImage.h"
#include "infrastructure/db/resource/StoryScript.h"
#include "infrastructure/db/resource/StoryVoice.h"
#include "infrastructure/db/resource/TitleVoice.h"
#include "infrastructure/db/resource/TrainingImage.h"
#include "infrastructure/db/resource/TrainingVoice.h"
#include "infrastructure/db/resource/TutorialImage.h"

namespace VRDA::Infrastructure::DB::Resource {

// Every row record of resource.db, in schema order.
using ResourceRecords =
    std::tuple<CardThumbnailImage, CardSkillImage, CardVoice, CharacterGachaImage, GachaVoice, CharacterImage,
               CharacterSpine, CharacterAttackEffect, CharacterSkillTextImage, FightFighterImage, FightVoice,
               FightTalkVoice, TrainingVoice, CharacterLoginBonusImage, TitleVoice,
               MasterResource::CharacterStandingImage, BattleImage, BattleBgm, BattleCardBgm,
               FightAttributeIconImage, FightListBackGround, TrainingImage, EventImage, GachaCategoryImage,
               GachaGroupImage, ItemImage, ShopProductImage, MypageBannerImage, SpecialLoginRewardImage,
               FighterVoice, StillImage, StoryChapterImage, StoryScript, StoryVoice, MusicImage, AlbumMusic,
               SnsStampImage, TutorialImage>;

// Calls f(std::type_identity<Record>{}) for every resource row record, in schema order.
template <class F>
void ForEachResourceRecord(F&& f) {
    // The lambda is called at once, only so that the compiler can deduce Records from the tuple
    // type. The comma fold then calls f from left to right, each call finishing before the next: a
    // list of A and B becomes f(A's tag), then f(B's tag). The tags are empty objects, so no row
    // is constructed. The same f is used throughout and may gather results, as the schema builder
    // does with its string; return values are dropped.
    [&]<class... Records>(std::type_identity<std::tuple<Records...>>) {
        (f(std::type_identity<Records>{}), ...);
    }(std::type_identity<ResourceRecords>{});
}

// The CREATE TABLE statements of every resource table, separated by ";\n".
std::string ResourceSchemaSql();

}  // namespace VRDA::Infrastructure::DB::Resource
