/*
 * Turns requests for music, effects and voices into clips on engine audio sources, and linear
 * volumes into mixer decibels. Build makes the object tree and hands over its references before
 * Awake adds the channel sources. A music value becomes a file name, then a clip, and starts in
 * StartBgmClip after a stop that also ends a running fade. Built-in music comes from resources,
 * and PlayBgmAsync alone asks the asset loader for the rest. Effects and voices go to a shared
 * source or through PlayOnChannel to a numbered channel, whose index serves later fades, stops and
 * queries.
 */
#include "ui/shell/project/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "ui/shell/project/AssetLoader.h"

namespace VRDA::UI::Project {
namespace {

using Platform::Assets::AudioClip;
using Platform::Audio::AudioSource;
using Platform::Engine::Routine;
using Platform::Engine::Wait::NextFrame;

struct SeFile {
    SoundManager::SE se;
    const char* fileName;
};

// In table order: the first value of a shared file answers its lookups.
constexpr SeFile SE_FILE_NAME_DICT[] = {
    {SoundManager::SE::ButtonTap_Positive, "se_01_tap_positive"},
    {SoundManager::SE::ButtonTap_Negative, "se_01_tap_negative"},
    {SoundManager::SE::TapChange, "se_01_tap_common"},
    {SoundManager::SE::ButtonChange, "se_01_change_button"},
    {SoundManager::SE::ValueChange, "se_01_animation_number"},
    {SoundManager::SE::ProgressBarChange, "se_01_animation_progressbar"},
    {SoundManager::SE::ButtonTap_Common, "se_01_tap_common"},
};

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The clamp matters on the last step of a fade: with time 1 and elapsed 1.02 the fraction is held
// at 1, so the result does not overshoot. From 0.8 to 0 at fraction 0.25 gives 0.6.
float Lerp(float from, float to, float fraction) {
    return from + (to - from) * std::clamp(fraction, 0.0f, 1.0f);
}

std::shared_ptr<AudioClip> LoadBuiltIn(const std::string& path) {
    return Platform::Assets::Resources::Load<AudioClip>(path);
}

}  // namespace

SoundManager::SoundManager() = default;

SoundManager& SoundManager::Create(Platform::Engine::GameObject* parent) {
    auto* object = Platform::Engine::GameObject::Create("SoundManager", parent);
    // Inactive while it is built, so that the manager wakes with its references set.
    object->SetActive(false);
    auto& manager = Build(*object);
    object->SetActive(true);
    return manager;
}

// Does not change whether object is active. It should come in inactive: on an active one the
// manager would wake inside AddComponent, before SetReferences, and Awake would find no carriers.
SoundManager& SoundManager::Build(Platform::Engine::GameObject& object) {
    auto mixer = std::make_shared<Platform::Audio::AudioMixer>();
    References refs;
    refs.audioMixer = mixer;
    // The group has to exist before a parameter is exposed on it and before FindGroup looks it up.
    // Group and parameter names differ: "BGM" is the group, "BGMVolume" the parameter that
    // SetMixer writes.
    auto source = [&](const char* name, const char* group, const char* parameter) {
        mixer->CreateGroup(group);
        mixer->ExposeParameter(parameter, group);
        auto& added = Platform::Engine::GameObject::Create(name, &object)->AddComponent<AudioSource>();
        added.SetOutputGroup(mixer->FindGroup(group));
        return &added;
    };
    refs.bgmAudioSource = source("Bgm", "BGM", BGM_MIXER_NAME);
    refs.seAudioSource = source("Se", "SE", SE_MIXER_NAME);
    refs.voiceAudioSource = source("Voice", "Voice", VOICE_MIXER_NAME);
    refs.bgmAudioSource->SetLoop(true);
    refs.seChannelObj = Platform::Engine::GameObject::Create("SeChannels", &object);
    refs.voiceChannelObj = Platform::Engine::GameObject::Create("VoiceChannels", &object);
    auto& manager = object.AddComponent<SoundManager>();
    manager.SetReferences(std::move(refs));
    return manager;
}

// A missing carrier leaves its four entries null, which SeChannel and VoiceChannel pass on and
// PlayOnChannel skips. The sources get no output group here; their loudness is set on the source
// itself when a clip starts.
void SoundManager::Awake() {
    for (int i = 0; i < SE_CHANNEL_MAX; ++i) {
        m_seChannels[i] = m_refs.seChannelObj ? &m_refs.seChannelObj->AddComponent<AudioSource>() : nullptr;
    }
    for (int i = 0; i < VOICE_CHANNEL_MAX; ++i) {
        m_voiceChannels[i] =
            m_refs.voiceChannelObj ? &m_refs.voiceChannelObj->AddComponent<AudioSource>() : nullptr;
    }
}

// The views point at string literals, so they stay valid for the whole run.
std::string_view SoundManager::BgmFileName(BGM bgm) {
    switch (bgm) {
        case BGM::None:
            return {};
        case BGM::Common:
            return "bgm_common";
        case BGM::GachaList:
            return "bgm_gac_list";
        case BGM::Gacha_Intro:
            return "bgm_gac_animation_intro";
        case BGM::Gacha_Loop:
            return "bgm_gac_animation_loop";
        case BGM::FightList:
            return "bgm_bat_list";
        case BGM::Fight:
            return "bgm_bat_animation";
        case BGM::Result:
            return "bgm_bat_result";
        case BGM::Training:
            return "bgm_tra_animation";
        case BGM::Event:
            return "bgm_eve_main";
        case BGM::Download:
            return "music_vocal_theme";
        default:
            return {};
    }
}

std::string_view SoundManager::SeFileName(SE se) {
    for (const auto& entry : SE_FILE_NAME_DICT) {
        if (entry.se == se) {
            return entry.fileName;
        }
    }
    return {};
}

// LoadBgm refuses a name outside this list before it touches the resources. Common, Gacha_Intro,
// Gacha_Loop and Download are covered; Fight gives "bgm_bat_animation", which is not here, so it
// can only start through PlayBgmAsync.
const std::vector<std::string>& SoundManager::ResourcesBgmFileNames() {
    static const std::vector<std::string> names = {"bgm_common", "bgm_gac_animation_intro",
                                                   "bgm_gac_animation_loop", "music_vocal_theme"};
    return names;
}

// Built once, on the first call: 15 names, from "voice_promo_00101_06" to "voice_promo_00115_06".
const std::vector<std::string>& SoundManager::VoiceFileNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (int number = 101; number <= 115; ++number) {
            list.push_back("voice_promo_00" + std::to_string(number) + "_06");
        }
        return list;
    }();
    return names;
}

