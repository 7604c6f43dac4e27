#pragma once
// The shipped sample game, read by the benchmarks that load and save it.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace bench {

inline const std::filesystem::path DataDir = ZQ_DATA_DIR;

inline std::vector<std::uint8_t> SampleBytes()
{
    std::ifstream in(DataDir / "ZELMO.PRG", std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the sample ZELMO.PRG in " + DataDir.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace bench
