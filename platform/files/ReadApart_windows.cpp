/*
 * Runs ReadWholeFile on a detached thread, which puts either the contents or the thrown FileError
 * into a block it shares with the object through a shared pointer. Take waits on that block's
 * condition variable for at most the given time, then rethrows a stored failure or returns what is
 * there.
 */
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include <mojitally/FileError.h>
#include "platform/files/ReadApart.h"
#include "platform/os/OsServices.h"

namespace mojitally::Platform {

// The thread holds what it shares with the object, which may go while the thread waits.
struct ReadApart::Read {
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<FileContents> contents;
        std::exception_ptr failure;
    };
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

ReadApart::ReadApart(const std::u16string& path) : read_(std::make_unique<Read>()) {
    // The lambda holds its own copy of the shared pointer, so the block outlives an object
    // destroyed mid-read.
    std::thread([path, shared = read_->shared] {
        std::optional<FileContents> contents;
        std::exception_ptr failure;
        try {
            contents = ReadWholeFile(path);
        } catch (const FileError& error) {
            // A missing file is a finished read: the outer optional is set, and the FileContents
            // inside it is empty.
            if (error.NotFound()) {
                contents = FileContents();
            } else {
                failure = std::current_exception();
            }
        }
        // The lock is taken only after the read, so a stalled file system never holds the mutex.
        const std::lock_guard lock(shared->mutex);
        shared->contents = std::move(contents);
        shared->failure = failure;
        shared->done.notify_all();
    }).detach();
}

ReadApart::~ReadApart() = default;

std::optional<FileContents> ReadApart::Take(std::chrono::milliseconds wait) {
    Read::Shared& shared = *read_->shared;
    std::unique_lock lock(shared.mutex);
    // A timeout leaves contents empty, so the caller gets none and may ask again.
    shared.done.wait_for(lock, wait, [&] { return shared.contents || shared.failure; });
    if (shared.failure) std::rethrow_exception(shared.failure);
    return shared.contents;
}

}  // namespace mojitally::Platform
