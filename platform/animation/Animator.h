#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/engine/Component.h"

namespace Platform::Animation {

// What layer 0 is playing. The normalised time counts passes: 1.5 is half-way through the
// second pass of a looping state; a state that does not loop stops at 1.
struct AnimatorStateInfo {
    std::string fullPath;   // "Base Layer.<name>"
    std::string shortName;  // "<name>"
    float normalizedTime = 0;
    float length = 0;
    bool loop = false;

    // True for either form of the name.
    bool IsName(std::string_view name) const { return name == fullPath || name == shortName; }
};

// Plays the states of a registered animator data on its object: advances the normalised time
// each frame (in scaled or unscaled time, times its speed), applies the keyed tracks to the
// children they name, calls the state events once per pass they are crossed, and follows the
// transitions on triggers and at exit times.
class Animator : public Engine::Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };
    using EventHandler = std::function<void(const StateEvent& event)>;

    static constexpr const char* BASE_LAYER = "Base Layer";

    // Throws KeyNotFoundException for an unregistered name.
    void SetController(std::string_view name);
    void SetController(const AnimatorControllerData* data);
    const AnimatorControllerData* Controller() const noexcept { return m_controller; }

    // Starts a state by either form of its name at a normalised time; only layer 0 exists.
    // Throws KeyNotFoundException for an unknown state, ArgumentOutOfRangeException for another layer.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    UpdateMode GetUpdateMode() const noexcept { return m_updateMode; }
    void SetUpdateMode(UpdateMode mode) noexcept { m_updateMode = mode; }
    float Speed() const noexcept { return m_speed; }
    void SetSpeed(float speed) noexcept { m_speed = speed; }

    // The owner's method that a state event of that function name calls.
    void RegisterEventHandler(std::string function, EventHandler handler);
    // Sees every state event after its handler, for waits that must not take the handler from
    // the code that registered it. Answers an id for RemoveEventObserver; ids are never reused.
    std::uint64_t AddEventObserver(EventHandler observer);
    void RemoveEventObserver(std::uint64_t id);

    // Advances by seconds (the frame's update does this with the frame's delta).
    void Advance(float seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    void Enter(const AnimatorStateData& state, float normalizedTime);
    bool FollowTransitions(float previous);
    void FireEvents(float from, float to);
    void ApplyTracks();

    const AnimatorControllerData* m_controller = nullptr;
    const AnimatorStateData* m_state = nullptr;
    float m_normalizedTime = 0;
    float m_enteredAt = 0;
    bool m_fireEntry = false;
    UpdateMode m_updateMode = UpdateMode::Normal;
    float m_speed = 1;
    std::set<std::string, std::less<>> m_triggers;
    std::map<std::string, EventHandler, std::less<>> m_handlers;
    std::vector<std::pair<std::uint64_t, EventHandler>> m_observers;
};

}  // namespace Platform::Animation
