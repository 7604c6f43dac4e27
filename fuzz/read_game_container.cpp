// Fuzz target: a game file of any bytes taken apart as a load takes it (disk image, PC64 file, tape
// archive, gzip or program file), its first byte choosing the file's suffix. Besides not crashing,
// the game put back into the container must read back as it was put in, with the container's every
// other entry unchanged.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "level/ContainerEntry.h"
#include "level/GameContainer.h"
#include "level/LevelSet.h"
#include "platform/Failure.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const char* const names[] = {"GAME", "GAME.D64", "GAME.D81.GZ", "GAME.P00", "GAME.T64"};
    const std::string name = names[data[0] % 5];
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    zq::GameContainer container;
    std::size_t index = 0;
    std::vector<std::uint8_t> program;
    try {
        container = zq::ReadGameContainer(name, bytes, data[0] & 0x80);
        for (const std::size_t entry : zq::ProgramEntries(container))
            try {
                zq::GameProgram(container, entry);
            } catch (const zq::Failure&) {
            }
        index = zq::GameEntryIndex(container, "");
        program = zq::GameProgram(container, index);
    } catch (const zq::Failure&) {
        return 0;
    }
    if (container.kind == zq::ContainerKind::TapeArchive || program.size() < zq::ProgramImageSize)
        return 0;
    for (std::size_t i = 0; i < zq::ProgramImageSize; ++i)
        program[i] = static_cast<std::uint8_t>(program[i] ^ 0x5A);
    const auto written = zq::ContainerWithGame(container, index, program);
    const zq::GameContainer reread = zq::ReadGameContainer(name, written, data[0] & 0x80);
    if (reread.entries.size() != container.entries.size() || zq::GameProgram(reread, index) != program)
        __builtin_trap();
    for (std::size_t entry = 0; entry < container.entries.size(); ++entry)
        if (entry != index && zq::EntryBytes(reread.content, reread.entries[entry]) !=
                                  zq::EntryBytes(container.content, container.entries[entry]))
            __builtin_trap();
    return 0;
}
