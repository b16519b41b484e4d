#pragma once

#include <cerrno>
#include <stdexcept>
#include <string>

// The system's text for an errno value.
std::string reasonOf(int error);

// Why a file could not be converted: "FILE: reason", the way the message reads.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& file, const std::string& reason) : std::runtime_error(file + ": " + reason) {}
};

// Reading failed: the other files can still be converted.
class InputError : public FileError {
    using FileError::FileError;
};

// Writing failed: nothing more can go to that output. error is the errno
// value behind it, 0 when there is none.
class OutputError : public FileError {
public:
    OutputError(const std::string& file, int error) : FileError(file, reasonOf(error)), error_(error) {}
    OutputError(const std::string& file, const std::string& reason) : FileError(file, reason) {}

    // The reader of a pipe has gone.
    bool isBrokenPipe() const { return error_ == EPIPE; }

private:
    int error_ = 0;
};
