/*
 * Declares the shell's audio manager, the names it looks clips up by and the state behind its
 * playback. Callers name music and effects by enum value or pass a clip they loaded themselves.
 * References must be set before the object wakes, and the asset loader before music outside the
 * built-in list is asked for. Music, its fade and its play list share one source, so starting or
 * stopping music by any route affects the others. Effects and voices keep separate channels, logs
 * and volumes.
 */
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/async/Task.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Platform::Engine {
// Only pointers and references to this type appear here, so a declaration is enough.
class GameObject;
}

namespace VRDA::UI::Project {

class AssetLoader;

// Music on one source with a memory of the BGM last started by value, fades and an intro-then-loop
// play list; effects and voices either on a shared source or on four channels each, reused
// oldest-first. Volumes are linear 0..1 and reach the mixer in dB. Main thread only.
class SoundManager : public Platform::Engine::Component {
public:
    // None is also the state of CurrentPlayBgm when nothing is playing by value, including while a
    // clip passed in directly or a play list is running.
    enum class BGM {
        None,
        Common,
        GachaList,
        Gacha_Intro,
        Gacha_Loop,
        FightList,
        Fight,
        Result,
        Training,
        Event,
        Download
    };
    // Covers the built-in effects only. Each value but None has a row in the table that SeFileName
    // searches; a new value without a row would load nothing.
    enum class SE {
        None,
        ButtonTap_Positive,
        ButtonTap_Negative,
        TapChange,
        ButtonChange,
        ValueChange,
        ProgressBarChange,
        ButtonTap_Common
    };

    // These have to match the parameters exposed on the mixer. Build exposes them itself; a mixer
    // supplied through SetReferences must expose the same names.
    static constexpr const char* BGM_MIXER_NAME = "BGMVolume";
    static constexpr const char* SE_MIXER_NAME = "SEVolume";
    static constexpr const char* VOICE_MIXER_NAME = "VoiceVolume";
    // Joined to the file name as they stand, so each needs its closing slash: "Sounds/BGM/" and
    // "bgm_common" give "Sounds/BGM/bgm_common".
    static constexpr const char* BGM_PATH = "Sounds/BGM/";
    static constexpr const char* SE_PATH = "Sounds/SE/";
    static constexpr const char* VOICE_PATH = "Sounds/Voice/";
    // The limits ConvertToDecibel clamps to. The upper one means that a volume can lower a group
    // but never boost it.
    static constexpr float DECIBEL_MIN = -80.0f;
    static constexpr float DECIBEL_MAX = 0.0f;
    // Awake fills the channel arrays up to these counts, while the arrays and PlayOnChannel are
    // fixed at 4. Changing a count means changing those sizes with it.
    static constexpr int SE_CHANNEL_MAX = 4;
    static constexpr int VOICE_CHANNEL_MAX = 4;

