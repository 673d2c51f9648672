/*
 * Finds the game's data folder, maps relative names to paths inside it and reads regular files
 * whole up to a byte cap. ResolvePathUnder judges a name first as text and then by where its links
 * lead; ReadWholeFile applies no folder rule and opens whatever path it gets. No state is kept
 * between calls. Failure comes back as nullopt, except from DefaultDataFolder, which falls back to
 * the configured path without testing that it exists.
 */
#include "platform/common/data_folder.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <utility>

#ifndef QUARN_INSTALL_DATA_DIR
#define QUARN_INSTALL_DATA_DIR "/usr/local/share/quarn/data"
#endif

namespace {

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::string> RealPath(const std::string& path) {
    char buf[PATH_MAX];
    if (!realpath(path.c_str(), buf)) return std::nullopt;
    return std::string(buf);
}

}  // namespace

std::optional<std::string> ResolvePathUnder(const std::string& root, const std::string& path) {
    // c_str() ends at the first NUL, so a name holding one would be checked in full but opened cut
    // short.
    if (path.empty() || path.find('\0') != std::string::npos) return std::nullopt;
    std::string p = path;
    // Comes before the checks below, so that a leading backslash counts as absolute and ".."
    // between backslashes is found.
    for (char& c : p)
        if (c == '\\') c = '/';
    if (p[0] == '/') return std::nullopt;
    if (p.size() >= 2 && p[1] == ':') return std::nullopt;  // a drive prefix
    std::string joined;
    std::size_t start = 0;
    // "maps//./a.txt" splits into "maps", "", "." and "a.txt" and is joined as "maps/a.txt"; the
    // last part puts start past size(), which ends the loop.
    while (start <= p.size()) {
        std::size_t end = p.find('/', start);
        if (end == std::string::npos) end = p.size();
        const std::string part = p.substr(start, end - start);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") {
            if (!joined.empty()) joined += '/';
            joined += part;
        }
        start = end + 1;
    }
    if (joined.empty()) return std::nullopt;
    std::string full = root.empty() ? joined : root + "/" + joined;
    // A link inside the folder must not lead out of it.
    auto realRoot = RealPath(root.empty() ? "." : root);
    auto realFull = RealPath(full);
    // The added slash keeps out siblings that share a prefix: for the root /srv/data, ten
    // characters are compared, and "/srv/datab" from /srv/database differs from "/srv/data/".
    if (realRoot && realFull && realFull->compare(0, realRoot->size() + 1, *realRoot + "/") != 0)
        return std::nullopt;
    return full;
}

std::string DefaultDataFolder() {
    char buf[PATH_MAX];
    // readlink writes no terminating NUL, so the string below is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) {
        std::string exe(buf, static_cast<std::size_t>(n));
        const std::size_t slash = exe.rfind('/');
        if (slash != std::string::npos) {
            const std::string dir = exe.substr(0, slash);
            std::string beside = dir + "/data";
            if (IsDirectory(beside)) return beside;
            // An install moved to another prefix (cmake --install --prefix) keeps
            // bin/ and share/ side by side.
            std::string share = dir + "/../share/quarn/data";
            if (IsDirectory(share)) return share;
        }
    }
    return QUARN_INSTALL_DATA_DIR;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::size_t cap) {
    std::string failure;
    return ReadWholeFile(path, cap, failure);
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::size_t cap,
                                                       std::string& failure) {
    failure.clear();
    // Non-blocking, so a FIFO or device in place of a file cannot hang the game;
    // anything but a regular file is refused below.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR) failure = std::strerror(errno);
        return std::nullopt;
    }
    // The reason is built before the call, so close() cannot change the errno it was made from.
    auto refuse = [&](std::string why) -> std::optional<std::vector<std::uint8_t>> {
        close(fd);
        failure = std::move(why);
        return std::nullopt;
    };
    auto tooLarge = [cap] { return "larger than the " + std::to_string(cap) + " bytes allowed"; };
    struct stat st {};
    if (fstat(fd, &st) != 0) return refuse(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return refuse("not a regular file");
    // Tested before the reserve below, so the cap bounds that allocation too; a file of exactly
    // cap bytes passes.
    if (static_cast<std::size_t>(st.st_size) > cap) return refuse(tooLarge());
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;  // a signal is no read error
            return refuse(std::strerror(errno));
        }
        if (got == 0) break;
        // The file may grow while read: the cap still holds.
        if (bytes.size() + static_cast<std::size_t>(got) > cap) return refuse(tooLarge());
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    close(fd);
    // An empty file gives an empty vector, not nullopt.
    return bytes;
}
