#pragma once

#include <any>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/ui_manager.h"
#include "ui/ui_window.h"

namespace tessaly::driver {

// A window class, and the way to show it without playing up to it.
struct CatalogEntry {
    WindowClass type;
    // Makes the window's data, of the type that its class names. It runs in the booted game, and may prepare whatever
    // else the window reads.
    std::function<std::any()> sample;
    UILayer layer = UILayer::Normal;
};

using WindowTable = std::vector<CatalogEntry>;

// Entry<WinSetting>(), or Entry<WinTip>([] { return WinTipData{"…"}; }). Without a sample the window gets a default
// one of its data.
template <class T>
[[nodiscard]] CatalogEntry Entry(std::function<typename T::Data()> sample = {}, UILayer layer = UILayer::Normal) {
    auto untyped = [sample = std::move(sample)]() -> std::any { return sample ? sample() : typename T::Data{}; };
    return {WindowClass::Of<T>(), std::move(untyped), layer};
}

// Each has a file of its own.
[[nodiscard]] WindowTable GameWindows();
[[nodiscard]] WindowTable GameplayWindows();
[[nodiscard]] WindowTable CashWindows();
[[nodiscard]] WindowTable RewardWindows();

// Every window class.
[[nodiscard]] WindowTable Catalog();

// Throws std::runtime_error for a class that is not in the catalog.
[[nodiscard]] CatalogEntry FindInCatalog(std::string_view window);

// Asks the window manager to show it with its sample data. It opens within the next frames.
void ShowSample(const CatalogEntry& entry);

}  // namespace tessaly::driver