    // Downloaded effects the screens load through the asset loader.
    static constexpr const char* ENHANCE_SE_ID = "se_04_levelup";
    static constexpr const char* LIMITBREAK_SE_ID = "se_04_limitbreak";
    static constexpr const char* AWAKEN_SE_ID = "se_04_awakening_change";
    static constexpr const char* AWAKEN_CARDCHANGE_SE_ID = "se_04_awakening";
    static constexpr const char* AWAKEN_CARDCHANGE_EFFECT_SE_ID = "se_04_awakening_change2";
    static constexpr const char* ENEMY_FALL_SE_ID = "se_05_target_down";
    static constexpr const char* RANK_UP_SE_ID = "se_05_rankup_player";
    static constexpr const char* FIGHTER_RANK_UP_SE_ID = "se_05_rankup_fighter";
    static constexpr const char* START_SE_ID = "se_05_start";
    static constexpr const char* COMPLETE_SE_ID = "se_05_complete";
    static constexpr const char* TRESPASSING_SE_ID = "se_06_outbreak";
    static constexpr const char* INTIMACY_UP_SE_ID = "se_07_favoritepoint";
    static constexpr const char* SNS_STAMP_SEND_ID = "se_08_stamp_send";
    static constexpr const char* DAILY_SE_NAME = "se_09_daily";
    static constexpr const char* TOTAL_DAYS_SE_NAME = "se_09_totaldays";
    static constexpr const char* SPECIAL_DAY_SE_NAME = "se_09_special";
    static constexpr const char* EVENT_DAYS_SE_NAME = "se_09_event";
    static constexpr const char* ITEM_GET_STAMP_SE_NAME = "se_09_itemget";
    static constexpr const char* FIGHT_VS_SE_NAME = "se_11_vs";
    static constexpr const char* FIGHT_SKILL_CUTIN_SE_NAME = "se_11_cutin_skill";
    static constexpr const char* FIGHT_START_SE_NAME = "se_11_start";
    static constexpr const char* FIGHT_CHARACTER_MOVE_SE_NAME = "se_11_step";
    static constexpr const char* FIGHT_SKILL_START_SE_NAME = "se_11_skill_start";
    static constexpr const char* FIGHT_CUT_IN_SE_NAME = "se_11_cutin_sp";
    static constexpr const char* FIGHT_CUT_IN_MAX_SP_SE_NAME = "se_11_cutin_maxsp";
    static constexpr const char* FIGHT_GAUGE_YELL_SE_NAME = "se_11_gauge_yell";
    static constexpr const char* FIGHT_END_KO_SE_NAME = "se_11_end_ko";
    static constexpr const char* FIGHT_END_BG_SE_NAME = "se_11_end_bg";
    static constexpr const char* FIGHT_BUFF_SE_NAME = "se_11_effect_skill";
    static constexpr const char* FIGHT_TAP_YELL_SE_NAME = "se_11_cheer";
    // Every downloaded effect above: the sample content must package each of them.
    static constexpr const char* DOWNLOADED_SE_IDS[] = {
        ENHANCE_SE_ID,
        LIMITBREAK_SE_ID,
        AWAKEN_SE_ID,
        AWAKEN_CARDCHANGE_SE_ID,
        AWAKEN_CARDCHANGE_EFFECT_SE_ID,
        ENEMY_FALL_SE_ID,
        RANK_UP_SE_ID,
        FIGHTER_RANK_UP_SE_ID,
        START_SE_ID,
        COMPLETE_SE_ID,
        TRESPASSING_SE_ID,
        INTIMACY_UP_SE_ID,
        SNS_STAMP_SEND_ID,
        DAILY_SE_NAME,
        TOTAL_DAYS_SE_NAME,
        SPECIAL_DAY_SE_NAME,
        EVENT_DAYS_SE_NAME,
        ITEM_GET_STAMP_SE_NAME,
        FIGHT_VS_SE_NAME,
        FIGHT_SKILL_CUTIN_SE_NAME,
        FIGHT_START_SE_NAME,
        FIGHT_CHARACTER_MOVE_SE_NAME,
        FIGHT_SKILL_START_SE_NAME,
        FIGHT_CUT_IN_SE_NAME,
        FIGHT_CUT_IN_MAX_SP_SE_NAME,
        FIGHT_GAUGE_YELL_SE_NAME,
        FIGHT_END_KO_SE_NAME,
        FIGHT_END_BG_SE_NAME,
        FIGHT_BUFF_SE_NAME,
        FIGHT_TAP_YELL_SE_NAME,
    };

    // What the object template wires: the mixer, the three routed sources and the two carriers of
    // the channel sources.
    struct References {
        // The mixer is shared with the manager; the raw pointers below are not owned and must stay
        // valid while the manager uses them.
        std::shared_ptr<Platform::Audio::AudioMixer> audioMixer;
        Platform::Audio::AudioSource* bgmAudioSource = nullptr;
        Platform::Audio::AudioSource* seAudioSource = nullptr;
        // Holds no source of its own when wired: Awake adds the four effect sources to it. Null
        // leaves the manager without effect channels.
        Platform::Engine::GameObject* seChannelObj = nullptr;
        Platform::Audio::AudioSource* voiceAudioSource = nullptr;
        Platform::Engine::GameObject* voiceChannelObj = nullptr;
    };

