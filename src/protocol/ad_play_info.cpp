/*
 * Lists the members of an ad impression for a RecordIo under fixed string keys, which must stay
 * the same when a member is renamed.
 */
#include "protocol/ad_play_info.h"

#include "platform/base/record.h"

namespace tessaly {

void AdPlayInfo::Fields(RecordIo& io) {
    io("sourceId", sourceId);
    io("ecpm", ecpm);
    io("stgId", stgId);
    io("adSourceType", adSourceType);
    io("adPositionType", adPositionType);
    io("sessionId", sessionId);
    io("adCodeId", adCodeId);
    io("adAppPackageName", adAppPackageName);
    io("isRewardVerify", isRewardVerify);
    io("isSameResource", isSameResource);
    io("isClick", isClick);
}

}  // namespace tessaly
