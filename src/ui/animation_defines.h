/*
 * Gives compile-time names to the animation bundles and to the templates inside them. A caller
 * needs one constant from each namespace, and the group comments in the second tell which bundle a
 * template is in. Both are plain string views, so a mismatched pair still compiles.
 */
#pragma once

#include <string_view>

// The bundles of the skeletal animations, and the templates in them. Their sources are under assets/animations.
namespace tessaly {

namespace AssetBundleDefine {
inline constexpr std::string_view Game = "Spine/Game";
inline constexpr std::string_view Common = "Spine/Common";
inline constexpr std::string_view Other = "Spine/Other";
inline constexpr std::string_view Red = "Spine/Red";
inline constexpr std::string_view Alipay = "Spine/Alipay";
// Unlike the others, this path lies under Particle and ends in the name of its one template.
inline constexpr std::string_view Trail = "Particle/fx_tw";
}  // namespace AssetBundleDefine

namespace SpineAnimationDefine {
// Game
inline constexpr std::string_view FX_BOX = "fx_box/box";
// The part after the slash does not always repeat the folder: compare "fx_box/box".
inline constexpr std::string_view FX_INSERT = "fx_insert/fx_insert";
inline constexpr std::string_view FX_GOOD = "fx_good/good";
inline constexpr std::string_view FX_CLEAN = "fx_clean/clean";
inline constexpr std::string_view FX_YDQUAN = "fx_ydquan/fx_ydquan";
// Common
inline constexpr std::string_view FX_SHINE = "fx_shine";
inline constexpr std::string_view FX_BUTTON_LIGHT = "fx_button_light";
// Other
inline constexpr std::string_view LOADING3 = "loading3";
inline constexpr std::string_view LOADING_J = "loading_j";
inline constexpr std::string_view FX_REVIVE = "fx_revive";
// Red
inline constexpr std::string_view FX_TGJL = "fx_tgjl";
// This one is in Red, while FX_SHINE is in Common.
inline constexpr std::string_view FX_SHINE2 = "fx_shine2";
inline constexpr std::string_view FX_CAIDAI_RED = "fx_caidai_red";
// Alipay
inline constexpr std::string_view FX_ZFBRTA = "fx_zfbrta";
// Trail
inline constexpr std::string_view FX_TW = "fx_tw";
}  // namespace SpineAnimationDefine

}  // namespace tessaly