// Volume 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB. At 0 the logarithm is minus infinity,
// which the clamp turns into DECIBEL_MIN; volumes above 1 stay at 0 dB.
float SoundManager::ConvertToDecibel(float volume) {
    return std::clamp(20.0f * std::log10(volume), DECIBEL_MIN, DECIBEL_MAX);
}

void SoundManager::SetMixer(const char* parameter, float volume) {
    if (m_refs.audioMixer) {
        m_refs.audioMixer->SetFloat(parameter, ConvertToDecibel(volume));
    }
}

// Keeps the volume unscaled and applies the scale only on the way to the mixer, so a later scale
// change can start from the original value. Volume 0.8 at scale 0.5 sends 0.4, about -8 dB.
void SoundManager::SetBgmVolume(float volume) {
    m_bgmVolume = volume;
    SetMixer(BGM_MIXER_NAME, m_bgmVolumeScale * volume);
}

void SoundManager::SetSeVolume(float volume) {
    m_seVolume = volume;
    SetMixer(SE_MIXER_NAME, volume);
}

void SoundManager::SetVoiceVolume(float volume) {
    m_voiceVolume = volume;
    SetMixer(VOICE_MIXER_NAME, volume);
}

void SoundManager::SetBgmVolumeScale(float bgmScale) {
    m_bgmVolumeScale = std::clamp(bgmScale, 0.0f, 1.0f);
    // Sends the stored volume again, since the mixer only learns of a new scale through
    // SetBgmVolume.
    SetBgmVolume(m_bgmVolume);
}

// ---- Built-in clips ----

std::shared_ptr<AudioClip> SoundManager::LoadBgm(const std::string& fileName) {
    return IsLoadableBgm(fileName) ? LoadBuiltIn(BGM_PATH + fileName) : nullptr;
}

// The cache is keyed by value, not by file: TapChange and ButtonTap_Common share a file but get an
// entry each. Entries are never removed, so a clip is held as long as the manager lives.
std::shared_ptr<AudioClip> SoundManager::LoadSe(SE se) {
    if (const auto cached = m_seAudioCache.find(se); cached != m_seAudioCache.end()) {
        return cached->second;
    }
    const auto fileName = SeFileName(se);
    if (fileName.empty()) {
        return nullptr;
    }
    auto clip = LoadBuiltIn(SE_PATH + std::string(fileName));
    m_seAudioCache[se] = clip;
    return clip;
}

std::shared_ptr<AudioClip> SoundManager::LoadVoice(const std::string& fileName) {
    return IsLoadableVoice(fileName) ? LoadBuiltIn(VOICE_PATH + fileName) : nullptr;
}

