#pragma once

#include <stdexcept>
#include <string>

// Why a file could not be converted: "FILE: reason", the way the message reads.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& file, const std::string& reason) : std::runtime_error(file + ": " + reason) {}
};

// Reading failed: the other files can still be converted.
class InputError : public FileError {
    using FileError::FileError;
};

// Writing failed: nothing more can go to that output.
class OutputError : public FileError {
    using FileError::FileError;
};

// The system's text for an errno value.
std::string reasonOf(int error);
