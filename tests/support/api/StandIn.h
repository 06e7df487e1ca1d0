#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "infrastructure/repository/InstanceResets.h"

namespace VRDA::Tests::Support::Api {

// Makes the holder registered under name (FightRepository::Instance() registers "FightRepository")
// answer object for as long as this lives, whether or not its own instance was made yet:
//   NiceMock<MockFightRepository> fights;
//   StandIn<Domain::Fight::IRepository> standIn("FightRepository", fights);
template <class T>
class StandIn {
public:
    StandIn(std::string name, T& object) : m_name(std::move(name)) {
        Infrastructure::Repository::InstanceResets::SetStandIn(m_name, typeid(T), &object);
    }
    ~StandIn() { Infrastructure::Repository::InstanceResets::SetStandIn(m_name, typeid(T), nullptr); }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

private:
    std::string m_name;
};

}  // namespace VRDA::Tests::Support::Api
