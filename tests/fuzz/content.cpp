// The input is a data asset or a template. It must load, or be refused with an error that names a file.

#include "engine/data/TypeRegistry.h"
#include "engine/scene/HierarchyBuilder.h"
#include "support/Fuzz.h"

namespace Fuzz {
namespace {

constexpr std::string_view key = "templates/fuzzed.json";

void Load() {
    const std::shared_ptr<const Json> json = Assets::Document(key);
    const Json* typeName = json->Find("type");
    if (!typeName) return void(HierarchyBuilder::Build(key));

    Reader reader(std::string(key), Reader::Rules::Content);
    reader.Within("", [&] {
        const TypeRegistry::Entry& type = TypeRegistry::Global().Named(typeName->AsString());
        const std::unique_ptr<void, void (*)(void*)> asset(type.create(), type.destroy);
        type.info().Read(asset.get(), *json, reader, "type");
    });
}

}  // namespace

void TryInput(std::string_view input) {
    // One for all inputs, so that the shipped files which they name are read only once.
    static const auto* application = new Application(FreshOptions());
    (void)application;
    Assets::Provide(key, std::string(input));
    try {
        Load();
    } catch (const EngineError& error) {
        if (std::string_view(error.what()).find(".json") == std::string_view::npos) throw;
    }
}

}  // namespace Fuzz