    SoundManager();

    // Builds the manager's object under parent: a mixer with the groups "BGM", "SE" and "Voice"
    // exposed as the three parameters, the three sources routed to them and the channel carriers.
    static SoundManager& Create(Platform::Engine::GameObject* parent = nullptr);
    // The same tree on object, for a template builder (the manager wakes once the template is built).
    static SoundManager& Build(Platform::Engine::GameObject& object);

    // Before the object first wakes (the channel sources are added then).
    void SetReferences(References references) { m_refs = std::move(references); }
    const References& GetReferences() const noexcept { return m_refs; }
    // Where music that is not built in comes from; the scene root sets it.
    void SetAssetLoader(AssetLoader* loader) noexcept { m_assetLoader = loader; }

    // ---- Music ----
    void PlayBgm(BGM bgm, bool isLoop);
    // The only start that can play music outside the built-in list; the result tells whether the
    // BGM is current or no clip was found.
    Platform::Task<bool> PlayBgmAsync(BGM bgm, bool isLoop);
    // Leaves CurrentPlayBgm at None, so a later request by value starts its music even if it is
    // the same clip.
    void PlayBgm(std::shared_ptr<Platform::Assets::AudioClip> clip, bool isLoop);
    // Plays the entries in order and loops the last. Each has to be a built-in BGM, because the
    // list does not ask the asset loader. An empty list just stops the music.
    void PlayBgm(std::vector<BGM> bgms);
    void StopBgm();
    void PauseBgm();
    void ResumeBgm();
    bool IsPlayingBgm() const;
    // Position in the current music, or 0 without a source.
    float GetPlayingTime() const;
    // fadeTime is in the unit of Time::DeltaTime; exactly 0 starts at the normal volume with no
    // fade.
    void FadeInBgm(std::shared_ptr<Platform::Assets::AudioClip> clip, bool isLoop, float fadeTime);
    void FadeOutBgm(float fadeTime);
    // Remembered even without a mixer, and used again for fades and after each stop.
    void SetBgmVolume(float volume);
    // Reaches the mixer at once, but a channel takes the new value only when its next clip or fade
    // starts.
    void SetSeVolume(float volume);
    void SetVoiceVolume(float volume);
    // A factor on top of the BGM volume, clamped to 0..1; it lowers the music without losing the
    // volume that was set.
    void SetBgmVolumeScale(float bgmScale);
    static float ConvertToDecibel(float volume);

    // ---- Effects ----
    void PlaySe(SE se);
    int PlaySe(std::shared_ptr<Platform::Assets::AudioClip> clip, bool useChannel);
    // Both fades run between 0 and SeVolume, whatever the source's volume is at that moment. A
    // channel that does not exist is ignored.
    void FadeInSe(int channel, float fadeTime);
    void FadeOutSe(int channel, float fadeTime);

    // ---- Voices ----
    int PlayVoice(std::shared_ptr<Platform::Assets::AudioClip> clip, bool useChannel);
    // Acts on the shared voice source only; a voice on a channel needs the overload with its
    // index.
    void StopVoice();
    void StopVoice(int channel);
    bool IsPlayingVoice() const;
    bool IsPlayingVoice(int channel) const;

    // ---- Built-in clips ----
    bool IsLoadableBgm(const std::string& fileName) const;
    // True only for names in the built-in effect table. A downloaded one such as "se_04_levelup"
    // is not there, so it gives false here and null from GetSeAudioClip.
    bool IsLoadableSe(const std::string& fileName) const;
    bool IsLoadableVoice(const std::string& fileName) const;
    std::shared_ptr<Platform::Assets::AudioClip> GetBgmAudioClip(const std::string& fileName);
    std::shared_ptr<Platform::Assets::AudioClip> GetSeAudioClip(const std::string& fileName);
    std::shared_ptr<Platform::Assets::AudioClip> GetVoiceAudioClip(const std::string& fileName);

