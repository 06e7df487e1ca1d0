/*
 * Plays up to five animations on one skeleton and turns their time into callbacks and a pose.
 * SetAnimation and SetEmptyAnimation put a new TrackEntry into a slot, Update moves the time of
 * the entries and raises what the step crossed, and Apply reads those times and writes the parts.
 * A pose shows the new time only when Apply follows Update. Entries are shared pointers, so code
 * may go on holding one after its slot has been refilled or cleared.
 */
#include "platform/animation/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"

namespace Platform::Animation {

float TrackEntry::AnimationTime() const {
    if (!animation)
        return 0;
    const float duration = animation->duration;
    if (duration <= 0)
        return 0;
    // With a duration of 2, a track time of 5 gives 1 when looped and 2 when not. A looped time of
    // exactly 2 gives 0, the start of the next pass.
    if (loop)
        return std::fmod(trackTime, duration);
    return std::min(trackTime, duration);
}

void AnimationState::CheckTrack(int track) const {
    if (track < 0 || track >= TRACK_COUNT) {
        throw ArgumentOutOfRangeException("Tracks are 0 to 4.");
    }
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    CheckTrack(track);
    const AnimationData* animation = m_data->FindAnimationExact(name);
    if (!animation) {
        throw ArgumentException("The skeleton has no animation " + std::string(name) + ".");
    }
    return SetAnimation(track, *animation, loop);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const AnimationData& animation,
                                                         bool loop) {
    CheckTrack(track);
    auto entry = std::make_shared<TrackEntry>();
    entry->trackIndex = track;
    // Only the address is kept, so the animation must outlive the entry's use. The overload by
    // name finds it in m_data, which this state holds.
    entry->animation = &animation;
    entry->loop = loop;
    m_tracks[static_cast<std::size_t>(track)] = entry;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    CheckTrack(track);
    if (mixDuration != 0) {
        throw ArgumentOutOfRangeException("Animations are not mixed: the mix duration must be 0.");
    }
    // The animation stays null, so Update and Apply pass over the entry, while GetCurrent still
    // answers an entry and not null.
    auto entry = std::make_shared<TrackEntry>();
    entry->trackIndex = track;
    m_tracks[static_cast<std::size_t>(track)] = entry;
    return entry;
}

void AnimationState::ClearTracks() {
    for (auto& track : m_tracks)
        track.reset();
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    CheckTrack(track);
    return m_tracks[static_cast<std::size_t>(track)];
}

std::uint64_t AnimationState::AddObserver(Observer observer) {
    // One counter serves all states and the first id is 1, so 0 matches no observer.
    static std::uint64_t last = 0;
    m_observers.emplace_back(++last, std::move(observer));
    return last;
}

void AnimationState::RemoveObserver(std::uint64_t id) {
    std::erase_if(m_observers, [id](const auto& each) { return each.first == id; });
}

void AnimationState::Notify(TrackEntry& entry, const EventData* event) {
    // By index, on copies: an observer may add or remove observers.
    for (std::size_t i = 0; i < m_observers.size(); ++i) {
        const Observer observe = m_observers[i].second;
        observe(entry, event);
    }
}

void AnimationState::Update(float seconds) {
    struct Due {
        float at;
        int kind;  // 0 event, 1 completion: events at a loop's end come before it completes
        const EventData* event;
    };
    std::vector<Due> due;
    // The copied pointer keeps the entry alive if a callback replaces it or clears the tracks.
    // Slots are read as the loop gets to them, so an entry that a callback puts on a later track
    // is advanced in this same update.
    for (std::shared_ptr<TrackEntry> entry : m_tracks) {
        if (!entry || entry->IsEmpty())
            continue;
        const float from = entry->trackTime;
        const float to = from + seconds * m_timeScale * entry->timeScale;
        const bool fresh = std::exchange(entry->fresh, false);
        // Stored before the callbacks run, so they read the time at the end of the step, not that
        // of their event.
        entry->trackTime = to;
        const float duration = entry->animation->duration;
        due.clear();
        // Looped with a duration of 2, a step from 1.5 to 4.5 covers passes 0 to 2: an event at
        // 0.5 falls due at 2.5 and 4.5, and completions at 2 and 4.
        const int lastPass = entry->loop && duration > 0 ? static_cast<int>(std::floor(to / duration)) : 0;
        const int firstPass =
            entry->loop && duration > 0 ? std::max(0, static_cast<int>(std::floor(from / duration))) : 0;
        for (int pass = firstPass; pass <= lastPass; ++pass) {
            const float base = static_cast<float>(pass) * duration;
            for (const EventData& event : entry->animation->events) {
                const float at = base + event.time;
                if (at > duration * static_cast<float>(pass + 1) && entry->loop)
                    continue;
                // The start of the step is left out because the step before has already raised it;
                // only a fresh entry takes it in.
                if ((at > from || (fresh && at == from)) && at <= to)
                    due.push_back({at, 0, &event});
            }
            const float end = base + duration;
            if (end > from && end <= to && (entry->loop || pass == 0))
                due.push_back({end, 1, nullptr});
        }
        std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
            return a.at < b.at || (a.at == b.at && a.kind < b.kind);
        });
        for (const Due& each : due) {
            if (m_tracks[static_cast<std::size_t>(entry->trackIndex)] != entry)
                break;  // replaced by a callback
            if (each.kind == 0) {
                if (entry->event)
                    entry->event(*entry, *each.event);
                if (event)
                    event(*entry, *each.event);
                Notify(*entry, each.event);
            } else {
                if (entry->complete)
                    entry->complete(*entry);
                if (complete)
                    complete(*entry);
                Notify(*entry, nullptr);
            }
        }
    }
}

