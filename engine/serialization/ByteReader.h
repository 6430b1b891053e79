#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Engine {

// Bounded little-endian input. Every read checks the bytes present first and fails with NrbfError
// (naming the offset) instead of reading past the end.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t ReadByte();
    std::int32_t ReadInt32();
    std::uint64_t ReadUInt64();
    float ReadSingle();
    // Only 0 and 1 are booleans.
    bool ReadBoolean();
    // A 7-bit-encoded length of at most `maxBytes`, then that many bytes of well-formed UTF-8.
    std::string ReadLengthPrefixedString(std::size_t maxBytes);

    std::size_t offset() const { return offset_; }
    std::size_t remaining() const { return bytes_.size() - offset_; }
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    const std::uint8_t* Take(std::size_t count);
    std::uint32_t ReadLength();

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

}  // namespace Engine
