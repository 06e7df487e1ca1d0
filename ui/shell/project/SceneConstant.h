#pragma once

#include <cstdint>
#include <string>

namespace VRDA::UI::Defines {

// The screens by type, and the scene code of each: the name under which the scene is registered
// and loaded.
class SceneConstant {
public:
    enum class Type : std::int32_t {
        None = 0,
        Splash = 1,
        Caution = 2,
        Title = 3,
        Download = 4,
        MyPage = 5,
        MainStory = 6,
        SideStory = 7,
        CardStory = 8,
        EventStory = 9,
        Novel = 10,
        BattleList = 11,
        Battle = 12,
        BattleResult = 13,
        TrainingTop = 14,
        TrainingMain = 15,
        TrainingResult = 16,
        Gacha = 17,
        GachaEffect = 18,
        GachaResult = 19,
        Fighter = 20,
        Exchange = 21,
        CardList = 22,
        Team = 23,
        LoginBonus = 24,
        ItemList = 25,
        AlbumList = 26,
        StillAlbum = 27,
        CardAlbum = 28,
        VoiceAlbum = 29,
        Music = 30,
        Event = 31,
        TrespassingFight = 32,
        Shop = 33,
    };

    SceneConstant() = delete;

    // The scene code of a type; the empty string for None and for any value outside the table.
    static std::string ToName(Type type);
};

}  // namespace VRDA::UI::Defines
