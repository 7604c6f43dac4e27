#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "safekeeping/RecoveryFolder.h"

namespace zq {

// Writes this run's recovery file on a thread of its own, so that a slow disk (the safe save waits until
// the bytes are on it) never holds up the window. Only the newest content matters: a write asked for
// while an older one still waits replaces it.
class RecoveryWriter {
public:
    // failed is told (on the writer's thread) the message of each write that fails.
    RecoveryWriter(std::string folder, std::function<void(const std::string&)> failed);
    // Finishes what was asked, then stops.
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    // In the background: writes the bytes, or removes the recovery file (dropping a write not begun).
    void Write(std::vector<std::uint8_t> bytes);
    void Remove();
    // On the caller's thread, once a write already begun has ended; failures are raised.
    void WriteNow(std::span<const std::uint8_t> bytes);
    // Waits until everything asked has been done.
    void Wait();

    // The recovery file's path once something was written; empty before.
    std::string Path();

private:
    enum class Job { None, Write, Remove };
    void Run();

    OwnRecoveryFile file_;
    std::function<void(const std::string&)> failed_;
    std::mutex mutex_;
    std::condition_variable changed_;
    Job job_ = Job::None;
    std::vector<std::uint8_t> bytes_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace zq
