// Turns one source into one file that the game loads. cmake/Bake.cmake runs it for whatever has changed.

#include <cstdio>
#include <fstream>

#include <CLI/CLI.hpp>

#include "bake/Gltf.h"
#include "bake/clips/ClipSet.h"
#include "bake/model/ColliderTemplate.h"
#include "bake/model/ShapeList.h"
#include "bake/navigation/MapNavigation.h"
#include "bake/sound/Score.h"
#include "engine/core/EngineError.h"

namespace {

using namespace Bake;

/// Returns the bytes of the baked file.
using Step = std::string (*)(SourceFolder& folder, const std::string& name);

const std::map<std::string, Step> steps = {
    {"navigation", BuildNavigation},
    {"model", [](SourceFolder& folder, const std::string& name) { return ToGlb(BuildMesh(folder, name)); }},
    {"colliders",
     [](SourceFolder& folder, const std::string& name) { return ToColliderTemplate(BuildMesh(folder, name)); }},
    {"sound", [](SourceFolder& folder, const std::string& name) { return ToWav(BuildSound(folder, name)); }},
    {"music", [](SourceFolder& folder, const std::string& name) { return ToOgg(BuildSound(folder, name)); }},
    {"clips", [](SourceFolder& folder, const std::string& name) { return ToGlb(BuildClips(folder, name)); }},
};

/// A baked file can always be made again, so this does not wait for the disk as `Files::Write` does.
void Write(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(absolute(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << bytes).flush()) throw EngineError("{}: cannot be written", file.string());
}

/// A rule in Make's syntax, from which the build learns when to bake `output` again.
std::string DependencyRule(const std::filesystem::path& output, const SourceFolder& folder) {
    const auto escaped = [](const std::filesystem::path& file) {
        std::string text;
        for (char letter : file.string()) text += letter == ' ' ? "\\ " : std::string(1, letter);
        return text;
    };
    std::string rule = escaped(output) + ":";
    for (const auto& file : folder.FilesRead()) rule += " " + escaped(file);
    return rule + "\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::string step, name;
    std::filesystem::path root, output, dependencies;
    CLI::App options("Bakes a source into a file that the game loads.");
    options.add_option("step", step, "The kind of source")->required()->check(CLI::IsMember(steps));
    options.add_option("folder", root, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    options.add_option("name", name, "The source within the folder, without .json")->required();
    options.add_option("output", output, "The file to write")->required();
    options.add_option("--depfile", dependencies, "Where to list the files that were read");
    CLI11_PARSE(options, argc, argv);

    try {
        SourceFolder folder(root);
        Write(output, steps.at(step)(folder, name));
        if (!dependencies.empty()) Write(dependencies, DependencyRule(output, folder));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {}\n", error.what());
        return 1;
    }
}
