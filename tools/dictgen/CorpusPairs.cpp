#include "CorpusPairs.h"

#include "Utf8.h"

#include <fstream>
#include <stdexcept>

namespace dictgen {

CorpusPairs readCorpusPairs(const std::string& path)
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
        if (tab == std::string::npos || pair.size() != 2)
            throw std::runtime_error("malformed pair in " + path + ": " + line);
        pairs.emplace_back(std::move(pair), static_cast<std::uint32_t>(std::stoul(line.substr(tab + 1))));
    }
    return pairs;
}

} // namespace dictgen
