#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

// Little-endian output into a buffer that grows in blocks (never byte by byte).
class ByteWriter {
public:
    void WriteByte(std::uint8_t value);
    void WriteInt32(std::int32_t value);
    void WriteUInt64(std::uint64_t value);
    void WriteSingle(float value);
    void WriteBytes(const void* data, std::size_t size);
    // A 7-bit-encoded byte length, then the UTF-8 bytes.
    void WriteLengthPrefixedString(std::string_view text);

    std::size_t size() const { return size_; }
    std::vector<std::uint8_t> Take();

private:
    std::uint8_t* Extend(std::size_t count);

    std::vector<std::uint8_t> buffer_;
    std::size_t size_ = 0;
};

}  // namespace Engine
