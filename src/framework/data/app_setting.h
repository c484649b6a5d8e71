#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/system.h"

namespace tessaly {

class RecordIo;

// One setting. Its reader picks the member that it needs.
struct SettingField {
    int IntValue = 0;
    float FloatValue = 0;
    bool BoolValue = false;
    std::optional<std::string> StringValue;

    void Fields(RecordIo& io);
};

// The local settings. They come from "GameSetting.bytes" in the save folder, or on the first run from the built-in
// defaults, and are written at every pause. A file that cannot be read is set aside and leaves the table empty.
// It initializes first, so every other system may read it in its own Initialize.
class AppSetting final : public ISystem {
public:
    using Table = std::map<std::string, SettingField, std::less<>>;

    AppSetting();

    // False, with `field` untouched, when there is no such setting.
    bool TryGetSetting(std::string_view name, SettingField& field) const;

    // Each sets one member and keeps the others.
    void SetSetting(std::string_view name, int value) { Field(name).IntValue = value; }
    void SetSetting(std::string_view name, float value) { Field(name).FloatValue = value; }
    void SetSetting(std::string_view name, bool value) { Field(name).BoolValue = value; }
    void SetSetting(std::string_view name, std::string_view value) { Field(name).StringValue = value; }
    void SetSetting(std::string_view name, const char* value) { Field(name).StringValue = value; }

    [[nodiscard]] Table& GetAllSetting() { return fields; }

    void Load();
    void Save() const;

    [[nodiscard]] std::string_view Name() const override { return "GameSetting"; }
    [[nodiscard]] int Priority() const override { return 0; }
    void Initialize() override;
    void Terminate() override;

private:
    SettingField& Field(std::string_view name) { return fields[std::string(name)]; }
    void OnAppPause() const { Save(); }

    std::string settingPath;
    Table fields;
};

}  // namespace tessaly
