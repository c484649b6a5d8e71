/*
 * Runs the development server until it is told to stop: options come from the command line, the
 * server works on its own threads, and the main thread only waits for a signal.
 */
#include <signal.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <exception>

#include "devserver/server.h"
#include "platform/base/log.h"

int main(int argc, char** argv) try {
    tessaly::devserver::Options options{.port = 8340, .database = "tessaly-server.db"};
    CLI::App app("Tessaly's development server. It listens on loopback only, and its money is play money.");
    app.add_option("--port", options.port, "The port; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--db", options.database, "The SQLite file of the players")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // Blocked before the server's threads start, so that only the wait below sees them.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    // Threads inherit the mask of the thread that creates them, so this has to come before the
    // server is built.
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    const tessaly::devserver::Server server(options);
    tessaly::Log::Info("Listening on " + server.Url());
    int received = 0;
    // sigwait gives 0 once a signal arrives, so a requested stop ends with exit status 0, after
    // the server's destructor has run.
    return sigwait(&endSignals, &received);
} catch (const std::exception& error) {
    tessaly::Log::Error(error.what());
    return 1;
}
