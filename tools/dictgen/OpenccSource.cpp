#include "OpenccSource.h"

#include "Utf8.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace dictgen {

std::vector<DictEntry> readOpenccDictionary(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<DictEntry> entries;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const auto tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        DictEntry entry{fromUtf8(line.substr(0, tab)), {}};
        std::istringstream values(line.substr(tab + 1));
        std::string value;
        while (values >> value)
            entry.values.push_back(fromUtf8(value));
        if (!entry.key.empty() && !entry.values.empty())
            entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace dictgen
