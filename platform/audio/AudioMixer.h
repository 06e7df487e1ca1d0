#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Audio {

// A group of the mixer: its volume in dB over its parent's.
class AudioMixerGroup {
public:
    static constexpr float SILENT_DB = -80;

    const std::string& Name() const noexcept { return m_name; }
    AudioMixerGroup* Parent() const noexcept { return m_parent; }
    float VolumeDb() const noexcept { return m_volumeDb; }
    void SetVolumeDb(float db) noexcept { m_volumeDb = db; }
    // The linear gain through the parents: the product of 10^(dB/20), 0 at -80 dB and below.
    float Gain() const;

    static float DbToGain(float db);

private:
    friend class AudioMixer;
    AudioMixerGroup(std::string name, AudioMixerGroup* parent) : m_name(std::move(name)), m_parent(parent) {}

    std::string m_name;
    AudioMixerGroup* m_parent = nullptr;
    float m_volumeDb = 0;
};

// The mixer sources play through: a tree of groups under "Master" and parameters exposed by
// name, each the volume of one group in dB.
class AudioMixer {
public:
    AudioMixer();

    AudioMixerGroup& Master() { return *m_groups.front(); }
    // Under parent (Master when null). Throws ArgumentException for a name taken.
    AudioMixerGroup& CreateGroup(std::string name, AudioMixerGroup* parent = nullptr);
    AudioMixerGroup* FindGroup(std::string_view name) const;
    // Throws KeyNotFoundException for a group not of this mixer.
    void ExposeParameter(std::string name, std::string_view group);

    // Answer false for a parameter that is not exposed.
    bool SetFloat(std::string_view parameter, float db);
    bool GetFloat(std::string_view parameter, float& db) const;
    // Back to 0 dB.
    bool ClearFloat(std::string_view parameter);

private:
    std::vector<std::unique_ptr<AudioMixerGroup>> m_groups;
    std::map<std::string, AudioMixerGroup*, std::less<>> m_parameters;
};

}  // namespace Platform::Audio
