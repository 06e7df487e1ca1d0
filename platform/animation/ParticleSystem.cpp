/*
 * Runs a particle emitter step by step. A step moves and ages the live particles, removes the
 * dead, then emits new ones, which therefore start at age 0. m_emitting and m_playing are separate
 * so that particles still move after emission stops. Until Play has run, through playOnAwake or a
 * call, Simulate does nothing.
 */
#include "platform/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Platform::Animation {

void ParticleSystem::Awake() {
    if (m_settings.playOnAwake)
        Play();
}

void ParticleSystem::Play() {
    m_playing = true;
    m_emitting = true;
    m_time = 0;
    m_emitDebt = 0;
}

void ParticleSystem::Stop(bool clear) {
    m_emitting = false;
    if (clear)
        m_particles.clear();
    m_playing = !m_particles.empty();
}

void ParticleSystem::Update() {
    Simulate(Engine::Time::DeltaTime());
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(m_particles.size()) < m_settings.maxParticles; ++i) {
        // A cheap spread of directions, the same on every run.
        m_seed = m_seed * 1664525u + 1013904223u;
        // The upper 24 bits of the seed over 2^24 give a fraction from 0 to below 1, here of a
        // full turn in radians: 0.25 gives about 1.57, straight along y.
        const float angle = static_cast<float>(m_seed >> 8) / static_cast<float>(1u << 24) * 6.2831853f;
        const float speed = m_settings.startSpeed * m_settings.scale;
        Particle particle;
        particle.velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0};
        particle.size = m_settings.startSize * m_settings.scale;
        particle.color = m_settings.startColor;
        particle.lifetime = m_settings.startLifetime;
        m_particles.push_back(particle);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (!m_playing)
        return;
    const float dt = seconds * m_settings.simulationSpeed;
    for (Particle& particle : m_particles) {
        particle.age += dt;
        particle.position += particle.velocity * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (m_emitting) {
        float emitting = dt;
        // Only the part of the step inside the duration emits: with duration 1, time 0.75 and dt
        // 0.5 that is 0.25 seconds.
        if (!m_settings.loop && m_time + dt >= m_settings.duration) {
            emitting = std::max(0.0f, m_settings.duration - m_time);
        }
        // Carries the fraction between steps: at rate 10 a step of 0.016 adds 0.16, so the seventh
        // step reaches 1.12, emits one particle and keeps 0.12.
        m_emitDebt += emitting * m_settings.emissionRate;
        const int count = static_cast<int>(std::floor(m_emitDebt));
        m_emitDebt -= static_cast<float>(count);
        Emit(count);
        m_time += dt;
        if (m_time >= m_settings.duration) {
            if (m_settings.loop) {
                // The overshoot carries into the next cycle. fmod by 0 is NaN, hence the 1 for a
                // duration of 0.
                m_time = std::fmod(m_time, m_settings.duration > 0 ? m_settings.duration : 1.0f);
            } else {
                m_time = m_settings.duration;
                m_emitting = false;
            }
        }
    }
    if (!m_emitting && m_particles.empty()) {
        m_playing = false;
        if (m_settings.stopAction == StopAction::Destroy)
            Engine::Destroy(&GetGameObject());
    }
}

}  // namespace Platform::Animation
