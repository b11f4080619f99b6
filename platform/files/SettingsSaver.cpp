/*
 * Saves INI key changes on a detached worker thread, which SettingsSaver uses when there is no
 * save process or the process is lost. Changes and outcomes pass through two queues under one
 * mutex and one condition variable. The worker takes each change in turn, applies it without the
 * lock and queues its outcome, so outcomes come back in the order the changes were sent.
 * SettingsSaver keeps each change until its outcome is taken, so that a takeover can send them all
 * again.
 */
#include "platform/files/SettingsSaver.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "platform/files/IniFile.h"

namespace mojitally::Platform {
namespace {

// A thread of its own does the saves. It holds what it shares with the channel, which may go
// while the thread waits on a file system that does not answer.
class ThreadChannel : public SaveChannel {
  public:
    ThreadChannel() : shared_(std::make_shared<Shared>()) {
        std::thread([shared = shared_] { Serve(*shared); }).detach();
    }
    // This only marks the channel closed; the worker still saves every change already queued
    // before it returns.
    ~ThreadChannel() override {
        const std::lock_guard lock(shared_->mutex);
        shared_->closed = true;
        shared_->changed.notify_all();
    }

    void Send(const KeyChange& change) override {
        const std::lock_guard lock(shared_->mutex);
        shared_->changes.push_back(change);
        shared_->changed.notify_all();
    }

    std::optional<SaveOutcome> Take(std::chrono::milliseconds wait) override {
        std::unique_lock lock(shared_->mutex);
        // Serve and Take wait on the same condition variable, so every notify must be notify_all.
        if (!shared_->changed.wait_for(lock, wait, [this] { return !shared_->outcomes.empty(); })) {
            return std::nullopt;
        }
        SaveOutcome outcome = std::move(shared_->outcomes.front());
        shared_->outcomes.pop_front();
        return outcome;
    }

  private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        std::deque<KeyChange> changes;
        std::deque<SaveOutcome> outcomes;
        bool closed = false;
    };

    static void Serve(Shared& shared) {
        std::unique_lock lock(shared.mutex);
        for (;;) {
            shared.changed.wait(lock, [&] { return shared.closed || !shared.changes.empty(); });
            // The worker returns only once the channel is closed and the queue is empty.
            if (shared.changes.empty()) return;
            const KeyChange change = std::move(shared.changes.front());
            shared.changes.pop_front();
            // Unlocked during the save, so Send and Take do not wait on a stalled file system.
            lock.unlock();
            SaveOutcome outcome;
            try {
                ApplyKeyChange(change);
            } catch (const FileError& error) {
                outcome = error;
            }
            lock.lock();
            shared.outcomes.push_back(std::move(outcome));
            shared.changed.notify_all();
        }
    }

    std::shared_ptr<Shared> shared_;
};

}  // namespace

void ApplyKeyChange(const KeyChange& change) {
    IniFile file(change.path, change.ansiCharset);
    file.Change([&change](IniFile& ini) {
        if (change.set) {
            ini.WriteBool(change.section, change.key, true);
        } else {
            ini.DeleteKey(change.section, change.key);
        }
    });
}

std::unique_ptr<SaveChannel> detail::SaveThreadChannel() {
    return std::make_unique<ThreadChannel>();
}

SettingsSaver::SettingsSaver() : channel_(detail::SaveProcessChannel()) {
    // No save process is running, so the thread does the saves from the start.
    if (!channel_) channel_ = detail::SaveThreadChannel();
}

void SettingsSaver::Send(const KeyChange& change) {
    // The change is queued before it is sent, so a takeover set off by this same send sends it
    // again too.
    unanswered_.push_back(change);
    channel_->Send(change);
    TakeOverIfLost();
}

std::optional<SaveOutcome> SettingsSaver::Take(std::chrono::milliseconds wait) {
    std::optional<SaveOutcome> outcome = channel_->Take(wait);
    // The process was lost, so the thread channel is asked once more; the call can then wait up to
    // twice `wait`.
    if (!outcome && TakeOverIfLost()) outcome = channel_->Take(wait);
    // Outcomes arrive in send order, so the front of the queue is the change just answered.
    if (outcome) unanswered_.pop_front();
    return outcome;
}

bool SettingsSaver::TakeOverIfLost() {
    if (!channel_->Lost()) return false;
    channel_ = detail::SaveThreadChannel();
    // Changes the lost process may already have saved are made again, and repeating one leaves the
    // file as making it once does.
    for (const KeyChange& change : unanswered_) channel_->Send(change);
    return true;
}

}  // namespace mojitally::Platform
