#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <deque>

#include "platform/files/SettingsSaver.h"
#include "platform/os/OsServices.h"

namespace mojitally::Platform {
namespace {

// The program's end of the socket to the save process; -1 while there is none.
int saveSocket = -1;

// A change or an outcome is one message (SOCK_SEQPACKET): a kind byte, then fields, each its
// length and its bytes. Changes larger than this are not saved.
constexpr size_t MaxMessage = size_t{64} << 10;

void Put(std::string& message, std::string_view field) {
    const auto length = static_cast<uint32_t>(field.size());
    message.append(reinterpret_cast<const char*>(&length), sizeof length);
    message.append(field);
}

void Put(std::string& message, const std::u16string& field) {
    Put(message, std::string_view(reinterpret_cast<const char*>(field.data()), field.size() * 2));
}

// Reads the fields Put wrote, in order; a short message gives empty fields.
class Fields {
  public:
    explicit Fields(std::string_view message) : rest_(message) {}
    std::string_view Next() {
        uint32_t length = 0;
        if (rest_.size() < sizeof length) return {};
        std::memcpy(&length, rest_.data(), sizeof length);
        rest_.remove_prefix(sizeof length);
        const std::string_view field = rest_.substr(0, length);
        rest_.remove_prefix(field.size());
        return field;
    }
    std::u16string Next16() {
        const std::string_view bytes = Next();
        std::u16string text(bytes.size() / 2, u'\0');
        std::memcpy(text.data(), bytes.data(), text.size() * 2);
        return text;
    }
    int Number() { return std::stoi(std::string(Next())); }

