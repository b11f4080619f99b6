#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include <mojitally/FileError.h>

namespace mojitally::Platform {

// A click's change of one key of an INI file, made on the file as it is now (IniFile::Change):
// the key set to true, or deleted.
struct KeyChange {
    std::u16string path;
    std::string ansiCharset;
    std::u16string section;
    std::u16string key;
    bool set = false;
};

// How a change ended: none when it was saved, else why not.
using SaveOutcome = std::optional<FileError>;

// Makes `change` on the file; throws FileError as IniFile::Change does.
void ApplyKeyChange(const KeyChange& change);

// A way for changes to reach the file, answered in the order they were sent.
class SaveChannel {
  public:
    virtual ~SaveChannel() = default;
    virtual void Send(const KeyChange& change) = 0;
    // The outcome of the oldest change not yet answered, waiting at most `wait` for it; none
    // while it is still being saved, and once the channel is lost.
    virtual std::optional<SaveOutcome> Take(std::chrono::milliseconds wait) = 0;
    // Whether the changes not yet answered can no longer be answered (the save process died).
    virtual bool Lost() const { return false; }
};

// Saves changes away from the caller's thread, so that a file system that stops answering (a
// network file system whose server stalls) holds neither the window nor the program's end. On
// POSIX systems the save process does the work when it runs (StartSaveProcess): a thread that
// waits on such a file system cannot even be killed, and would keep the program from ending.
// Elsewhere, and on Windows, a thread of the saver's own does; the program may end while it
// waits. A save process that dies (killed, or crashed) cannot be started again in a program that
// runs threads: a thread takes over, and the changes it had not answered are made again, which
// leaves the file as making them once does. One saver at a time.
class SettingsSaver {
  public:
    SettingsSaver();
    void Send(const KeyChange& change);
    // See SaveChannel.
    std::optional<SaveOutcome> Take(std::chrono::milliseconds wait);
    // Whether a change sent is not yet taken.
    bool Pending() const { return !unanswered_.empty(); }

  private:
    bool TakeOverIfLost();

    std::unique_ptr<SaveChannel> channel_;
    std::deque<KeyChange> unanswered_;
};

// POSIX systems only: starts the process that does the saves of the program, which must be made
// before the program starts any thread (the child of a fork of a program with threads may only
// make system calls). It outlives the program until the saves sent to it are done, and ends
// once the program has.
void StartSaveProcess();

namespace detail {

// The save process's channel; none where it does not run.
std::unique_ptr<SaveChannel> SaveProcessChannel();
std::unique_ptr<SaveChannel> SaveThreadChannel();

}  // namespace detail
}  // namespace mojitally::Platform
