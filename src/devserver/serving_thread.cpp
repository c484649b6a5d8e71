/*
 * The port is bound in the constructor before the serving thread starts, so a failure to get it is
 * thrown to the caller while there is no thread to join.
 */
#include "devserver/serving_thread.h"

#include <httplib.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace tessaly::devserver {

ServingThread::ServingThread(httplib::Server& http, int wantedPort) : http(http) {
    if (wantedPort == 0) {
        port = http.bind_to_any_port(kHost);
    } else if (http.bind_to_port(kHost, wantedPort)) {
        port = wantedPort;
    }
    if (port <= 0) throw std::runtime_error("cannot listen on port " + std::to_string(wantedPort));
    thread = std::thread([&http] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
}

ServingThread::~ServingThread() {
    // Makes listen_after_bind return; without it the join below would wait for ever.
    http.stop();
    thread.join();
}

}  // namespace tessaly::devserver
