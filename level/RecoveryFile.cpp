/*
 * Packs a RecoveryContent into one block of bytes, with a mark at its start and a check sum at its
 * end, and unpacks it again. EncodeRecovery and DecodeRecovery go through the fields in the same
 * order and widths, and nothing in the bytes names a field, so a change to one needs the same
 * change in the other. Reader remembers the first failure, which lets DecodeRecovery read straight
 * through and judge the result once at the end.
 */
#include "level/RecoveryFile.h"

#include <algorithm>
#include <cstring>

namespace zq {

namespace {

// The layout, all numbers little-endian:
//   "ZQRECOV1"                          8 bytes
//   writtenAt                           8
//   folder, fileName                    4-byte length + bytes each
//   stamp present (0/1), then device, inode, size, seconds, nanoseconds (8 each) when present
//   fileBytes                           4-byte length + bytes
//   unlimitedLives, currentLevel        1 each
//   LevelGrids                          8,192 brick codes
//   LevelNames                          32 times a 1-byte length + bytes
//   BonusTypes, ObjectTypes, ShotCounts 32 each
//   ProgramImage, ProgramTail           4-byte length + bytes each
//   check sum of everything before it   4 (FNV-1a)
constexpr char Magic[] = {'Z', 'Q', 'R', 'E', 'C', 'O', 'V', '1'};
// 64 MiB. Reader::Block asks for at most one byte more than this, whatever length is stored.
constexpr std::size_t MaxBlock = 64u << 20;

// The multiplication is meant to wrap at 32 bits. No bytes at all give the starting value,
// 2166136261.
std::uint32_t CheckSum(std::span<const std::uint8_t> bytes)
{
    std::uint32_t sum = 2166136261u;
    for (std::uint8_t byte : bytes)
        sum = (sum ^ byte) * 16777619u;
    return sum;
}

// Collects the layout in out, which only grows at its end; EncodeRecovery computes the check sum
// over out and then moves it to the caller.
class Writer {
public:
    void Bytes(std::span<const std::uint8_t> bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }
    // Writes the lowest byte first: 0x1234 with width 2 becomes 0x34, 0x12. Bits beyond the width
    // are dropped, so the value has to fit.
    void Number(std::uint64_t value, int width)
    {
        for (int i = 0; i < width; ++i)
            out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void Block(std::span<const std::uint8_t> bytes)
    {
        Number(bytes.size(), 4);
        Bytes(bytes);
    }
    void Text(const std::string& text) { Block({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}); }

    std::vector<std::uint8_t> out;
};

// Reads the layout back; any read past the end or any value out of its range makes it fail for good.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : in_(bytes) {}

    bool Ok() const { return ok_; }
    bool AtEnd() const { return in_.empty(); }

