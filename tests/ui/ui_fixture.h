#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "framework/core/app.h"
#include "platform/base/file.h"
#include "platform/engine/bundle.h"
#include "support/framework_fixture.h"
#include "ui/fgui_manager.h"

namespace tessaly {

// The framework and the window manager, on links to the built assets, so that a test may replace a bundle.
class UiFixture : public FrameworkFixture {
protected:
    UiFixture() {
        namespace fs = std::filesystem;
        const fs::path built = fs::canonical(ExecutableFolder() + "/../share/tessaly");
        for (const auto& entry : fs::recursive_directory_iterator(built)) {
            const fs::path link = assets.Path() / entry.path().lexically_relative(built);
            entry.is_directory() ? (void)fs::create_directory(link) : fs::create_symlink(entry, link);
        }
        options.assetDir = assets.Path();
    }

    void RegisterSystems() override {
        FrameworkFixture::RegisterSystems();
        App::CreateSystem<FGUIManager>();
    }

    [[nodiscard]] static FGUIManager& Manager() { return System<FGUIManager>(); }

    // Removes the bundle, and answers its path for whatever takes its place.
    std::string RemoveBundle(const std::string& name) const {
        const std::string path = assets / ("streaming/Android/Assets/" + name);
        std::filesystem::remove(path);
        return path;
    }

    void ReplaceBundle(const std::string& name, const std::map<std::string, std::string>& files) const {
        ASSERT_TRUE(engine::Bundle::Write(RemoveBundle(name), files));
    }

private:
    TempDir assets;
};

}  // namespace tessaly
