/*
 * Fills the settings table from its save file, or from an encrypted text asset while no file
 * exists, and writes it back whole. Initialize subscribes to the pause event before it loads.
 * Terminate only unsubscribes, so changes made since the last pause reach the file only through a
 * call to Save.
 */
#include "framework/data/app_setting.h"

#include <string_view>

#include "framework/assets/assets_manager.h"
#include "framework/core/app.h"
#include "framework/core/failure.h"
#include "framework/core/log_util.h"
#include "framework/persistence/save_util.h"
#include "platform/base/file.h"
#include "platform/base/record.h"
#include "platform/engine/asset_source.h"

namespace tessaly {
namespace {

constexpr std::string_view kDefaultsResource = "Setting/GameSetting";

AppSetting::Table LoadDefaults() {
    auto* assets = App::GetSystem<IAssetsManager>();
    const auto resource = assets ? assets->Load<engine::TextAsset>(kDefaultsResource) : nullptr;
    if (!resource) return {};
    try {
        return FromJsonText<AppSetting::Table>(Base64Encryptor::Default().DecryptToString(resource->text));
    } catch (...) {
        // Failed decryption and failed parsing both end here and give an empty table.
        LogUtil::LogError("GameSetting Data Deserialize Failed , Message " + Failure::Current().message);
        return {};
    }
}

}  // namespace

void SettingField::Fields(RecordIo& io) {
    io("IntValue", IntValue)("FloatValue", FloatValue)("BoolValue", BoolValue)("StringValue", StringValue);
}

AppSetting::AppSetting() : settingPath(SaveUtil::CurrentSaveData() + "/GameSetting.bytes") {}

bool AppSetting::TryGetSetting(std::string_view name, SettingField& field) const {
    const auto found = fields.find(name);
    if (found == fields.end()) return false;
    // A copy, so later SetSetting calls do not show in it.
    field = found->second;
    return true;
}

void AppSetting::Load() {
    // Replaces the whole table, unsaved changes included. Defaults are not merged in: a name
    // missing from an existing file stays missing.
    fields = FileExists(settingPath) ? SaveUtil::LoadOrSetAside<Table>(settingPath).value_or(Table{}) : LoadDefaults();
}

void AppSetting::Save() const {
    SaveUtil::Save(settingPath, fields);
}

void AppSetting::Initialize() {
    App::OnAppPause.Add({this, &AppSetting::OnAppPause});
    Load();
}

void AppSetting::Terminate() {
    App::OnAppPause.Remove({this, &AppSetting::OnAppPause});
}

}  // namespace tessaly
