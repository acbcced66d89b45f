/*
 * Classifies whatever stands at a path with std::filesystem::status, using the error_code overload
 * so that a failure never throws. A null path reads as file_type::none, which neither check
 * accepts.
 */
#include "RegularFile.h"

#include <filesystem>
#include <system_error>

namespace {

std::filesystem::file_type typeAt(const char* path) {
    if (path == nullptr) return std::filesystem::file_type::none;
    std::error_code ec;
    return std::filesystem::status(path, ec).type();
}

} // namespace

bool isRegularFile(const char* path) { return typeAt(path) == std::filesystem::file_type::regular; }

bool isRegularOrAbsent(const char* path) {
    const std::filesystem::file_type type = typeAt(path);
    return type == std::filesystem::file_type::regular || type == std::filesystem::file_type::not_found;
}
