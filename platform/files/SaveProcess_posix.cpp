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

// The save process: each change in turn, until the program is gone and every change it sent is
// saved. Its output goes nowhere, so that a program reading the program's output to its end does
// not wait for it.
[[noreturn]] void Serve(int socket) {
    prctl(PR_SET_NAME, "mojitally-save");
    signal(SIGPIPE, SIG_IGN);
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

class ProcessChannel : public SaveChannel {
  public:
    void Send(const KeyChange& change) override {
        const std::string message = Encode(change);
        int failed = 0;
        if (message.size() > MaxMessage) {
            failed = EMSGSIZE;
        } else if (send(saveSocket, message.data(), message.size(), MSG_NOSIGNAL) < 0) {
            failed = errno;
        }
        sent_.push_back({NativePath(change.path), failed});
    }

    // A change that could not be sent, or whose answer cannot come since the save process is
    // gone, fails with the system's reason.
    std::optional<SaveOutcome> Take(std::chrono::milliseconds wait) override {
        if (sent_.empty()) return std::nullopt;
        const Sent& oldest = sent_.front();
        std::optional<SaveOutcome> outcome;
        if (oldest.failed != 0) {
            outcome = FileError(FileAction::Write, oldest.path, oldest.failed);
        } else {
            outcome = Receive(oldest.path, wait);
        }
        if (outcome) sent_.pop_front();
        return outcome;
    }

  private:
    struct Sent {
        std::string path;
        int failed;
    };

    static std::optional<SaveOutcome> Receive(const std::string& path,
                                              std::chrono::milliseconds wait) {
        pollfd ready{saveSocket, POLLIN, 0};
        const int count = poll(&ready, 1, static_cast<int>(wait.count()));
        if (count == 0 || (count < 0 && errno == EINTR)) return std::nullopt;
        std::string message(MaxMessage, '\0');
        const ssize_t size = recv(saveSocket, message.data(), message.size(), MSG_DONTWAIT);
        if (size < 0 && (errno == EAGAIN || errno == EINTR)) return std::nullopt;
        if (size <= 0) return FileError(FileAction::Write, path, size == 0 ? EPIPE : errno);
        return DecodeOutcome(std::string_view(message.data(), size_t(size)));
    }

    std::deque<Sent> sent_;
};

}  // namespace

void StartSaveProcess() {
    int ends[2];
    if (saveSocket >= 0 || socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
        return;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(ends[0]);
        Serve(ends[1]);
    }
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