    // The file name of a value; empty for None.
    static std::string_view BgmFileName(BGM bgm);
    static std::string_view SeFileName(SE se);
    static const std::vector<std::string>& ResourcesBgmFileNames();
    static const std::vector<std::string>& VoiceFileNames();

    BGM CurrentPlayBgm() const noexcept { return m_currentPlayBgm; }
    // The volume as it was set, without the scale and without the level of a running fade.
    float BgmVolume() const noexcept { return m_bgmVolume; }
    float SeVolume() const noexcept { return m_seVolume; }
    float VoiceVolume() const noexcept { return m_voiceVolume; }
    float BgmVolumeScale() const noexcept { return m_bgmVolumeScale; }
    // Null for an index outside 0..3 and for a channel whose carrier was missing at wake-up.
    Platform::Audio::AudioSource* SeChannel(int channel) const;
    Platform::Audio::AudioSource* VoiceChannel(int channel) const;

protected:
    // Adds the channel sources to the carriers, once; carriers set later get none.
    void Awake() override;

private:
    // Checks the name against the built-in list first, so null is the normal answer for downloaded
    // music.
    std::shared_ptr<Platform::Assets::AudioClip> LoadBgm(const std::string& fileName);
    std::shared_ptr<Platform::Assets::AudioClip> LoadSe(SE se);
    std::shared_ptr<Platform::Assets::AudioClip> LoadVoice(const std::string& fileName);
    void StartBgmClip(std::shared_ptr<Platform::Assets::AudioClip> clip, bool isLoop);
    // StopBgm without ending the play list: the list's own starts.
    void StopBgmKeepingList();
    // Takes a linear volume and converts it to decibels. Does nothing without a mixer.
    void SetMixer(const char* parameter, float volume);
    int PlayOnChannel(std::array<Platform::Audio::AudioSource*, 4>& channels, std::deque<std::int32_t>& log,
                      float volume, std::shared_ptr<Platform::Assets::AudioClip> clip);
    Platform::Engine::Routine PlayBgmList(std::vector<BGM> bgms);
    Platform::Engine::Routine ProcFadeBgmVolume(float startVolume, float endVolume, float time);
    // Runs the fade and then the stop as one routine, so that stopping its handle cancels both.
    Platform::Engine::Routine FadeOutThenStop(float startVolume, float fadeTime);
    Platform::Engine::Routine ProcFadeSeVolume(int channel, float startVolume, float endVolume, float time);

    References m_refs;
    // Not owned. While null, PlayBgmAsync can play built-in music only.
    AssetLoader* m_assetLoader = nullptr;
    // The index is the channel number handed to callers, so entries must not be reordered.
    std::array<Platform::Audio::AudioSource*, 4> m_seChannels{};
    std::array<Platform::Audio::AudioSource*, 4> m_voiceChannels{};
    // Channel indices in the order clips were started on them, newest at the back. PlayOnChannel
    // takes from the front when no channel is idle.
    std::deque<std::int32_t> m_seChannelLog;
    std::deque<std::int32_t> m_voiceChannelLog;
    float m_bgmVolume = 1;
    float m_seVolume = 1;
    float m_voiceVolume = 1;
    float m_bgmVolumeScale = 1;
    std::map<SE, std::shared_ptr<Platform::Assets::AudioClip>> m_seAudioCache;
    // Written after each start by value; PlayBgm and PlayBgmAsync compare against it to ignore a
    // repeated request.
    BGM m_currentPlayBgm = BGM::None;
    // Valid from the start of a play list until StopBgm clears it, so it may outlast the routine
    // itself.
    Platform::Engine::RoutineHandle m_bgmsPlayCoroutine;
    // Holds either a fade in or a fade out, since both drive the same mixer parameter; a new fade
    // stops the one held here first.
    Platform::Engine::RoutineHandle m_fadeVolumeCoroutine;
};

}  // namespace VRDA::UI::Project
