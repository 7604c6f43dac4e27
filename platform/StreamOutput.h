#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace zq {

// An output that is a stream (a pipe, a socket or a terminal): it is written as it goes, with no
// temporary file and no rename, which a stream cannot take.
class StreamOutput {
public:
    // The stream that path names, or none when it names a file to be replaced (a regular file, one that
    // does not exist yet, a device that is no terminal). A name of one of the program's own descriptors
    // ("/dev/stdout", "/dev/fd/N", "/proc/self/fd/N", also through symbolic links) is that descriptor,
    // whatever it is open on; another stream is opened for writing without waiting for a reader (a FIFO
    // that no one reads fails with "a FIFO that no program reads").
    static std::optional<StreamOutput> Named(const std::string& path);
    // The program's own descriptor fd.
    static StreamOutput OfDescriptor(int fd);

    StreamOutput(StreamOutput&& other) noexcept;
    StreamOutput& operator=(StreamOutput&&) = delete;
    ~StreamOutput();

    // The program's descriptor that the stream is, or -1 when it was opened by name.
    int OwnDescriptor() const { return own_ ? fd_ : -1; }
    bool IsTerminal() const;

    // Writes all bytes, as a save does: an interruption signal stops a write that waits (see
    // SaveInterruption.h), and failures are the file layer's ("Disk full", "I/O error 32").
    void Write(std::span<const std::uint8_t> bytes);

private:
    StreamOutput(int fd, bool own, std::string name);
    int fd_;
    bool own_;
    std::string name_;
};

} // namespace zq
