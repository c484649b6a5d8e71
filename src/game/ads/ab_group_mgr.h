#pragma once

#include <string_view>

#include "framework/core/singleton.h"
#include "platform/base/json.h"
#include "platform/base/record.h"

namespace tessaly {

// The switches of the remote configuration's "abtest".
namespace ABGroupKey {

inline constexpr char SHIJIANCHAPING[] = "sjcp";           // 1 stops the idle interstitials.
inline constexpr char FUHUOCHAPING[] = "fhcp";             // Above 0: an interstitial after a revive.
inline constexpr char TONGGUANCHAPING[] = "tgcp";          // Not read.
inline constexpr char KAIPINGDENGDAISHIJIAN[] = "kpddsj";  // 1 or more: the seconds to wait for the splash ad.
inline constexpr char LENGQIDONGKAIPING[] = "lqdkp";       // Above 0: an interstitial on entering the lobby.
inline constexpr char DIYIGUANSHIPIN[] = "dygsp";          // Not read.

}  // namespace ABGroupKey

// Reads the A/B switches for the group that the host has put the player in. Nothing is cached.
class ABGroupMgr : public Singleton<ABGroupMgr> {
public:
    static constexpr char TAG[] = "ABGroupMgr";

    [[nodiscard]] int getGroup() const;

    // The group's value, or else the switch's "default". A zero `M` when there is neither, or when the value is no `M`.
    template <class M = int>
    [[nodiscard]] M getConfigByKey(std::string_view key) const {
        M value{};
        try {
            if (const Json* json = Find(key)) ReadJson(*json, value);
        } catch (const JsonError& error) {
            LogProblem(error.what());
        }
        return value;
    }

private:
    [[nodiscard]] const Json* Find(std::string_view key) const;
    static void LogProblem(std::string_view problem);
};

}  // namespace tessaly
