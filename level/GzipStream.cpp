/*
 * Unpacks and packs gzip data in memory through zlib. Unpacking writes into one buffer of a size
 * fixed beforehand, and its loop runs on across streams set back to back until the input is used
 * up. The zlib state is released on failure too, by a destructor when unpacking and by an explicit
 * call when packing.
 */
#include "level/GzipStream.h"

#include <zlib.h>

#include "level/ContainerEntry.h"
#include "platform/Failure.h"

namespace zq {
namespace {

// zlib's window size 15, plus 16: a gzip header and trailer instead of zlib's.
constexpr int GzipWindowBits = 15 + 16;

// Owns the inflate state, so that a Failure thrown out of the unpacking loop still releases it.
// Copies are forbidden because two owners would end the same state twice.
class Inflater {
public:
    Inflater()
    {
        if (inflateInit2(&stream_, GzipWindowBits) != Z_OK)
            throw Failure("its gzip stream cannot be unpacked: out of memory");
    }
    ~Inflater() { inflateEnd(&stream_); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    z_stream& Stream() { return stream_; }

private:
    z_stream stream_{};
};

} // namespace

bool LooksGzipped(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B;
}

std::vector<std::uint8_t> Gunzip(std::span<const std::uint8_t> bytes, std::size_t limit)
{
    if (!LooksGzipped(bytes))
        throw Failure("it is not a gzip stream");
    Inflater inflater;
    z_stream& stream = inflater.Stream();
    // One byte more than the limit tells a content of exactly limit bytes from a longer one.
    std::vector<std::uint8_t> content(limit + 1);
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = content.data();
    stream.avail_out = static_cast<uInt>(content.size());
    for (;;) {
        const int result = inflate(&stream, Z_NO_FLUSH);
        // Tested before the stream's end is accepted: with a limit of 10, an eleventh byte fails
        // even when it comes with Z_STREAM_END.
        if (stream.total_out > limit || (result == Z_BUF_ERROR && stream.avail_out == 0))
            throw Failure("its gzip stream would unpack to more than " + CountText(limit) +
                          " bytes, the largest disk image");
        if (result == Z_STREAM_END) {
            if (stream.avail_in == 0)
                break;
            if (!LooksGzipped({stream.next_in, stream.avail_in}))
                throw Failure("its gzip stream is followed by other bytes");
            // inflateReset sets total_out to 0 and leaves the input and output positions alone;
            // putting the count back makes the limit hold for all the streams together.
            const uLong unpacked = stream.total_out;
            inflateReset(&stream);
            stream.total_out = unpacked;
            continue;
        }
        // A full buffer was caught above, so there is still room for output here and only missing
        // input can have stopped inflate.
        if (result == Z_BUF_ERROR || (result == Z_OK && stream.avail_in == 0))
            throw Failure("its gzip stream is cut off");
        if (result != Z_OK)
            throw Failure(std::string("its gzip stream is damaged (") + (stream.msg ? stream.msg : "no reason given") +
                          ")");
    }
    content.resize(limit + 1 - stream.avail_out);
    return content;
}

std::vector<std::uint8_t> Gzip(std::span<const std::uint8_t> bytes)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Failure("the gzip stream cannot be made: out of memory");
    // Room for the worst case lets the single deflate call with Z_FINISH reach the end of the
    // stream.
    std::vector<std::uint8_t> packed(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw Failure("the gzip stream cannot be made");
    return packed;
}

} // namespace zq
