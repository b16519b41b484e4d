#include "Direction.h"

#include "CH_Functions.h"

std::optional<Direction> directionNamed(std::string_view name)
{
    if (name == "s2t")
        return Direction::SimplifiedToTraditional;
    if (name == "t2s")
        return Direction::TraditionalToSimplified;
    if (name == "b2s")
        return Direction::Big5ToSimplified;
    if (name == "s2b")
        return Direction::SimplifiedToBig5;
    return std::nullopt;
}

ByteConversion byteConversion(Direction direction)
{
    using nls::CodePage;
    switch (direction) {
    case Direction::SimplifiedToTraditional:
        return {CH_Functions::SimplifiedToTraditional, CodePage::Gbk, CodePage::Gbk};
    case Direction::TraditionalToSimplified:
        return {CH_Functions::TraditionalToSimplified, CodePage::Gbk, CodePage::Gbk};
    case Direction::Big5ToSimplified:
        return {CH_Functions::Big5ToSimplified, CodePage::Big5, CodePage::Gbk};
    case Direction::SimplifiedToBig5:
        return {CH_Functions::SimplifiedToBig5, CodePage::Gbk, CodePage::Big5};
    }
    return {};
}
