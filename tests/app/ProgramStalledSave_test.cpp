// The settings folder on sshfs whose SFTP server stops answering in the middle of a click's save,
// as a network server that stalls does: the window does not wait for it long, "閉じる" still ends
// the program, and once the server answers again the save finishes with nothing left behind.
// The server is sftp-server on the other end of a socket pair (sshfs's passive mode), a child of
// the test that it stops and resumes by its id. Mounting takes the superuser and /dev/fuse.
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "tests/app/ProgramFixture.h"

using namespace mojitally;

namespace {

using mojitally::TestSupport::Eventually;

constexpr char SftpServer[] = "/usr/lib/openssh/sftp-server";
const std::string Ticked = "[Option]\r\nInputCharCountOneDayMessageDialogVisible=1\r\n\r\n";
const std::string Unticked = "[Option]\r\n\r\n";

// Starts `argv` with `io` as its input and output.
pid_t StartWith(int io, const std::vector<const char*>& argv) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int null = open("/dev/null", O_WRONLY);
    dup2(io, 0);
    dup2(io, 1);
    dup2(null, 2);
    execvp(argv[0], const_cast<char* const*>(argv.data()));
    _exit(127);
}

// Ends `pid`: asked to, then killed after a few seconds.
void End(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGCONT);
    kill(pid, SIGTERM);
    if (!Eventually([pid] { return waitpid(pid, nullptr, WNOHANG) == pid; }, 3000)) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

class SftpMount {
  public:
    SftpMount(const std::string& data, const std::string& mount) : mount_(mount) {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
        server_ = StartWith(ends[0], {SftpServer, nullptr});
        const std::string remote = ":" + data;
        sshfs_ = StartWith(
            ends[1], {"sshfs", "-f", "-o", "passive", remote.c_str(), mount.c_str(), nullptr});
        close(ends[0]);
        close(ends[1]);
        mounted_ = Eventually([&] {
            struct stat inside {
            }, above{};
            return stat(mount.c_str(), &inside) == 0 &&
                   stat((mount + "/..").c_str(), &above) == 0 && inside.st_dev != above.st_dev;
        });
    }
    ~SftpMount() {
        Resume();
        if (mounted_) umount2(mount_.c_str(), MNT_DETACH);
        End(sshfs_);
        End(server_);
    }
    bool Mounted() const { return mounted_; }
    void Stop() { kill(server_, SIGSTOP); }
    void Resume() { kill(server_, SIGCONT); }

  private:
    std::string mount_;
    pid_t server_ = -1;
    pid_t sshfs_ = -1;
    bool mounted_ = false;
};

class ProgramStalledSave : public TestSupport::Program {};

TEST_F(ProgramStalledSave, CloseEndsTheProgramAndTheSaveFinishesLater) {
    if (geteuid() != 0 || access("/dev/fuse", R_OK | W_OK) != 0 || access(SftpServer, X_OK) != 0) {
        GTEST_SKIP() << "takes the superuser, /dev/fuse, sshfs and sftp-server";
    }
    TestSupport::TempDir data;
    TestSupport::WriteFile(data / "Kakisora3.ini", Ticked);
    std::filesystem::create_directory(home / "Kakisora3");
    SftpMount mount(data.Path(), home / "Kakisora3");
    if (!mount.Mounted()) GTEST_SKIP() << "sshfs could not mount here";

    Start({"12345"}, false);
    const QString window = QString::number(x.WaitForWindow("FormMain"));
    ASSERT_NE(window, "0") << program.readAllStandardError().toStdString();
    mount.Stop();
    // The check box, then "閉じる".
    x.Run("xdotool", {"mousemove", "--window", window, "100", "400", "click", "1", "mousemove",
                      "--window", window, "460", "400", "click", "1"});
    QElapsedTimer closing;
    closing.start();
    ASSERT_TRUE(program.waitForFinished(10000)) << "the program waits for the server";
    EXPECT_LT(closing.elapsed(), 5000) << "from the press of 閉じる to the end of the process";
    std::printf("stalled save: the program ended %lld ms after the clicks\n", closing.elapsed());
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_EQ(TestSupport::ReadFile(data / "Kakisora3.ini"), Ticked);

    mount.Resume();
    EXPECT_TRUE(Eventually(
        [&] {
            return TestSupport::ReadFile(data / "Kakisora3.ini") == Unticked &&
                   TestSupport::FolderEntries(data.Path()) ==
                       std::vector<std::string>{"Kakisora3.ini"};
        },
        10000))
        << TestSupport::ReadFile(data / "Kakisora3.ini");
}

}  // namespace
