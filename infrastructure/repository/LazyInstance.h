#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <utility>

#include "infrastructure/repository/InstanceResets.h"

namespace VRDA::Infrastructure::Repository {

// The one instance behind a holder's Instance(). The first Get makes it with the factory, which
// fetches each collaborator's own Instance() and hands them to the implementation's constructor;
// every later Get answers that same object. A holder keeps its LazyInstance as a function-local
// static of its Instance():
//
//   Domain::Fight::IRepository& FightRepository::Instance() {
//       static LazyInstance<Domain::Fight::IRepository> instance("FightRepository", [] {
//           return
//           std::make_shared<FightRepositoryImpl>(Networking::VRDAServerHttpClientWithAuth::Instance(),
//                                                        Cache::FightCache::Instance(), ...);
//       });
//       return instance.Get();
//   }
//
// Tests drop the instance between tests through InstanceResets, and may stand another object in
// for it with SetForTesting, or by name, before the instance exists, with InstanceResets::SetStandIn.
template <class T>
class LazyInstance {
public:
    using Factory = std::function<std::shared_ptr<T>()>;

    LazyInstance(std::string name, Factory factory)
        : m_name(name),
          m_factory(std::move(factory)),
          m_registration(InstanceResets::Register(std::move(name), [this] { ResetForTesting(); })) {}
    LazyInstance(const LazyInstance&) = delete;
    LazyInstance& operator=(const LazyInstance&) = delete;

    T& Get() {
        if (void* standIn = InstanceResets::StandIn(m_name, typeid(T))) {
            return *static_cast<T*>(standIn);
        }
        std::lock_guard lock(m_mutex);
        if (m_replacement) {
            return *m_replacement;
        }
        if (!m_instance) {
            m_instance = m_factory();
        }
        return *m_instance;
    }

    // Makes Get answer replacement (none: the own instance again) until the next reset; answers the
    // one it replaces.
    T* SetForTesting(T* replacement) {
        std::lock_guard lock(m_mutex);
        return std::exchange(m_replacement, replacement);
    }

    // Drops the instance and any replacement; the next Get makes a new one.
    void ResetForTesting() {
        std::shared_ptr<T> dropped;
        {
            std::lock_guard lock(m_mutex);
            dropped = std::move(m_instance);
            m_instance.reset();
            m_replacement = nullptr;
        }
        InstanceResets::Retire(std::move(dropped));
    }

private:
    // Held while the factory runs: a factory reads other instances, never its own.
    std::mutex m_mutex;
    std::string m_name;
    Factory m_factory;
    std::shared_ptr<T> m_instance;
    T* m_replacement = nullptr;
    InstanceResets::Registration m_registration;
};

}  // namespace VRDA::Infrastructure::Repository
