#include "engine/anim/StateBehaviour.h"

#include <map>

namespace Engine::Anim {

namespace {

std::map<std::string, StateBehaviourTypes::Factory, std::less<>>& Factories()
{
    static std::map<std::string, StateBehaviourTypes::Factory, std::less<>> factories;
    return factories;
}

} // namespace

void StateBehaviourTypes::Register(std::string name, Factory factory)
{
    Factories()[std::move(name)] = std::move(factory);
}

std::unique_ptr<StateBehaviour> StateBehaviourTypes::Create(std::string_view name)
{
    const auto it = Factories().find(name);
    return it == Factories().end() ? nullptr : it->second();
}

bool StateBehaviourTypes::Known(std::string_view name) { return Factories().find(name) != Factories().end(); }

} // namespace Engine::Anim
