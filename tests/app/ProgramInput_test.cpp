// The real program's own input: odd argument vectors and settings files of garbage, of great
// size and of an odd number of UTF-16 bytes. It must start in memory bounded by the size of its
// settings file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "tests/app/AllBytes.h"
#include "tests/app/ProgramFixture.h"
#include "tests/app/XServer.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

namespace {

using mojitally::TestSupport::AllBytes;
using mojitally::TestSupport::ReadFile;
using mojitally::TestSupport::TempDir;
using mojitally::TestSupport::WriteFile;
using mojitally::TestSupport::XServer;

// The real program on an X server of its own, started with exactly the given argument vector.
class RealProgram {
  public:
    RealProgram(const XServer& x, const std::string& home, const std::vector<std::string>& argv) {
        QProcessEnvironment environment = TestSupport::ProgramEnvironment(x.Environment());
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString(home));
        environment.insert("MOJITALLY_NO_ERROR_DIALOG", "1");
        std::vector<std::string> variables;
        for (const QString& variable : environment.toStringList()) {
            variables.push_back(variable.toStdString());
        }
        pid_ = fork();
        if (pid_ != 0) return;
        std::vector<char*> args, env;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        for (const std::string& v : variables) env.push_back(const_cast<char*>(v.c_str()));
        args.push_back(nullptr);
        env.push_back(nullptr);
        execve(MOJITALLY_PROGRAM, args.data(), env.data());
        _exit(127);
    }
    ~RealProgram() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }

    // Waits for the window; false when the program ended or the time ran out first.
    bool WaitForWindow(const XServer& x, int timeoutMs) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            if (waitpid(pid_, &status_, WNOHANG) == pid_) return false;
            if (x.HasWindow("FormMain")) return true;
            QThread::msleep(100);
        }
        return false;
    }

    // The most memory the program has held so far, in bytes.
    long PeakMemory() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:")) return std::stol(line.substr(6)) * 1024;
        }
        return -1;
    }

  private:
    pid_t pid_ = -1;
    int status_ = 0;
};

constexpr size_t MiB = size_t{1024} * 1024;

std::string RandomBytes(size_t size) {
    std::mt19937 random(size);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = char(random());
    return bytes;
}

std::string Repeated(std::string head, const std::string& line, size_t size) {
    while (head.size() + line.size() <= size) head += line;
    return head;
}

std::string SectionHeaders(size_t size) {
    std::string text;
    for (int i = 0; text.size() < size; ++i) text += "[" + std::to_string(i) + "]\r\n";
    return text;
}

TEST(ProgramInput, TheRealProgramStartsInMemoryBoundedByItsSettings) {
    const std::string program = MOJITALLY_PROGRAM;
    const struct {
        const char* name;
        std::vector<std::string> argv;
        std::function<std::string()> settings;
        // Memory beyond the program's own, per byte of the settings file, with room for the
        // sanitizers' own.
        long bytesPerFileByte;
    } rows[] = {
        {"no arguments, not even the program's name", {}, {}, 0},
        {"Qt's own options", {program, "-platform", "nothing"}, {}, 0},
        {"an option that would rename the window", {program, "-qwindowtitle", "x"}, {}, 0},
        {"the longest argument Linux passes, of every byte",
         {program, AllBytes(128 * 1024 - 1)},
         {},
         0},
        // Text without a byte-order mark is decoded a call at a time, which the sanitizers check
        // over the whole rest of the input; these sizes keep that within seconds.
        {"1 MB of random bytes", {program, "1"}, [] { return RandomBytes(MiB); }, 32},
        {"just under the 16 MiB the program reads, of UTF-16 with an odd number of bytes",
         {program, "1"},
         [] { return Repeated("\xff\xfe", RandomBytes(MiB / 16), 16 * MiB - 1) + "x"; },
         8},
        {"4 MB of section headers", {program, "1"}, [] { return SectionHeaders(4 * MiB); }, 64},
        {"2 MB of one-character entries",
         {program, "1"},
         [] { return Repeated("[Option]\r\n", "x\r\n", 2 * MiB); },
         128},
    };
    XServer x;
    long baseline = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir home;
        const std::string settings = row.settings ? row.settings() : "";
        const std::string path = home / "Kakisora3/Kakisora3.ini";
        if (row.settings) {
            std::filesystem::create_directory(home / "Kakisora3");
            WriteFile(path, settings);
        }
        RealProgram started(x, home.Path(), row.argv);
        ASSERT_TRUE(started.WaitForWindow(x, 240'000)) << "no window";
        const long peak = started.PeakMemory();
        std::printf("%s: peak memory %ld MiB\n", row.name, peak / long(MiB));
        if (!row.settings) {
            baseline = std::max(baseline, peak);
            continue;
        }
        EXPECT_LE(peak, baseline + row.bytesPerFileByte * long(settings.size()));
        EXPECT_TRUE(ReadFile(path) == settings) << "the settings file changed";
    }
}

}  // namespace
