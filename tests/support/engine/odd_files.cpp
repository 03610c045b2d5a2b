#include "support/engine/odd_files.h"

#include <array>
#include <cstring>
#include <system_error>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

void Check(bool done, const std::string& path) {
    if (!done) throw std::system_error(errno, std::generic_category(), "cannot make " + path);
}

void MakeFifo(const std::string& path) {
    Check(mkfifo(path.c_str(), 0644) == 0, path);
}

/// The socket's file stays when the socket is closed.
void MakeSocket(const std::string& path) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    Check(path.size() < sizeof address.sun_path, path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socket);
    Check(bound, path);
}

void MakeFolder(const std::string& path) {
    fs::create_directories(path + "/inside");
}

constexpr std::array<NotAFile, 3> kNotFiles{{
    {"a FIFO", fs::file_type::fifo, MakeFifo},
    {"a socket", fs::file_type::socket, MakeSocket},
    {"a folder", fs::file_type::directory, MakeFolder},
}};

}  // namespace

std::span<const NotAFile> NotFiles() {
    return kNotFiles;
}

void MakeUnreadable(const std::string& path) {
    // Nothing is mapped at the address that a read from the start of this file asks for.
    fs::create_symlink("/proc/self/mem", path);
}

}  // namespace engine
