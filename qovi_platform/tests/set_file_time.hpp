// Sets a file's modification time for the tests, to the nanosecond where the system keeps
// them (std::filesystem::last_write_time keeps whole seconds on some systems).
#ifndef QOVI_PLATFORM_TESTS_SET_FILE_TIME_HPP
#define QOVI_PLATFORM_TESTS_SET_FILE_TIME_HPP

#include <cstdint>
#include <filesystem>

namespace qovi_platform_test {

bool set_modification_time(const std::filesystem::path& path, std::int64_t seconds, std::uint32_t nanoseconds);

}  // namespace qovi_platform_test

#endif
