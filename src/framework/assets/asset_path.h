#pragma once

#include <string>
#include <string_view>

namespace tessaly::AssetPath {

// The folder of every bundle, the manifest bundle included.
[[nodiscard]] std::string AssetBundlePath();
// Its counterpart in the persistent data folder.
[[nodiscard]] std::string RemoteAssetBundlePath();

inline constexpr std::string_view AssetBundleEditorPath = "Assets/AssetBundle";
// The bundle of the audio clips.
inline constexpr std::string_view AudioClipRelativePath = "Audio/Clip";
// What the names of the UI packages' bundles begin with.
inline constexpr std::string_view UIRelativePath = "UI/";

}  // namespace tessaly::AssetPath
