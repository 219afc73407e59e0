#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/Reader.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The key of the JSON file behind a template's key or address.
std::string TemplateFile(std::string_view key);

/// A scene or template file with every template in it written out and its overrides laid over it.
std::shared_ptr<const Json> ExpandedHierarchy(std::string_view file);

/// Makes a tree of objects, outside the world, from its JSON: first all objects and components, then their fields, so
/// that a reference can be resolved as it is read.
class HierarchyBuilder {
public:
    static std::unique_ptr<SceneObject> Build(std::string_view file);
    static std::unique_ptr<SceneObject> Copy(const SceneObject& original);

private:
    HierarchyBuilder(std::string source, std::shared_ptr<const Json> json);

    std::unique_ptr<SceneObject> Run(std::string name);
    void Shape(SceneObject& object, const Json& json);
    void SetProperty(SceneObject& object, std::string_view key, const Json& value);
    void Fill(SceneObject& object, const Json& json);
    template <class Step>
    void WithinObject(std::string_view name, const Json& json, const Step& step);

    Reader reader;
    std::shared_ptr<const Json> document;
};

}  // namespace Engine
