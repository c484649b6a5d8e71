#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/workers.h"

namespace tessaly::engine {

// A load that ends in a later frame, on the main thread. A routine can wait for it.
template <class T>
class PendingLoad final : public YieldInstruction {
public:
    using Callback = std::function<void(std::shared_ptr<T>)>;

    // Runs `load` at the start of the next frame, and then `onLoaded`, if there is one.
    static std::shared_ptr<PendingLoad> Start(std::function<std::shared_ptr<T>()> load, Callback onLoaded) {
        auto pending = std::make_shared<PendingLoad>();
        Workers().PostToMainThread([pending, load = std::move(load), onLoaded = std::move(onLoaded)] {
            pending->done = true;
            pending->result = load();
            if (onLoaded) onLoaded(pending->result);
        });
        return pending;
    }

    [[nodiscard]] bool keepWaiting() const override { return !done; }
    // Null until the load has ended, and when it failed.
    [[nodiscard]] const std::shared_ptr<T>& Result() const { return result; }

private:
    std::shared_ptr<T> result;
    bool done = false;
};

// A file's content as it stands.
struct TextAsset {
    std::string name;
    std::string text;

    [[nodiscard]] static std::shared_ptr<TextAsset> Decode(std::string_view name, std::string bytes) {
        return std::make_shared<TextAsset>(TextAsset{std::string(name), std::move(bytes)});
    }
};

// A set of named files that load as typed assets. An asset type is any class with
//     static std::shared_ptr<T> Decode(std::string_view name, std::string bytes);
// which answers null, or throws, for bytes of another kind. A component type loads from the template that carries it.
// A name may leave out the file's extension. Main thread only.
class AssetSource : public std::enable_shared_from_this<AssetSource> {
public:
    virtual ~AssetSource() = default;

    // The file's bytes, read anew and not kept; none when it is missing or damaged.
    [[nodiscard]] virtual std::optional<std::string> Read(std::string_view name) const = 0;

    // Reads the file each time it is called, also after a bundle has been unloaded.
    using FileReader = std::function<std::optional<std::string>()>;
    [[nodiscard]] virtual FileReader ReaderOf(std::string name) const {
        return [self = shared_from_this(), name = std::move(name)] { return self->Read(name); };
    }

    // Null when the file is missing or is not a `T`. The source keeps the asset, and answers the same one next time.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> Load(std::string_view name) {
        if constexpr (std::derived_from<T, Component>) {
            const auto object = Load<SceneObject>(name);
            T* component = object ? object->template GetComponent<T>() : nullptr;
            return component ? std::shared_ptr<T>(object, component) : nullptr;
        } else {
            const Decoder decode = [](std::string_view file, std::string bytes) -> std::shared_ptr<void> {
                return T::Decode(file, std::move(bytes));
            };
            return std::static_pointer_cast<T>(LoadAs(name, typeid(T), decode));
        }
    }

    template <class T>
    std::shared_ptr<PendingLoad<T>> LoadAsync(std::string_view name, typename PendingLoad<T>::Callback onLoaded = {}) {
        auto load = [self = shared_from_this(), file = std::string(name)] { return self->template Load<T>(file); };
        return PendingLoad<T>::Start(std::move(load), std::move(onLoaded));
    }

protected:
    void ForgetLoadedAssets() { loaded.clear(); }

private:
    using Decoder = std::shared_ptr<void> (*)(std::string_view, std::string);

    std::shared_ptr<void> LoadAs(std::string_view name, std::type_index type, Decoder decode);

    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> loaded;
};

// The files under a folder, named by their path below it, such as "Setting/GameSetting".
class ResourceFolder final : public AssetSource {
public:
    explicit ResourceFolder(std::string path) : folder(std::move(path)) {}

    [[nodiscard]] std::optional<std::string> Read(std::string_view name) const override;
    // Lays a file over the folder's own, for assets that are made at run time. Must come before its first load.
    void Provide(std::string name, std::string bytes);

private:
    std::string folder;
    std::map<std::string, std::string, std::less<>> provided;
};

// The current engine's built-in resources.
[[nodiscard]] ResourceFolder& Resources();

}  // namespace tessaly::engine
