#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/singleton.h"
#include "ui/bindings/fui_winGMMessage.h"
#include "ui/window.h"

namespace tessaly {

// Values that a developer wants to look at on a device.
class GMMediator : public Singleton<GMMediator> {
public:
    void SetMessage(const std::string& key, std::string value) { messageDict[key] = std::move(value); }
    void RemoveMessage(const std::string& key) { messageDict.erase(key); }

    std::map<std::string, std::string> messageDict;
};

struct GMMessageItemData {
    std::string key;
    std::string value;
};

// Lists those values as they were when it opened.
class WinGMMessage final : public Window<fui_winGMMessage> {
private:
    void OnInitialize() override;
    void OnShow() override;
    void RenderRow(int index, toolkit::Component& item);

    std::vector<GMMessageItemData> dataList;
};

}  // namespace tessaly
