#include "infrastructure/repository/InstanceResets.h"

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

#include "infrastructure/db/NamedCalls.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Repository {
namespace {

struct Registry {
    DB::NamedCalls resets;
    // Guards the retired instances and the stand-ins.
    std::mutex mutex;
    // Each pointer keeps the deleter of its real type, so instances of unrelated types can share
    // the list.
    std::vector<std::shared_ptr<void>> retired;
    // The type is stored beside the pointer because a void* alone cannot tell what it may be cast
    // back to.
    std::map<std::string, std::pair<std::type_index, void*>, std::less<>> standIns;
    // Lets Get skip the lock while no test has stood anything in.
    std::atomic<bool> anyStandIn{false};
};

Registry& GetRegistry() {
    // Never destroyed: instances held by statics unregister while the process exits.
    static Registry* registry = new Registry();
    return *registry;
}

}  // namespace

InstanceResets::Registration& InstanceResets::Registration::operator=(Registration&& other) noexcept {
    if (this != &other) {
        // Assigning over m_entry alone would drop the old handle without taking its reset out of
        // the registry.
        Release();
        m_entry = std::move(other.m_entry);
    }
    return *this;
}

InstanceResets::Registration::~Registration() {
    Release();
}

void InstanceResets::Registration::Release() {
    // A moved-from registration holds no entry, so its destructor removes nothing.
    if (!m_entry) {
        return;
    }
    GetRegistry().resets.Remove(m_entry);
    m_entry.reset();
}

InstanceResets::Registration InstanceResets::Register(std::string name, std::function<void()> reset) {
    return Registration(GetRegistry().resets.Add(std::move(name), std::move(reset)));
}

void InstanceResets::ResetAllForTesting() {
    // A reset retires its instance, and the first use of another may register.
    GetRegistry().resets.RunAll();
}

void InstanceResets::Retire(std::shared_ptr<void> instance) {
    if (!instance) {
        return;
    }
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    registry.retired.push_back(std::move(instance));
}

void InstanceResets::SetStandIn(const std::string& name, std::type_index type, void* object) {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    if (object) {
        registry.standIns.insert_or_assign(name, std::pair{type, object});
    } else {
        registry.standIns.erase(name);
    }
    registry.anyStandIn = !registry.standIns.empty();
}

void* InstanceResets::StandIn(const std::string& name, std::type_index type) {
    Registry& registry = GetRegistry();
    if (!registry.anyStandIn) {
        return nullptr;
    }
    std::lock_guard lock(registry.mutex);
    const auto found = registry.standIns.find(name);
    if (found == registry.standIns.end()) {
        return nullptr;
    }
    // LazyInstance::Get casts the answer straight to its own T, which is valid only for the type
    // it was stored as.
    if (found->second.first != type) {
        throw Platform::InvalidOperationException("the stand-in for " + name + " is of another type");
    }
    return found->second.second;
}

}  // namespace VRDA::Infrastructure::Repository