    // The result is a view into the input, not a copy. After a failure it is empty even if bytes
    // remain, so callers must cope with fewer bytes than they asked for.
    std::span<const std::uint8_t> Take(std::size_t count)
    {
        if (!ok_ || count > in_.size()) {
            ok_ = false;
            return {};
        }
        const auto taken = in_.first(count);
        in_ = in_.subspan(count);
        return taken;
    }
    // Gives 0 after a failed Take, so a caller can go on reading but must not trust the value
    // until Ok has been asked.
    std::uint64_t Number(int width)
    {
        const auto bytes = Take(static_cast<std::size_t>(width));
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            value |= std::uint64_t{bytes[i]} << (8 * i);
        return value;
    }
    std::vector<std::uint8_t> Block()
    {
        // Take compares the length with the bytes left before anything is copied, so a damaged
        // length cannot cause a huge allocation.
        const auto bytes = Take(static_cast<std::size_t>(std::min<std::uint64_t>(Number(4), MaxBlock + 1)));
        return {bytes.begin(), bytes.end()};
    }
    std::string Text()
    {
        const auto bytes = Block();
        return {bytes.begin(), bytes.end()};
    }
    // A later condition that holds does not undo an earlier failure.
    void Require(bool condition) { ok_ = ok_ && condition; }

private:
    std::span<const std::uint8_t> in_;
    bool ok_ = true;
};

} // namespace

std::vector<std::uint8_t> EncodeRecovery(const RecoveryContent& content)
{
    Writer w;
    // Magic is an array without a terminating NUL, so its size is exactly the 8 bytes of the mark.
    w.Bytes({reinterpret_cast<const std::uint8_t*>(Magic), sizeof Magic});
    w.Number(static_cast<std::uint64_t>(content.writtenAt), 8);
    w.Text(content.folder);
    w.Text(content.fileName);
    // The flag tells the decoder whether the five stamp numbers, 40 bytes, follow or the file
    // bytes come next.
    w.Number(content.fileStamp ? 1 : 0, 1);
    if (const auto& stamp = content.fileStamp) {
        w.Number(stamp->device, 8);
        w.Number(stamp->inode, 8);
        w.Number(stamp->size, 8);
        w.Number(static_cast<std::uint64_t>(stamp->modifiedSeconds), 8);
        w.Number(static_cast<std::uint64_t>(stamp->modifiedNanoseconds), 8);
    }
    w.Block(content.fileBytes);
    w.Number(content.unlimitedLives ? 1 : 0, 1);
    w.Number(content.currentLevel, 1);
    const LevelSet& levels = content.levels;
    for (BrickCode code : levels.LevelGrids)
        w.Number(code, 1);
    for (const std::string& name : levels.LevelNames) {
        // The length is stored in one byte, so a name keeps at most 255 characters.
        const std::string kept = name.substr(0, 255);
        w.Number(kept.size(), 1);
        w.Bytes({reinterpret_cast<const std::uint8_t*>(kept.data()), kept.size()});
    }
    // These tables have a fixed size and carry no length; the decoder takes it from its own
    // arrays.
    w.Bytes(levels.BonusTypes);
    w.Bytes(levels.ObjectTypes);
    w.Bytes(levels.ShotCounts);
    w.Block(levels.ProgramImage);
    w.Block(levels.ProgramTail);
    // The sum is computed before Number appends to out, so it does not cover its own 4 bytes.
    w.Number(CheckSum(w.out), 4);
    // A member is not moved on return by itself; without the move the whole buffer would be
    // copied.
    return std::move(w.out);
}

std::optional<RecoveryContent> DecodeRecovery(std::span<const std::uint8_t> bytes)
{
    // At least 12 bytes are needed for the mark and the check sum; the size test comes first
    // because memcmp and the split below rely on it.
    if (bytes.size() < sizeof Magic + 4 || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0)
        return std::nullopt;
    const auto body = bytes.first(bytes.size() - 4);
    Reader sum(bytes.last(4));
    if (sum.Number(4) != CheckSum(body))
        return std::nullopt;

    Reader r(body.subspan(sizeof Magic));
    RecoveryContent content;
    content.writtenAt = static_cast<std::int64_t>(r.Number(8));
    content.folder = r.Text();
    content.fileName = r.Text();
    const std::uint64_t hasStamp = r.Number(1);
    r.Require(hasStamp <= 1);
    if (hasStamp == 1) {
        FileStamp stamp;
        stamp.device = r.Number(8);
        stamp.inode = r.Number(8);
        stamp.size = r.Number(8);
        stamp.modifiedSeconds = static_cast<std::int64_t>(r.Number(8));
        stamp.modifiedNanoseconds = static_cast<std::int64_t>(r.Number(8));
        content.fileStamp = stamp;
    }
    content.fileBytes = r.Block();
    const std::uint64_t lives = r.Number(1);
    r.Require(lives <= 1);
    content.unlimitedLives = lives == 1;
    content.currentLevel = static_cast<std::uint8_t>(r.Number(1));
    r.Require(content.currentLevel >= 1 && content.currentLevel <= LevelCount);
    LevelSet& levels = content.levels;
    for (BrickCode& code : levels.LevelGrids) {
        const std::uint64_t value = r.Number(1);
        r.Require(value <= bcAlfal);
        code = static_cast<BrickCode>(value);
    }
    for (std::string& name : levels.LevelNames) {
        // The inner read takes the length byte, the outer one that many characters.
        const auto text = r.Take(static_cast<std::size_t>(r.Number(1)));
        name.assign(text.begin(), text.end());
    }
    for (auto* table : {&levels.BonusTypes, &levels.ObjectTypes, &levels.ShotCounts}) {
        // After a failure values is empty, so the copy runs over values and not over the size of
        // the table.
        const auto values = r.Take(table->size());
        std::copy(values.begin(), values.end(), table->begin());
    }
    levels.ProgramImage = r.Block();
    // Any other size would shift or lose bytes when EncodeProgram cuts or fills the image to its
    // fixed size.
    r.Require(levels.ProgramImage.size() == ProgramImageSize);
    levels.ProgramTail = r.Block();
    // Bytes left over are refused as well, since they mean that the layout was not the one read
    // here.
    if (!r.Ok() || !r.AtEnd())
        return std::nullopt;
    return content;
}

std::string RecoveredFileName(const RecoveryContent& content, const std::string& workingFolder)
{
    // A relative name holds only from the folder it was used in: "A.PRG" from "/games" becomes
    // "/games/A.PRG" when the working folder is another one. An empty name stays empty.
    if (content.fileName.empty() || content.fileName.starts_with('/') || content.folder == workingFolder)
        return content.fileName;
    return content.folder + "/" + content.fileName;
}

} // namespace zq
