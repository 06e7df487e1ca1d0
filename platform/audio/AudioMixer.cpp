/*
 * Works out volumes through a tree of groups and lets named parameters set them. Each group stores
 * only its own dB; Gain walks up the parents on every call, so a change to a parent reaches its
 * descendants at once. A parameter must be exposed for an existing group before SetFloat or
 * GetFloat can use it.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>

#include "platform/core/Exceptions.h"

namespace Platform::Audio {

float AudioMixerGroup::DbToGain(float db) {
    // -20 dB gives 10^(-1) = 0.1, 0 dB gives 1, and positive values give more than 1.
    return db <= SILENT_DB ? 0.0f : std::pow(10.0f, db / 20.0f);
}

float AudioMixerGroup::Gain() const {
    float gain = 1;
    // A group at -20 dB under a Master at -20 dB gets 0.1 * 0.1 = 0.01; one silent ancestor makes
    // it 0.
    for (const AudioMixerGroup* group = this; group; group = group->m_parent)
        gain *= DbToGain(group->m_volumeDb);
    return gain;
}

AudioMixer::AudioMixer() {
    m_groups.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup("Master", nullptr)));
}

AudioMixerGroup& AudioMixer::CreateGroup(std::string name, AudioMixerGroup* parent) {
    if (FindGroup(name))
        throw ArgumentException("The mixer has a group " + name + " already.");
    // Each group is its own heap object, so references and parent pointers survive the vector's
    // growth.
    m_groups.push_back(
        std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(std::move(name), parent ? parent : &Master())));
    return *m_groups.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& group : m_groups) {
        if (group->Name() == name)
            return group.get();
    }
    return nullptr;
}

void AudioMixer::ExposeParameter(std::string name, std::string_view group) {
    AudioMixerGroup* found = FindGroup(group);
    if (!found)
        throw KeyNotFoundException("The mixer has no group " + std::string(group) + ".");
    // Exposing a name again points it at the new group.
    m_parameters[std::move(name)] = found;
}

bool AudioMixer::SetFloat(std::string_view parameter, float db) {
    const auto found = m_parameters.find(parameter);
    if (found == m_parameters.end())
        return false;
    found->second->SetVolumeDb(db);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& db) const {
    const auto found = m_parameters.find(parameter);
    if (found == m_parameters.end())
        return false;
    db = found->second->VolumeDb();
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    return SetFloat(parameter, 0);
}

}  // namespace Platform::Audio
