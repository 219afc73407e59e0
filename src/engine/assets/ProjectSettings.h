#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace Engine {

template <class T>
class Type;

/// content/settings/project.json
struct ProjectSettings {
    static void Describe(Type<ProjectSettings>& type);
    static const ProjectSettings& Get();

    /// At most 32. The first is the layer of an object that names none.
    std::vector<std::string> layers;
    /// Pairs of layers whose triggers and motors take no notice of each other.
    std::vector<std::array<std::string, 2>> ignoredCollisions;
    /// Scene keys by build index. The game starts in the first.
    std::vector<std::string> scenes;
    /// Further names under which code may ask for templates. What the one "*" of a name stands for goes in the place of
    /// the target's; of several names that fit, the last counts.
    OrderedMap<std::string, std::string> addresses;
};

}  // namespace Engine
