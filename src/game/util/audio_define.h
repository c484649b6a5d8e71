/*
 * Gives the game's sounds fixed names and one short way to play them. PlaySound passes its name to
 * the audio system that App holds.
 */
#pragma once

#include <string_view>

#include "framework/audio/audio_manager.h"
#include "framework/core/app.h"

namespace tessaly {

// The names of the sounds. Their sources are under assets/sounds.
namespace AudioDefine {

inline constexpr std::string_view Bgm = "bgm.ogg";
inline constexpr std::string_view Guide = "guide.ogg";
inline constexpr std::string_view Click = "click.ogg";
inline constexpr std::string_view RedpackageFly = "redpackage_fly.ogg";
inline constexpr std::string_view money = "money.ogg";
inline constexpr std::string_view Caishen = "caishen.ogg";
inline constexpr std::string_view FruitFall1 = "fruit_fall_1.ogg";
inline constexpr std::string_view WxCash = "wxCash.ogg";
inline constexpr std::string_view Alipay = "alipay.ogg";
inline constexpr std::string_view Cash1 = "cash1.ogg";
inline constexpr std::string_view Cash2 = "cash2.ogg";

}  // namespace AudioDefine

// The system is looked up on each call and dereferenced, so it must be registered with App
// beforehand.
[[nodiscard]] inline IAudioManager& Audio() {
    return *App::GetSystem<IAudioManager>();
}

// The name goes on as it is, without a check against the list above.
inline void PlaySound(std::string_view name) {
    Audio().PlaySound(name);
}

}  // namespace tessaly
