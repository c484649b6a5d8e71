/*
 * Runs downloads against a small server on this machine and checks what arrives, on which thread,
 * and what is logged. Answer picks the reply from the requested path. One case sends every address
 * through four forms of the call, with and without a callback, on the main thread and on a worker.
 * The other stops the program while a reply is still held back.
 */
#include "framework/download/downloader.h"

#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "framework/persistence/encryptor.h"
#include "support/framework_fixture.h"
#include "support/loopback_server.h"

namespace tessaly {
namespace {

using Body = IDownloader::Body;

// The length is given because the text starts with a zero byte, at which a plain conversion from a
// literal would stop. It counts two raw bytes, a space and four letters, 7 in all.
const std::string kBinary("\0\xff file", 7);

LoopbackServer::Reply Answer(const LoopbackServer::Request& request) {
    if (request.path == "/file") return {.body = kBinary};
    if (request.path == "/empty") return {};
    if (request.path == "/moved") return {.status = 302, .location = "/file"};
    return {.status = request.path == "/broken" ? 500 : 404, .body = "an error page"};
}

class Downloads : public FrameworkFixture {
protected:
    LoopbackServer server{Answer};
};

TEST_F(Downloads, EachFormReportsTheBodyOrNoneOnceAndOnItsThread) {
    // An empty body that arrives is a success and differs from no body at all. The redirect is
    // followed, so /moved gives the bytes of /file, while an error status gives none even though
    // the server sends a page with it.
    const std::pair<std::string, Body> cases[] = {
        {server.Url() + "/file", ToByteArray(kBinary)},
        {server.Url() + "/moved", ToByteArray(kBinary)},
        {server.Url() + "/empty", ByteArray{}},
        {server.Url() + "/missing", std::nullopt},
        {server.Url() + "/broken", std::nullopt},
        {LoopbackServer::UrlOf(LoopbackServer::ClosedPort()), std::nullopt},
        {"file:///etc/hostname", std::nullopt},
        {"", std::nullopt},
    };
    const auto mainThread = std::this_thread::get_id();
    for (const auto& [url, expected] : cases) {
        SCOPED_TRACE(url);
        log.Clear();
        std::vector<Body> onMain, onWorker;
        auto& downloader = System<IDownloader>();
        downloader.Download(url, [&](Body body) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            onMain.push_back(body);
        });
        downloader.MultithreadingDownload(url, [&](Body body) {
            EXPECT_NE(std::this_thread::get_id(), mainThread);
            onWorker.push_back(body);
        });
        // A missing callback is allowed, and the download still adds its line to the log.
        downloader.Download(url, nullptr);
        const auto operation = downloader.MultithreadingDownload(url);

        ASSERT_TRUE(StepUntil([&] { return !operation->keepWaiting(); }));
        EXPECT_EQ(onMain, std::vector{expected});
        EXPECT_EQ(onWorker, std::vector{expected});
        EXPECT_EQ(operation->Result(), expected);
        // One line for each of the four calls above, whether or not somebody listened.
        EXPECT_EQ(log.Count("Download Url : " + url + (expected ? " Success" : ", Error : ")), 4);
    }
}

TEST_F(Downloads, AStalledOneDoesNotHoldUpTheQuit) {
    std::promise<void> asked, release;
    const LoopbackServer stalling([&](const LoopbackServer::Request&) {
        // A promise can be set once, so this handler allows for a single request.
        asked.set_value();
        release.get_future().wait();
        return LoopbackServer::Reply{};
    });
    const auto operation = System<IDownloader>().MultithreadingDownload(stalling.Url());
    // Waits until the request has reached the server, so that the shutdown really meets a download
    // in progress.
    asked.get_future().wait();
    Shutdown();
    // Has to follow the shutdown, or the download could finish normally. It also lets the handler
    // return before the server and the promises go out of scope.
    release.set_value();
    EXPECT_TRUE(operation->keepWaiting());
}

}  // namespace
}  // namespace tessaly
