#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Color.h"

namespace Platform::Animation {

// A particle to draw: position relative to the system, size, colour and age.
struct Particle {
    Engine::Vector3 position;
    Engine::Vector3 velocity;
    float size = 1;
    UI::Color color = UI::Color::White();
    float age = 0;
    float lifetime = 1;
};

// An emitter in scaled game time (times its simulation speed): it emits at its rate while it
// plays, for its duration (again and again when it loops), and moves and ages its particles.
// With the destroy stop action its object goes once the duration has run and the last
// particle has died.
class ParticleSystem : public Engine::Component {
public:
    enum class StopAction { None, Destroy };

    struct Settings {
        float duration = 1;
        bool loop = false;
        bool playOnAwake = true;
        float simulationSpeed = 1;
        float scale = 1;          // sizes and speeds
        float emissionRate = 10;  // per second
        float startLifetime = 1;
        float startSpeed = 100;
        float startSize = 10;
        UI::Color startColor = UI::Color::White();
        int maxParticles = 1000;
        StopAction stopAction = StopAction::None;
    };

    Settings& Main() noexcept { return m_settings; }
    const Settings& Main() const noexcept { return m_settings; }

    void Play();
    // Stops emitting; live particles play out unless cleared.
    void Stop(bool clear = false);
    bool IsPlaying() const noexcept { return m_playing; }
    bool IsEmitting() const noexcept { return m_emitting; }
    bool IsAlive() const noexcept { return m_emitting || !m_particles.empty(); }
    // Seconds into the current cycle.
    float Time() const noexcept { return m_time; }
    const std::vector<Particle>& Particles() const noexcept { return m_particles; }

    void Simulate(float seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    void Emit(int count);

    Settings m_settings;
    std::vector<Particle> m_particles;
    bool m_playing = false;
    bool m_emitting = false;
    float m_time = 0;
    float m_emitDebt = 0;
    unsigned m_seed = 12345;
};

}  // namespace Platform::Animation