bool SoundManager::IsLoadableBgm(const std::string& fileName) const {
    return Contains(ResourcesBgmFileNames(), fileName);
}

bool SoundManager::IsLoadableSe(const std::string& fileName) const {
    return std::any_of(std::begin(SE_FILE_NAME_DICT), std::end(SE_FILE_NAME_DICT),
                       [&](const SeFile& entry) { return fileName == entry.fileName; });
}

bool SoundManager::IsLoadableVoice(const std::string& fileName) const {
    return Contains(VoiceFileNames(), fileName);
}

std::shared_ptr<AudioClip> SoundManager::GetBgmAudioClip(const std::string& fileName) {
    return LoadBgm(fileName);
}

// For "se_01_tap_common" the first match is TapChange, so the clip is loaded and cached under that
// value.
std::shared_ptr<AudioClip> SoundManager::GetSeAudioClip(const std::string& fileName) {
    for (const auto& entry : SE_FILE_NAME_DICT) {
        if (fileName == entry.fileName) {
            return LoadSe(entry.se);
        }
    }
    return nullptr;
}

std::shared_ptr<AudioClip> SoundManager::GetVoiceAudioClip(const std::string& fileName) {
    return LoadVoice(fileName);
}

// ---- Music ----

void SoundManager::StartBgmClip(std::shared_ptr<AudioClip> clip, bool isLoop) {
    auto* source = m_refs.bgmAudioSource;
    if (!source) {
        return;
    }
    source->SetClip(std::move(clip));
    source->SetLoop(isLoop);
    source->Play();
    // Music started by clip or by the list has no value to remember. The overloads that know one
    // set it after this has run.
    m_currentPlayBgm = BGM::None;
}

// The null check comes before StopBgm, so a failed load passed in here leaves the running music
// alone.
void SoundManager::PlayBgm(std::shared_ptr<AudioClip> clip, bool isLoop) {
    if (!clip) {
        return;
    }
    StopBgm();
    StartBgmClip(std::move(clip), isLoop);
}

// Asking for the value already remembered does nothing: the music does not restart and a different
// isLoop is not applied. A value without a built-in clip also changes nothing, and the old music
// goes on.
void SoundManager::PlayBgm(BGM bgm, bool isLoop) {
    if (bgm == m_currentPlayBgm) {
        return;
    }
    auto clip = LoadBgm(std::string(BgmFileName(bgm)));
    if (!clip) {
        return;
    }
    PlayBgm(std::move(clip), isLoop);
    // Has to follow PlayBgm, which resets the remembered value to None.
    m_currentPlayBgm = bgm;
    if (m_assetLoader) {
        m_assetLoader->RemoveCachedSceneBgm();
    }
}

// Yields true when the value was already current or its clip was started, and false when neither
// the resources nor the asset loader gave a clip; in that case this call leaves the music as it
// was.
Platform::Task<bool> SoundManager::PlayBgmAsync(BGM bgm, bool isLoop) {
    if (bgm == m_currentPlayBgm) {
        co_return true;
    }
    const std::string fileName(BgmFileName(bgm));
    auto clip = LoadBgm(fileName);
    if (clip) {
        if (m_assetLoader) {
            m_assetLoader->RemoveCachedSceneBgm();
        }
    } else if (m_assetLoader) {
        auto loading = m_assetLoader->LoadSceneBgm(fileName);
        clip = co_await loading;
    }
    if (!clip) {
        co_return false;
    }
    PlayBgm(std::move(clip), isLoop);
    m_currentPlayBgm = bgm;
    co_return true;
}

void SoundManager::PlayBgm(std::vector<BGM> bgms) {
    // Every other start ends a running list; the list's own starts do not.
    StopBgm();
    m_bgmsPlayCoroutine = StartCoroutine(PlayBgmList(std::move(bgms)));
}

// For {Gacha_Intro, Gacha_Loop} the intro starts without looping, the routine looks once a frame
// until it has ended, then the loop starts with looping on and the routine finishes. A value
// without a built-in clip ends the list at that point. CurrentPlayBgm is None from the first start
// on, because the list goes straight to StartBgmClip.
Routine SoundManager::PlayBgmList(std::vector<BGM> bgms) {
    if (bgms.empty()) {
        co_return;
    }
    const BGM last = bgms.back();
    for (const BGM bgm : bgms) {
        auto clip = LoadBgm(std::string(BgmFileName(bgm)));
        if (!clip) {
            co_return;
        }
        StopBgmKeepingList();
        StartBgmClip(std::move(clip), bgm == last);
        if (bgm != last) {
            while (m_refs.bgmAudioSource->IsPlaying()) {
                co_yield NextFrame();
            }
        }
    }
}

