#pragma once

#include "framework/core/singleton.h"

namespace tessaly {

// The interstitials that come by themselves: after a number of clears, and after a number of seconds without a tap.
// Both numbers come from the remote configuration, and are kept once they have been found.
class AutoAdMgr : public Singleton<AutoAdMgr> {
public:
    static constexpr char TAG[] = "AutoAdMgr";

    // Counts one clear.
    void AddMergeCNT();
    // Starts counting idle seconds, from level 2 on. It may be called any number of times.
    void StartInterAdLoop();
    // Counts one idle second.
    void CheckSmallCash();
    void TouchedRoot() { checkTimeCnt1 = 0; }

private:
    int mergeCNT = 0;
    int mergeMax = 0;
    int checkTimeCnt1 = 0;
    int checkTimeMax1 = 0;
};

}  // namespace tessaly
