/*
 * Fetches a URL through one HTTP client and turns the reply into an optional body, with a log line
 * either way. The client hands over finished replies when Update polls it, and BodyOf judges them
 * there. The result then goes to a callback on the main thread, to a worker, or into an operation
 * that the caller holds.
 */
#include "framework/download/downloader.h"

#include <fmt/core.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "framework/core/async_operation.h"
#include "framework/core/log_util.h"
#include "framework/persistence/encryptor.h"
#include "platform/engine/workers.h"
#include "platform/http/client.h"

namespace tessaly {
namespace {

// A redirect arrives only when it has not been followed.
constexpr int kFirstErrorStatus = 300;

// Status 0 stands for no HTTP reply at all, so the client's own error text is logged. A 204 is a
// success with an empty body, which differs from none; a 304 gives none.
IDownloader::Body BodyOf(const std::string& url, const http::Response& response) {
    if (response.status != 0 && response.status < kFirstErrorStatus) {
        LogUtil::Log(fmt::format("Download Url : {} Success", url));
        return ToByteArray(response.body);
    }
    const std::string error = response.status == 0
                                  ? response.error
                                  : fmt::format("HTTP {} {}", response.status, http::StatusName(response.status));
    LogUtil::LogError(fmt::format("Download Url : {}, Error : {}", url, error));
    return std::nullopt;
}

}  // namespace

void Downloader::Download(const std::string& url, Callback callback) {
    client.Send({.url = url}, [url, callback = std::move(callback)](const http::Response& response) {
        Body body = BodyOf(url, response);
        if (callback) callback(std::move(body));
    });
}

void Downloader::MultithreadingDownload(const std::string& url, Callback callback) {
    Download(url, [callback = std::move(callback)](Body body) mutable {
        if (!callback) return;
        // An empty callback has been turned away above, since calling one throws, and here that
        // would happen on the worker.
        engine::Workers().Run(
            [callback = std::move(callback), body = std::move(body)]() mutable { callback(std::move(body)); });
    });
}

std::shared_ptr<AsyncOperation<IDownloader::Body>> Downloader::MultithreadingDownload(const std::string& url) {
    auto operation = std::make_shared<AsyncOperation<Body>>();
    Download(url, [operation](Body body) { operation->SetResult(std::move(body)); });
    return operation;
}

std::shared_ptr<AsyncOperation<IDownloader::Body>> Downloader::TrustedDownload(const std::string& url) {
    auto operation = std::make_shared<AsyncOperation<Body>>();
    const auto finish = [url, operation](const http::Response& response) {
        operation->SetResult(BodyOf(url, response));
    };
    if (http::IsSecureOrLoopback(url)) {
        // An unfollowed redirect arrives as, say, a 302, which BodyOf counts as a failure.
        // Following it could lead to an address that the check above has not seen.
        client.Send({.url = url, .followRedirects = false}, finish);
    } else {
        // Nothing is sent, and the operation already has its result when the caller gets it.
        finish({.error = "the address is neither https nor on this machine"});
    }
    return operation;
}

}  // namespace tessaly