void SoundManager::StopBgm() {
    // The list has to end before the source stops: PlayBgmList waits for the source to fall silent
    // and would take the stop as its cue for the next entry.
    if (m_bgmsPlayCoroutine.IsValid()) {
        StopCoroutine(m_bgmsPlayCoroutine);
        m_bgmsPlayCoroutine = {};
    }
    StopBgmKeepingList();
}

void SoundManager::StopBgmKeepingList() {
    if (m_fadeVolumeCoroutine.IsValid()) {
        StopCoroutine(m_fadeVolumeCoroutine);
        m_fadeVolumeCoroutine = {};
    }
    // Puts the stored volume back on the mixer; a fade cut halfway would otherwise leave the next
    // music at its partial level.
    SetBgmVolume(m_bgmVolume);
    auto* source = m_refs.bgmAudioSource;
    if (source && source->Clip() && source->IsPlaying()) {
        auto clip = source->Clip();
        source->Stop();
        // Unloaded only after Stop, when the source no longer plays from this data.
        clip->UnloadAudioData();
        source->SetClip(nullptr);
        // Without this, asking for the same BGM again would return early in PlayBgm and stay
        // silent.
        m_currentPlayBgm = BGM::None;
    }
}

void SoundManager::PauseBgm() {
    if (m_refs.bgmAudioSource && m_refs.bgmAudioSource->IsPlaying()) {
        m_refs.bgmAudioSource->Pause();
    }
}

void SoundManager::ResumeBgm() {
    auto* source = m_refs.bgmAudioSource;
    if (!source || !source->Clip()) {
        return;
    }
    // A paused clip goes on where it stopped; any other starts again.
    source->UnPause();
    if (!source->IsPlaying()) {
        source->Play();
    }
}

bool SoundManager::IsPlayingBgm() const {
    return m_refs.bgmAudioSource && m_refs.bgmAudioSource->IsPlaying();
}

float SoundManager::GetPlayingTime() const {
    return m_refs.bgmAudioSource ? m_refs.bgmAudioSource->Time() : 0;
}

// Writes only the mixer and leaves m_bgmVolume alone, so a stop can restore the normal level. From
// 0 to 0.8 over 2 seconds, the volume after 0.5 seconds is 0.2. With time 0 the loop is skipped,
// so there is no division by zero and endVolume applies at once.
Routine SoundManager::ProcFadeBgmVolume(float startVolume, float endVolume, float time) {
    SetMixer(BGM_MIXER_NAME, startVolume);
    float elapsed = 0;
    while (elapsed < time) {
        elapsed += Platform::Engine::Time::DeltaTime();
        SetMixer(BGM_MIXER_NAME, Lerp(startVolume, endVolume, elapsed / time));
        co_yield NextFrame();
    }
    SetMixer(BGM_MIXER_NAME, endVolume);
}

void SoundManager::FadeInBgm(std::shared_ptr<AudioClip> clip, bool isLoop, float fadeTime) {
    // Comes before the fade is started, because PlayBgm stops a running fade and would end this
    // one too.
    PlayBgm(std::move(clip), isLoop);
    if (fadeTime == 0) {
        return;
    }
    if (m_fadeVolumeCoroutine.IsValid()) {
        StopCoroutine(m_fadeVolumeCoroutine);
    }
    // The target is the same product that SetBgmVolume sends, so the fade ends exactly at the
    // normal level.
    m_fadeVolumeCoroutine = StartCoroutine(ProcFadeBgmVolume(0, m_bgmVolume * m_bgmVolumeScale, fadeTime));
}

Routine SoundManager::FadeOutThenStop(float startVolume, float fadeTime) {
    co_yield ProcFadeBgmVolume(startVolume, 0, fadeTime);
    // This routine is the running fade: it ends here, so StopBgm must not stop it.
    m_fadeVolumeCoroutine = {};
    // Also restores the stored volume, so that later music does not start at the 0 the fade ended
    // on.
    StopBgm();
}

// Returns before the fade is over: until then the music plays on and CurrentPlayBgm keeps its
// value. A time of 0 stops at once.
void SoundManager::FadeOutBgm(float fadeTime) {
    if (fadeTime == 0) {
        StopBgm();
        return;
    }
    if (m_fadeVolumeCoroutine.IsValid()) {
        StopCoroutine(m_fadeVolumeCoroutine);
    }
    m_fadeVolumeCoroutine = StartCoroutine(FadeOutThenStop(m_bgmVolume * m_bgmVolumeScale, fadeTime));
}

// ---- Effects and voices ----

