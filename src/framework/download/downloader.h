#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/async_operation.h"
#include "framework/core/system.h"
#include "framework/persistence/encryptor.h"
#include "platform/http/client.h"

namespace tessaly {

// Fetches a file with a plain GET, without a time-out or a retry. A failure is logged and yields none: no connection,
// an error status, or a request that cannot start. Start downloads on the main thread. Callbacks may be empty.
class IDownloader {
public:
    using Body = std::optional<ByteArray>;
    using Callback = std::function<void(Body)>;

    virtual ~IDownloader() = default;

    // The callback runs once, on the main thread, in a later frame.
    virtual void Download(const std::string& url, Callback callback) = 0;
    // The callback runs once, on a worker.
    virtual void MultithreadingDownload(const std::string& url, Callback callback) = 0;
    [[nodiscard]] virtual std::shared_ptr<AsyncOperation<Body>> MultithreadingDownload(const std::string& url) = 0;
    // For a file whose origin matters. It fails unless the address is an https one or on this machine, and it follows
    // no redirect.
    [[nodiscard]] virtual std::shared_ptr<AsyncOperation<Body>> TrustedDownload(const std::string& url) = 0;
};

// Collects finished downloads in its update. Those still under way when the game quits are abandoned, so that a
// stalled one cannot hold up the quit.
class Downloader final : public IDownloader, public ISystem {
public:
    void Download(const std::string& url, Callback callback) override;
    void MultithreadingDownload(const std::string& url, Callback callback) override;
    [[nodiscard]] std::shared_ptr<AsyncOperation<Body>> MultithreadingDownload(const std::string& url) override;
    [[nodiscard]] std::shared_ptr<AsyncOperation<Body>> TrustedDownload(const std::string& url) override;

    [[nodiscard]] std::string_view Name() const override { return "Downloader"; }
    [[nodiscard]] int Priority() const override { return 12; }
    void Update(float /*deltaTime*/) override { client.Poll(); }

private:
    http::Client client;
};

}  // namespace tessaly
