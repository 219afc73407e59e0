/*
 * Lets a test bake from sources written as text, in the data folder of its own application.
 */
#pragma once

#include <map>
#include <string>

#include "bake/Source.h"
#include "engine/platform/Files.h"
#include "support/TestApp.h"

namespace Bake {

/// Made-up sources beside the shipped palette and skeleton.
class ArtFolder : public testing::Test {
protected:
    std::filesystem::path Shipped() const { return app.options.host.contentFolder / "art"; }

    SourceFolder Folder(const std::map<std::string, std::string>& sources) const {
        // Skipping existing files lets a test call this more than once. The sources are written
        // afterwards, so one named "palette" would replace the shipped palette.
        for (const char* name : {"palette.json", "skeleton.json"})
            copy_file(Shipped() / name, app.DataFolder() / name, std::filesystem::copy_options::skip_existing);
        for (const auto& [name, text] : sources) Files::Write(app.DataFolder() / (name + ".json"), text);
        return SourceFolder(app.DataFolder());
    }

    TestApp app;
};

}  // namespace Bake
