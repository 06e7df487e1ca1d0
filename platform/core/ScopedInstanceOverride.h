#pragma once

namespace Platform {

// Installs a replacement for a singleton for as long as it lives and puts back whatever was installed
// before. Works with any type whose `static T* SetInstanceForTesting(T*)` installs an instance (null
// restores the real one) and answers the one it replaced.
template <class T>
class ScopedInstanceOverride {
public:
    explicit ScopedInstanceOverride(T& replacement) : m_previous(T::SetInstanceForTesting(&replacement)) {}
    ~ScopedInstanceOverride() { T::SetInstanceForTesting(m_previous); }
    ScopedInstanceOverride(const ScopedInstanceOverride&) = delete;
    ScopedInstanceOverride& operator=(const ScopedInstanceOverride&) = delete;

private:
    T* m_previous;
};

}  // namespace Platform
