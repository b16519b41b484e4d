#include "CorpusPairs.h"

#include "Utf8.h"

#include <fstream>
#include <stdexcept>

namespace dictgen {

namespace {

CorpusPairs readCounts(const std::string& path, std::size_t length)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    CorpusPairs pairs;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const auto tab = line.find('\t');
        std::u32string pair = fromUtf8(line.substr(0, tab));
        if (tab == std::string::npos || pair.size() != length)
            throw std::runtime_error("malformed line in " + path + ": " + line);
        pairs.emplace_back(std::move(pair), static_cast<std::uint32_t>(std::stoul(line.substr(tab + 1))));
    }
    return pairs;
}

} // namespace

CorpusPairs readCorpusPairs(const std::string& path) { return readCounts(path, 2); }

CorpusPairs readCorpusCharacters(const std::string& path) { return readCounts(path, 1); }

} // namespace dictgen