AudioSource* SoundManager::SeChannel(int channel) const {
    return channel >= 0 && channel < SE_CHANNEL_MAX ? m_seChannels[channel] : nullptr;
}

AudioSource* SoundManager::VoiceChannel(int channel) const {
    return channel >= 0 && channel < VOICE_CHANNEL_MAX ? m_voiceChannels[channel] : nullptr;
}

// Takes the idle channel with the lowest index: with 0 and 2 busy it picks 1. Null entries are
// passed over. The result is -1 only if no channel is idle and none has been logged, as when Awake
// had no carrier to add sources to.
int SoundManager::PlayOnChannel(std::array<AudioSource*, 4>& channels, std::deque<std::int32_t>& log,
                                float volume, std::shared_ptr<AudioClip> clip) {
    int channel = -1;
    for (int i = 0; i < static_cast<int>(channels.size()); ++i) {
        if (channels[i] && !channels[i]->IsPlaying()) {
            channel = i;
            break;
        }
    }
    if (channel < 0) {
        if (log.empty()) {
            return -1;
        }
        channel = log.front();
        log.pop_front();
        channels[channel]->Stop();
    }
    auto* source = channels[channel];
    // Set for each clip, since a fade may have left this source at another volume.
    source->SetVolume(volume);
    source->SetClip(std::move(clip));
    source->Play();
    log.push_back(channel);
    return channel;
}

void SoundManager::PlaySe(SE se) {
    auto clip = LoadSe(se);
    if (clip && m_refs.seAudioSource) {
        m_refs.seAudioSource->PlayOneShot(std::move(clip));
    }
}

// With useChannel the result is the channel to hand to FadeInSe or FadeOutSe. On the shared source
// the result is -1 even though the clip plays: it means no channel, not failure.
int SoundManager::PlaySe(std::shared_ptr<AudioClip> clip, bool useChannel) {
    if (!clip) {
        return -1;
    }
    if (useChannel) {
        return PlayOnChannel(m_seChannels, m_seChannelLog, m_seVolume, std::move(clip));
    }
    if (m_refs.seAudioSource) {
        m_refs.seAudioSource->PlayOneShot(std::move(clip));
    }
    return -1;
}

// Uses the channel entry without a check, so it may only be started for a channel that SeChannel
// has found.
Routine SoundManager::ProcFadeSeVolume(int channel, float startVolume, float endVolume, float time) {
    auto* source = m_seChannels[channel];
    source->SetVolume(startVolume);
    float elapsed = 0;
    while (elapsed < time) {
        elapsed += Platform::Engine::Time::DeltaTime();
        source->SetVolume(Lerp(startVolume, endVolume, elapsed / time));
        co_yield NextFrame();
    }
    source->SetVolume(endVolume);
}

void SoundManager::FadeInSe(int channel, float fadeTime) {
    if (SeChannel(channel)) {
        StartCoroutine(ProcFadeSeVolume(channel, 0, m_seVolume, fadeTime));
    }
}

// Only the volume falls: the source is not stopped, and the channel counts as busy until its clip
// ends.
void SoundManager::FadeOutSe(int channel, float fadeTime) {
    if (SeChannel(channel)) {
        StartCoroutine(ProcFadeSeVolume(channel, m_seVolume, 0, fadeTime));
    }
}

// Unlike PlaySe, this stops the shared source first, so a new voice there cuts off the one before
// it. Voices on channels are not affected.
int SoundManager::PlayVoice(std::shared_ptr<AudioClip> clip, bool useChannel) {
    if (!clip) {
        return -1;
    }
    if (useChannel) {
        return PlayOnChannel(m_voiceChannels, m_voiceChannelLog, m_voiceVolume, std::move(clip));
    }
    if (m_refs.voiceAudioSource) {
        m_refs.voiceAudioSource->Stop();
        m_refs.voiceAudioSource->PlayOneShot(std::move(clip));
    }
    return -1;
}

void SoundManager::StopVoice() {
    if (m_refs.voiceAudioSource) {
        m_refs.voiceAudioSource->Stop();
    }
}

void SoundManager::StopVoice(int channel) {
    if (auto* source = VoiceChannel(channel)) {
        source->Stop();
    }
}

bool SoundManager::IsPlayingVoice() const {
    return m_refs.voiceAudioSource && m_refs.voiceAudioSource->IsPlaying();
}

// An index out of range gives false, so the -1 that PlayVoice may return can be passed in
// directly.
bool SoundManager::IsPlayingVoice(int channel) const {
    const auto* source = VoiceChannel(channel);
    return source && source->IsPlaying();
}

}  // namespace VRDA::UI::Project
