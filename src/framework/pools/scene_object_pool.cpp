/*
 * Logs the two reasons why a ComponentPool can be built without a template of its own finding.
 */
#include "framework/pools/scene_object_pool.h"

#include <fmt/core.h>

#include <string_view>

#include "framework/core/log_util.h"

namespace tessaly::pool_detail {

void LogMissingAttribute(std::string_view className) {
    LogUtil::LogError(fmt::format("{} lacks the ObjectPoolAssetAttribute that its pool needs", className));
}

// Also reached when there is no assets manager, since the pool's Load answers null for that too.
void LogMissingTemplate(const ObjectPoolAssetAttribute& attribute) {
    LogUtil::LogError(fmt::format("Pool template not found , IsAssetBundle = {} , AssetBundleName = {} , Path = {}",
                                  attribute.IsAssetBundle, attribute.AssetBundleName, attribute.Path));
}

}  // namespace tessaly::pool_detail
