// Where the data files live, and the one rule for mapping paths into it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// root + "/" + path, or nullopt for an empty, absolute or escaping path.
std::optional<std::string> ResolvePathUnder(const std::string& root, const std::string& path);

// data/ beside the executable when it exists, else ../share/quarn/data from the
// executable's folder, else the share folder of the configured prefix.
std::string DefaultDataFolder();

// The bytes of a regular file, nullopt when missing, unreadable or above the cap.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::size_t cap);
// The same, saying why a file that is there could not be read: `failure` is ""
// when there is none (nothing at the path, or a file where a folder should be).
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::size_t cap,
                                                       std::string& failure);

constexpr std::size_t kMaxDataFileBytes = 64u << 20;
constexpr std::size_t kMaxDataTextBytes = 16u << 20;