namespace {
// Keys that leave the field unset are skipped, so x can run across a key that sets only the
// rotation. Keys must be in ascending time, as the search stops at the first later one. Between 10
// at time 0 and 30 at time 2, time 0.5 gives 15; outside the keys the nearest one holds.
float Interpolate(const std::vector<PartKey>& keys, float time, std::optional<float> PartKey::*field,
                  float fallback) {
    const PartKey* before = nullptr;
    const PartKey* after = nullptr;
    for (const PartKey& key : keys) {
        if (!(key.*field))
            continue;
        if (key.time <= time) {
            before = &key;
        } else {
            after = &key;
            break;
        }
    }
    if (!before && !after)
        return fallback;
    if (!before)
        return *(after->*field);
    if (!after || after->time <= before->time)
        return *(before->*field);
    const float t = (time - before->time) / (after->time - before->time);
    return *(before->*field) + (*(after->*field) - *(before->*field)) * t;
}

UI::Color InterpolateColor(const std::vector<PartKey>& keys, float time, UI::Color fallback) {
    const PartKey* before = nullptr;
    const PartKey* after = nullptr;
    for (const PartKey& key : keys) {
        if (!key.color)
            continue;
        if (key.time <= time) {
            before = &key;
        } else {
            after = &key;
            break;
        }
    }
    if (!before && !after)
        return fallback;
    if (!before)
        return *after->color;
    if (!after || after->time <= before->time)
        return *before->color;
    return UI::Color::Lerp(*before->color, *after->color,
                           (time - before->time) / (after->time - before->time));
}
}  // namespace

void AnimationState::Apply(Skeleton& skeleton) const {
    // Starting over from the set-up pose lets a part that no track keys any more go back to it.
    skeleton.SetToSetupPose();
    auto& poses = skeleton.Poses();
    for (const auto& entry : m_tracks) {
        if (!entry || entry->IsEmpty())
            continue;
        const float time = entry->AnimationTime();
        for (const PartTimeline& timeline : entry->animation->timelines) {
            PartPose& pose = poses.at(static_cast<std::size_t>(timeline.part));
            // The value already in the pose is the fallback, so a field this timeline does not key
            // keeps what an earlier track or the set-up pose gave it.
            pose.x = Interpolate(timeline.keys, time, &PartKey::x, pose.x);
            pose.y = Interpolate(timeline.keys, time, &PartKey::y, pose.y);
            pose.rotation = Interpolate(timeline.keys, time, &PartKey::rotation, pose.rotation);
            pose.scaleX = Interpolate(timeline.keys, time, &PartKey::scaleX, pose.scaleX);
            pose.scaleY = Interpolate(timeline.keys, time, &PartKey::scaleY, pose.scaleY);
            pose.color = InterpolateColor(timeline.keys, time, pose.color);
        }
    }
    skeleton.UpdateWorldTransforms();
}

}  // namespace Platform::Animation
