/*
 * Writes the error entries for the singleton templates. Both functions only log, so rethrowing or
 * carrying on is left to the template that calls them.
 */
#include "framework/core/singleton.h"

#include <typeinfo>

#include "framework/core/component_singleton.h"
#include "framework/core/failure.h"
#include "framework/core/log_util.h"

namespace tessaly::SingletonCreator {

void LogFailedCreation(const std::type_info& type) {
    LogUtil::LogError("创建单例失败,类型为：" + FullTypeName(type));
}

void LogSeveralInstances(const std::type_info& type) {
    LogUtil::LogError("场景中超过一个的类实例，请检查场景实例，类名为" + FullTypeName(type));
}

}  // namespace tessaly::SingletonCreator
