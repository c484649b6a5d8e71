/*
 * Builds the two bundle folders by adding the same sub-folder to the engine's streaming assets
 * path and to its persistent data path.
 */
#include "framework/assets/asset_path.h"

#include <string>

#include "platform/engine/engine.h"

namespace tessaly::AssetPath {
namespace {

constexpr const char* kBundleFolder = "/Android/Assets";

}  // namespace

std::string AssetBundlePath() {
    return engine::Engine::Current().StreamingAssetsPath() + kBundleFolder;
}

std::string RemoteAssetBundlePath() {
    return engine::Engine::Current().PersistentDataPath() + kBundleFolder;
}

}  // namespace tessaly::AssetPath
