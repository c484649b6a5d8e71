/*
 * Joins the four window tables into one list, finds a window in it by its exact class name, and
 * opens it with data made at that moment.
 */
#include "driver/catalog.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/ui_manager.h"

namespace tessaly::driver {

WindowTable Catalog() {
    WindowTable all;
    for (const WindowTable& table : {GameWindows(), GameplayWindows(), CashWindows(), RewardWindows()}) {
        all.insert(all.end(), table.begin(), table.end());
    }
    return all;
}

CatalogEntry FindInCatalog(std::string_view window) {
    for (const CatalogEntry& entry : Catalog()) {
        // Returned by value, as the table searched is a temporary that ends with the loop.
        if (entry.type.name == window) return entry;
    }
    throw std::runtime_error("there is no window class " + std::string(window));
}

void ShowSample(const CatalogEntry& entry) {
    Ui().ShowWindow(entry.type, entry.sample(), IUIManager::kOnTop, entry.layer, NavigationMode::Navigation);
}

}  // namespace tessaly::driver
