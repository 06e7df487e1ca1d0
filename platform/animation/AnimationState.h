#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/Skeleton.h"

namespace Platform::Animation {

// One animation playing on a track. Callbacks set here fire before the state's own.
struct TrackEntry {
    int trackIndex = 0;
    const AnimationData* animation = nullptr;  // null: the empty animation
    bool loop = false;
    float trackTime = 0;
    float timeScale = 1;
    std::function<void(TrackEntry&)> complete;
    std::function<void(TrackEntry&, const EventData&)> event;

    bool IsEmpty() const noexcept { return animation == nullptr; }
    // The animation's own time: the track time within one loop, or held at the end.
    float AnimationTime() const;

private:
    friend class AnimationState;
    bool fresh = true;  // nothing has been advanced yet: events at time 0 are still due
};

// Tracks 0 to 4 of a skeleton, applied in track order (later tracks override what earlier ones
// key). Each update advances every track and raises, per track in timeline order, its events
// and its completions (each pass of a loop, once for one that does not loop).
class AnimationState {
public:
    static constexpr int TRACK_COUNT = 5;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {}

    // Throws ArgumentOutOfRangeException for a track outside 0..4 and ArgumentException for an
    // animation the skeleton does not have.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    std::shared_ptr<TrackEntry> SetAnimation(int track, const AnimationData& animation, bool loop);
    // Ends the track at once (the mix duration may only be 0): its parts return to the set-up pose.
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
    void ClearTracks();
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;

    float TimeScale() const noexcept { return m_timeScale; }
    void SetTimeScale(float scale) noexcept { m_timeScale = scale; }

    std::function<void(TrackEntry&)> complete;
    std::function<void(TrackEntry&, const EventData&)> event;

    // Sees every event (event set) and completion (event null) after the callbacks above, for
    // waits that must not take a callback from the code that set it. Answers an id for
    // RemoveObserver; ids are never reused, also across states.
    using Observer = std::function<void(TrackEntry&, const EventData* event)>;
    std::uint64_t AddObserver(Observer observer);
    void RemoveObserver(std::uint64_t id);

    void Update(float seconds);
    void Apply(Skeleton& skeleton) const;

private:
    void CheckTrack(int track) const;

    std::shared_ptr<const SkeletonData> m_data;
    void Notify(TrackEntry& entry, const EventData* event);

    std::array<std::shared_ptr<TrackEntry>, TRACK_COUNT> m_tracks;
    float m_timeScale = 1;
    std::vector<std::pair<std::uint64_t, Observer>> m_observers;
};

}  // namespace Platform::Animation
