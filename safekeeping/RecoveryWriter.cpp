/*
 * Runs one worker thread that takes its work from a single slot, job_ with bytes_, guarded by
 * mutex_. Callers fill the slot and signal changed_; Run empties it and does the disk work
 * unlocked, with busy_ set. Other code that touches file_ must hold the mutex and have seen busy_
 * false.
 */
#include "safekeeping/RecoveryWriter.h"

#include <exception>
#include <utility>

namespace zq {

// thread_ is declared last, so everything Run uses exists before it starts.
RecoveryWriter::RecoveryWriter(std::string folder, std::function<void(const std::string&)> failed)
    : file_(std::move(folder)), failed_(std::move(failed)), thread_([this] { Run(); })
{
}

RecoveryWriter::~RecoveryWriter()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void RecoveryWriter::Write(std::vector<std::uint8_t> bytes)
{
    {
        std::lock_guard lock(mutex_);
        job_ = Job::Write;
        bytes_ = std::move(bytes);
    }
    changed_.notify_all();
}

void RecoveryWriter::Remove()
{
    {
        std::lock_guard lock(mutex_);
        job_ = Job::Remove;
        bytes_.clear();
    }
    changed_.notify_all();
}

void RecoveryWriter::WriteNow(std::span<const std::uint8_t> bytes)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    // A waiting job is dropped, as it would later replace these bytes with older ones or delete
    // the file.
    job_ = Job::None;
    bytes_.clear();
    // The lock stays held: the writer's thread cannot begin anything meanwhile.
    file_.Write(bytes);
}

void RecoveryWriter::Wait()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_ && job_ == Job::None; });
}

std::string RecoveryWriter::Path()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    return file_.Path();
}

void RecoveryWriter::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || job_ != Job::None; });
        if (job_ == Job::None)
            return;   // stopping, and nothing left to do
        const Job job = std::exchange(job_, Job::None);
        std::vector<std::uint8_t> bytes = std::move(bytes_);
        bytes_.clear();
        busy_ = true;
        lock.unlock();
        std::string failure;
        if (job == Job::Write) {
            try {
                file_.Write(bytes);
            } catch (const std::exception& error) {
                failure = error.what();
            }
        } else {
            file_.Remove();
        }
        // Called unlocked, so failed_ may ask for another Write; Wait, WriteNow or Path would
        // block forever here, since busy_ is still set.
        if (!failure.empty() && failed_)
            failed_(failure);
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

} // namespace zq
