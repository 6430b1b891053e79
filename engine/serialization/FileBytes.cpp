/*
 * Reads a whole file into memory, throwing std::runtime_error at the first check that fails. The
 * size found by seeking to the end is compared with the limit before it sizes the buffer.
 */
#include "engine/serialization/FileBytes.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "engine/util/Format.h"

namespace Engine {

std::vector<std::uint8_t> FileBytes::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error(std::strerror(errno));
    }
    std::error_code error;
    // On some platforms a directory opens as a stream, so opening alone proves little. The
    // error_code form returns false on failure instead of throwing its own exception type.
    if (!std::filesystem::is_regular_file(path, error)) {
        throw std::runtime_error("not a regular file");
    }
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    if (size < 0) {
        throw std::runtime_error("cannot tell the file's size");
    }
    if (static_cast<std::uintmax_t>(size) > maxBytes) {
        throw std::runtime_error(Format("file of {0} bytes is larger than {1}", size, maxBytes));
    }
    file.seekg(0, std::ios::beg);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    file.read(reinterpret_cast<char*>(bytes.data()), size);
    // Fewer bytes than measured means that the file shrank or a read failed.
    if (file.gcount() != size) {
        throw std::runtime_error("the file changed while it was read");
    }
    return bytes;
}

}  // namespace Engine
