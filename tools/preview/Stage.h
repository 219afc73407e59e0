#pragma once

#include <string>

#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"

namespace Preview {

/// The scene in which things are put on show.
class Stage {
public:
    /// Skinned models play `clip` once, when there is one, and move by its root motion.
    explicit Stage(std::string clip);

    /// Takes the key of a model or a template, optionally followed by "@x,y,z,yaw".
    void Add(const std::string& thing);
    /// Adds the scenery of a map asset, and takes over its lighting.
    void UseMap(const std::string& key);
    /// Adds a sun and a ruled floor, unless something has brought a sun of its own.
    void Furnish();

    float ClipSeconds() const;
    /// Sets off every feedback player and particle system.
    void PlayEffects();

    /// Looks at all that was added, along these angles.
    void Orbit(float yaw, float pitch, float zoom);
    void LookFrom(Engine::Vec3 position, float yaw, float pitch);

private:
    Engine::Bounds Extent() const;

    std::string clip;
    Engine::Ref<Engine::SceneObject> things;
    Engine::Ref<Engine::Camera> camera;
};

/// Reads "1,2.5,3", with zeros for what is missing of `count`.
std::vector<float> ParseNumbers(const std::string& text, size_t count);

}  // namespace Preview
