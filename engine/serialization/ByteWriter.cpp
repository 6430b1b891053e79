/*
 * Encodes values in the layout ByteReader reads, appending each to one growing buffer. Extend
 * reserves the room, and Take hands the finished bytes over.
 */
#include "engine/serialization/ByteWriter.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace Engine {

// buffer_.size() is the room available and size_ the part written; a first one-byte write makes
// 257 bytes of room. The pointer is good only until the next Extend, which may move the buffer.
std::uint8_t* ByteWriter::Extend(std::size_t count) {
    if (size_ + count > buffer_.size()) {
        buffer_.resize(std::max(buffer_.size() * 2, size_ + count + 256));
    }
    std::uint8_t* target = buffer_.data() + size_;
    size_ += count;
    return target;
}

void ByteWriter::WriteByte(std::uint8_t value) {
    *Extend(1) = value;
}

void ByteWriter::WriteInt32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    std::uint8_t* target = Extend(4);
    for (int i = 0; i < 4; ++i) {
        target[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

void ByteWriter::WriteUInt64(std::uint64_t value) {
    std::uint8_t* target = Extend(8);
    for (int i = 0; i < 8; ++i) {
        target[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

void ByteWriter::WriteSingle(float value) {
    WriteInt32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value)));
}

void ByteWriter::WriteBytes(const void* data, std::size_t size) {
    // An empty view may hold a null pointer, which memcpy must not be given.
    if (size > 0) {
        std::memcpy(Extend(size), data, size);
    }
}

void ByteWriter::WriteLengthPrefixedString(std::string_view text) {
    if (text.size() > 0x7FFFFFFF) {
        throw std::length_error("string too long for a length-prefixed string");
    }
    auto length = static_cast<std::uint32_t>(text.size());
    // The loop runs at least once, so an empty string still writes a zero length byte. A length of
    // 300 becomes 0xAC 0x02.
    do {
        std::uint8_t part = length & 0x7F;
        length >>= 7;
        WriteByte(length != 0 ? static_cast<std::uint8_t>(part | 0x80) : part);
    } while (length != 0);
    WriteBytes(text.data(), text.size());
}

std::vector<std::uint8_t> ByteWriter::Take() {
    // Cuts off the unused room before the buffer is moved out; the writer is then empty and can be
    // used again.
    buffer_.resize(size_);
    size_ = 0;
    return std::move(buffer_);
}

}  // namespace Engine
