/*
 * Starts Xvfb as a child with -displayfd, so the server picks a free display and writes its number
 * to a pipe once it is ready. The constructor blocks on that read, then sets DISPLAY for the
 * object's life. The destructor drops DISPLAY before stopping and reaping the server.
 * LoadResources and Run reach the server by its display name.
 */
#include "tests/support/Xvfb.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

extern char** environ;

namespace mojitally::TestSupport {
namespace {

// Reads the display number that Xvfb writes to its -displayfd pipe once it accepts clients.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n') number.push_back(c);
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    return number;
}

}  // namespace

XvfbServer::XvfbServer(const std::vector<std::string>& arguments, const std::string& screen) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    std::vector<std::string> words = {"Xvfb",      "-displayfd", std::to_string(pipeFds[1]),
                                      "-screen",   "0",          screen,
                                      "-nolisten", "tcp",        "-noreset"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child keeps the write end, whose number is on its command line, but closes the read end.
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    int rc = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its own write end, or the read would never see end of file if Xvfb
    // exits without writing.
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        throw std::runtime_error("Xvfb could not be run");
    }
    try {
        display_ = ":" + ReadDisplayNumber(pipeFds[0]);
    } catch (...) {
        close(pipeFds[0]);
        // A server that reported no display is stopped and reaped before the error goes on.
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        throw;
    }
    close(pipeFds[0]);
    displayVariable_.emplace("DISPLAY", display_);
}

XvfbServer::~XvfbServer() {
    // DISPLAY is restored first, so nothing set after this names a server that is going away.
    displayVariable_.reset();
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

void XvfbServer::LoadResources(const std::string& resources) const {
    FILE* xrdb = popen(("xrdb -nocpp -display " + display_ + " -load").c_str(), "w");
    if (xrdb == nullptr) throw std::runtime_error("xrdb could not be run");
    std::fwrite(resources.data(), 1, resources.size(), xrdb);
    if (pclose(xrdb) != 0) throw std::runtime_error("xrdb failed");
}

void XvfbServer::Run(const std::string& command) const {
    if (std::system(("DISPLAY=" + display_ + " " + command).c_str()) != 0) {
        throw std::runtime_error("Failed: " + command);
    }
}

}  // namespace mojitally::TestSupport
