/*
 * Loads the JSON assets outside art/ one by one and expects no error from any. Scenes and
 * templates are built as hierarchies, while other documents are read into an object of the type
 * they name.
 */
#include "engine/data/TypeRegistry.h"
#include "engine/scene/HierarchyBuilder.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

void Load(const std::string& key) {
    if (key.starts_with("scenes/") || key.starts_with("templates/")) {
        HierarchyBuilder::Build(key);
        return;
    }
    const std::shared_ptr<const Json> json = Assets::Document(key);
    const Json* typeName = json->Find("type");
    // A document that names no type is only fetched as JSON.
    if (!typeName) return;
    const TypeRegistry::Entry& type = TypeRegistry::Global().Named(typeName->AsString());
    const std::unique_ptr<void, void (*)(void*)> asset(type.create(), type.destroy);
    Reader reader(key, Reader::Rules::Content);
    type.info().Read(asset.get(), *json, reader, "type");
}

TEST(ShippedContent, EveryFileLoads) {
    TestApp app;
    const std::vector<std::string> keys = Assets::List("");
    // Guards against an empty list, with which the loop would pass without loading anything.
    ASSERT_THAT(keys, testing::Contains("scenes/loader.json"));
    for (const std::string& key : keys) {
        // The sources of art are read by the build itself.
        if (key.ends_with(".json") && !key.starts_with("art/")) EXPECT_EQ(ErrorOf([&] { Load(key); }), "") << key;
    }
}

}  // namespace
}  // namespace Engine
