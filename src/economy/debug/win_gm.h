#pragma once

#include <functional>
#include <string_view>

#include "ui/bindings/fui_winGM.h"
#include "ui/window.h"

namespace tessaly {

// The developer's panel of commands for the board and the money. The level screen leads to it only under the host's
// debug flag.
class WinGM final : public Window<fui_winGM> {
public:
    void AddGMButton(std::string_view title, std::function<void()> callback);

private:
    void OnInitialize() override;
    void OnShow() override;
};

}  // namespace tessaly
