/*
 * Gives the code that reads and plays script rows one shared set of numbers and name patterns. Raw
 * numbers are tested before they become enumeration values: ToCommand does so for commands, and
 * IsDefined for commands and argument enumerations alike. The ranges in IsDefined are written by
 * hand beside the enumerations, so a change to a member list has to be made in both places.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>

namespace VRDA::UI::Scene::Story::STO006::Data {

// The fixed values of the novel player: the script's command numbers and argument enumerations, the
// formats by which resource names are made from a row's arguments, and the sounds some commands add.
class StoryConstant {
public:
    class NovelConst {
    public:
        // 30 and 32 were never given to a command.
        enum class Command : std::int32_t {
            // Zero is a member, so ToCommand answers None for it and not an empty result.
            None = 0,
            Novel = 1,
            ScreenNovel = 2,
            ClearScreenNovel = 3,
            ScreenNovelOff = 4,
            DisplayCharacter = 5,
            HideCharacter = 6,
            CharacterEffect = 7,
            CharacterEmotion = 8,
            ChangeStateCharacter = 9,
            ActionCharacter = 10,
            Start = 11,
            End = 12,
            BackGround = 13,
            DisplayKeyItem = 14,
            HideKeyItem = 15,
            DisplayStill = 16,
            HideStill = 17,
            MoveStill = 18,
            FadeIn = 19,
            FadeOut = 20,
            SetSelect = 21,
            DisplaySelect = 22,
            ScreenEffect = 23,
            ShakeScreen = 24,
            CameraEffect = 25,
            CameraEffectOff = 26,
            BGM = 27,
            StopBGM = 28,
            SE = 29,
            Voice = 31,
            Jump = 33,
            SetCutIn = 34,
            FadeInCutIn = 35,
            FadeOutCutIn = 36,
            Wait = 37,
            // ToCommand uses this member as its upper bound. A command with a higher number is
            // refused until that bound is moved to it.
            DisplayLargeCharacter = 38,
        };
        // Members of Command with None included: 0 to 38 are 39 numbers, less the two gaps. It is
        // not the highest command number, so it cannot serve as a range limit.
        static constexpr int COMMAND_COUNT = 37;

        enum class Wait : std::int32_t { NoWait = 0, Wait = 1 };
        // Counts from 1, unlike the on/off enumerations that start at 0, so a zero in the script
        // is not a defined value here.
        enum class EndType : std::int32_t { Continued = 1, End = 2 };
        enum class SpeechColor : std::int32_t { Default = 1, Character = 2, Myself = 3 };
        enum class TextAlignment : std::int32_t { Left = 0, Center = 1 };
        enum class DisplayTextWindow : std::int32_t { Hide = 0, Display = 1 };
        enum class CharacterEntryExit : std::int32_t { Fade = 1, RightSlide = 2, LeftSlide = 3 };
        enum class CharacterActionPattern : std::int32_t { Vertically = 1, Horizontal = 2, Both = 3 };
        enum class ScreenShakePattern : std::int32_t { Vertically = 1, Horizontal = 2, Both = 3 };
        enum class FadeType : std::int32_t { BlackOut = 1, WhiteOut = 2 };
        enum class CameraEffect : std::int32_t { Sepia = 1, Blur = 2, MistFrame = 3 };
        // The first word tells how many cut-ins share the screen, the second the place among them;
        // two cut-ins therefore use 4 and 5, not 1 and 3.
        enum class CutInPosition : std::int32_t {
            ThreeRight = 1,
            ThreeCenter = 2,
            ThreeLeft = 3,
            TwoRight = 4,
            TwoLeft = 5,
            OneCenter = 6,
        };
        enum class CutInRotation : std::int32_t { RightSide = 1, LeftSide = 2 };
        enum class CutInEntryExit : std::int32_t { RightSlide = 1, LeftSlide = 2 };
        enum class DisplayEffectDepth : std::int32_t { FrontCharacter = 0, BackCharacter = 1 };
        enum class KeyItemExit : std::int32_t { Fade = 1, Slide = 2 };
        enum class KeyItemDepth : std::int32_t { FrontCamera = 0, BackCamera = 1 };
        // Zero means the sound is played, the reverse of an ordinary on/off flag.
        enum class EffectSePlay : std::int32_t { Play = 0, NotPlay = 1 };

        // The character id that stands for the player.
        static constexpr std::int32_t CHARACTER_MYSELF_ID = 100;

        // The member of that number, or none.
        static std::optional<Command> ToCommand(std::int64_t number);

        // Whether number is a member of E.
        template <class E>
        static bool IsDefined(std::int64_t number);
    };

    static constexpr std::int32_t FIRST_ID_NUMBER = 1;
    // Face type of a character whose face pictures are the same for every clothes number.
    static constexpr std::int32_t SAME_FACE_TYPE = 1;
    static constexpr std::int32_t DEFAULT_FACE_PATTERN_ID = 1;

    // Resource name formats; {0:D5} is a number of at least 5 digits, zero-padded.
    static constexpr const char* CHARACTER_CLOTHES_IMAGE_FILE_NAME = "sto_chara_body01_{0:D5}_{1:D1}";
    // With 12, 1 and 3 as arguments this gives "sto_chara_face01_00012_01_03". The large variants
    // below differ only in having 02 in place of 01 after the body or face part.
    static constexpr const char* CHARACTER_FACE_IMAGE_FILE_NAME = "sto_chara_face01_{0:D5}_{1:D2}_{2:D2}";
    static constexpr const char* LARGE_CHARACTER_CLOTHES_IMAGE_FILE_NAME = "sto_chara_body02_{0:D5}_{1:D1}";
    static constexpr const char* LARGE_CHARACTER_FACE_IMAGE_FILE_NAME =
        "sto_chara_face02_{0:D5}_{1:D2}_{2:D2}";
    // Takes one argument only; the last digit is fixed at 1, so the name equals the clothes
    // picture name for clothes number 1.
    static constexpr const char* MOB_CHARACTER_IMAGE_FILE_NAME = "sto_chara_body01_{0:D5}_1";
    // Backgrounds, key items and stills use the argument as the whole resource name, with no
    // prefix or padding.
    static constexpr const char* BACKGROUND_IMAGE_FILE_NAME = "{0}";
    static constexpr const char* KEYITEM_IMAGE_FILE_NAME = "{0}";
    static constexpr const char* STILL_IMAGE_FILE_NAME = "{0}";
    static constexpr const char* CUT_IN_IMAGE_FILE_NAME = "sto_catin_{0:D5}_{1:D2}_{2:D1}";
    static constexpr const char* LOAD_SCREEN_EFFECT_FILE_NAME = "novel_screen_effect_{0:D3}";
    static constexpr const char* LOAD_CHARACTER_EMOTION_FILE_NAME = "novel_character_emotion";

    // Sound effects that some commands play without naming them.
    static constexpr const char* SE_ID_DISPLAY_SELECT = "se_12_choice";
    static constexpr const char* SE_ID_CUT_IN_FADE_IN = "se_12_cutin";
    static constexpr const char* SE_ID_CONTINUED = "se_12_continued";
    static constexpr const char* SE_ID_END = "se_12_cleared";
};

template <class E>
bool StoryConstant::NovelConst::IsDefined(std::int64_t number) {
    using N = NovelConst;
    // Command has gaps between its lowest and highest number, so a plain range test would accept
    // 30 and 32.
    if constexpr (std::is_same_v<E, N::Command>) {
        return ToCommand(number).has_value();
    } else {
        // The other enumerations have no gaps, so a lowest and a highest value describe each one
        // fully. For CutInPosition 6 passes, while 0 and 7 fail.
        std::int64_t low = 0;
        std::int64_t high = 0;
        if constexpr (std::is_same_v<E, N::Wait> || std::is_same_v<E, N::TextAlignment> ||
                      std::is_same_v<E, N::DisplayTextWindow> || std::is_same_v<E, N::DisplayEffectDepth> ||
                      std::is_same_v<E, N::KeyItemDepth> || std::is_same_v<E, N::EffectSePlay>) {
            low = 0;
            high = 1;
        } else if constexpr (std::is_same_v<E, N::EndType> || std::is_same_v<E, N::FadeType> ||
                             std::is_same_v<E, N::CutInRotation> || std::is_same_v<E, N::CutInEntryExit> ||
                             std::is_same_v<E, N::KeyItemExit>) {
            low = 1;
            high = 2;
        } else if constexpr (std::is_same_v<E, N::SpeechColor> || std::is_same_v<E, N::CharacterEntryExit> ||
                             std::is_same_v<E, N::CharacterActionPattern> ||
                             std::is_same_v<E, N::ScreenShakePattern> || std::is_same_v<E, N::CameraEffect>) {
            low = 1;
            high = 3;
        } else if constexpr (std::is_same_v<E, N::CutInPosition>) {
            low = 1;
            high = 6;
        } else {
            // The condition depends on E, so it is evaluated only when this branch is
            // instantiated. A new enumeration missing from the lists above stops the build here
            // and does not get a wrong range at run time.
            static_assert(sizeof(E) == 0, "not an enumeration of the novel player");
        }
        return number >= low && number <= high;
    }
}

}  // namespace VRDA::UI::Scene::Story::STO006::Data
