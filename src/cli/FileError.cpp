#include "FileError.h"

#include <cstring>

std::string reasonOf(int error)
{
    return std::strerror(error);
}