  private:
    std::string_view rest_;
};

std::string Encode(const KeyChange& change) {
    std::string message(1, change.set ? 'S' : 'D');
    Put(message, change.path);
    Put(message, change.ansiCharset);
    Put(message, change.section);
    Put(message, change.key);
    return message;
}

KeyChange DecodeChange(std::string_view message) {
    Fields fields(message.substr(1));
    KeyChange change;
    change.set = message.starts_with('S');
    change.path = fields.Next16();
    change.ansiCharset = std::string(fields.Next());
    change.section = fields.Next16();
    change.key = fields.Next16();
    return change;
}

std::string Encode(const SaveOutcome& outcome) {
    if (!outcome) return "O";
    std::string message = "E";
    Put(message, std::to_string(static_cast<int>(outcome->Action())));
    Put(message, outcome->Path());
    Put(message, std::to_string(outcome->ErrorNumber()));
    Put(message, std::to_string(outcome->Fault() ? static_cast<int>(*outcome->Fault()) : -1));
    return message;
}

SaveOutcome DecodeOutcome(std::string_view message) {
    if (message.starts_with('O')) return std::nullopt;
    Fields fields(message.substr(1));
    const auto action = static_cast<FileAction>(fields.Number());
    const std::string path(fields.Next());
    const int number = fields.Number();
    const int fault = fields.Number();
    if (fault >= 0) return FileError(action, path, static_cast<FileFault>(fault));
    return FileError(action, path, number);
}

sigset_t StopSignals() {
    sigset_t stops;
    sigemptyset(&stops);
    for (int stop : {SIGHUP, SIGINT, SIGTERM}) sigaddset(&stops, stop);
    return stops;
}

// The save process: each change in turn, until the program is gone and every change it sent is
// saved. The signals that stop a session (a logout's SIGHUP or SIGTERM to the whole group, a
// Ctrl+C's SIGINT) do not stop it: the program they end closes its end of the socket, and the save
// process ends once it has saved what it was sent, the change on the way and those queued behind
// it, so that the file gets the state the window showed last. Its output goes nowhere, so that a
// program reading the program's output to its end does not wait for it.
[[noreturn]] void Serve(int socket) {
    prctl(PR_SET_NAME, "mojitally-save");
    for (int stop : {SIGPIPE, SIGHUP, SIGINT, SIGTERM}) signal(stop, SIG_IGN);
    // The stops that came since the fork were held back (StartSaveProcess) and are dropped now.
    sigset_t stops = StopSignals();
    sigprocmask(SIG_UNBLOCK, &stops, nullptr);
    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    for (int fd : {0, 1, 2}) dup2(null, fd);
    // Nor does it hold anything else the program was given.
    dup2(socket, 3);
    close_range(4, ~0U, 0);
    socket = 3;
    std::string message(MaxMessage, '\0');
    for (;;) {
        const ssize_t size = recv(socket, message.data(), message.size(), 0);
        if (size < 0 && errno == EINTR) continue;
        if (size <= 0) _exit(0);
        SaveOutcome outcome;
        try {
            ApplyKeyChange(DecodeChange(std::string_view(message.data(), size_t(size))));
        } catch (const FileError& error) {
            outcome = error;
        }
        const std::string answer = Encode(outcome);
        send(socket, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
}

// The save process is lost once a message cannot go to it or its end of the socket is closed:
// it was killed (SIGKILL) or crashed, and the changes it did not answer may or may not be saved.
class ProcessChannel : public SaveChannel {
  public:
    void Send(const KeyChange& change) override {
        const std::string message = Encode(change);
        if (message.size() > MaxMessage) {
            sent_.push_back({NativePath(change.path), EMSGSIZE});
            return;
        }
        if (send(saveSocket, message.data(), message.size(), MSG_NOSIGNAL) < 0) Lose();
        sent_.push_back({NativePath(change.path), 0});
    }

    std::optional<SaveOutcome> Take(std::chrono::milliseconds wait) override {
        if (sent_.empty() || lost_) return std::nullopt;
        const Sent& oldest = sent_.front();
        std::optional<SaveOutcome> outcome;
        if (oldest.failed != 0) {
            outcome = FileError(FileAction::Write, oldest.path, oldest.failed);
        } else {
            outcome = Receive(wait);
        }
        if (outcome) sent_.pop_front();
        return outcome;
    }

    bool Lost() const override { return lost_; }

  private:
    struct Sent {
        std::string path;
        // errno of a change that cannot be sent at all, else 0.
        int failed;
    };

    std::optional<SaveOutcome> Receive(std::chrono::milliseconds wait) {
        pollfd ready{saveSocket, POLLIN, 0};
        const int count = poll(&ready, 1, static_cast<int>(wait.count()));
        if (count == 0 || (count < 0 && errno == EINTR)) return std::nullopt;
        std::string message(MaxMessage, '\0');
        const ssize_t size = recv(saveSocket, message.data(), message.size(), MSG_DONTWAIT);
        if (size < 0 && (errno == EAGAIN || errno == EINTR)) return std::nullopt;
        if (size <= 0) {
            Lose();
            return std::nullopt;
        }
        return DecodeOutcome(std::string_view(message.data(), size_t(size)));
    }

    // The socket goes, so that the process is not asked again.
    void Lose() {
        lost_ = true;
        close(saveSocket);
        saveSocket = -1;
    }

    std::deque<Sent> sent_;
    bool lost_ = false;
};

}  // namespace

void StartSaveProcess() {
    int ends[2];
    if (saveSocket >= 0 || socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
        return;
    }
    // A logout's signal that comes right after the fork must not end the save process before it
    // ignores such signals.
    const sigset_t stops = StopSignals();
    sigset_t before;
    sigprocmask(SIG_BLOCK, &stops, &before);
    const pid_t pid = fork();
    if (pid == 0) {
        close(ends[0]);
        Serve(ends[1]);
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
    close(ends[1]);
    if (pid < 0) {
        close(ends[0]);
        return;
    }
    saveSocket = ends[0];
}

std::unique_ptr<SaveChannel> detail::SaveProcessChannel() {
    if (saveSocket < 0) return nullptr;
    return std::make_unique<ProcessChannel>();
}

}  // namespace mojitally::Platform
