/*
 * Decodes little-endian numbers, booleans and strings from a byte span while moving one offset
 * forward. The multi-byte reads and the string body go through Take, which checks the bounds, and
 * bad content ends in Fail, which throws with the current offset.
 */
#include "engine/serialization/ByteReader.h"

#include <bit>

#include "engine/serialization/NrbfError.h"
#include "engine/util/Format.h"
#include "engine/util/Utf8.h"

namespace Engine {
void ByteReader::Fail(const std::string& problem) const {
    throw NrbfError(Format("offset {0}: {1}", offset_, problem));
}

const std::uint8_t* ByteReader::Take(std::size_t count) {
    // Compared with what is left rather than adding to offset_, so a huge count cannot wrap
    // around. On failure the offset has not moved and the message names where the read began.
    if (count > remaining()) {
        Fail(Format("needs {0} more bytes, {1} left", count, remaining()));
    }
    const std::uint8_t* start = bytes_.data() + offset_;
    offset_ += count;
    return start;
}

std::uint8_t ByteReader::ReadByte() {
    return *Take(1);
}

std::int32_t ByteReader::ReadInt32() {
    const std::uint8_t* data = Take(4);
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        bits |= static_cast<std::uint32_t>(data[i]) << (8 * i);
    }
    return static_cast<std::int32_t>(bits);
}

std::uint64_t ByteReader::ReadUInt64() {
    const std::uint8_t* data = Take(8);
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) {
        bits |= static_cast<std::uint64_t>(data[i]) << (8 * i);
    }
    return bits;
}

float ByteReader::ReadSingle() {
    return std::bit_cast<float>(static_cast<std::uint32_t>(ReadInt32()));
}

bool ByteReader::ReadBoolean() {
    const std::uint8_t value = ReadByte();
    if (value > 1) {
        Fail(Format("boolean byte {0}", static_cast<int>(value)));
    }
    return value == 1;
}

// Seven bits per byte, lowest group first, with the high bit meaning that more follow. The bytes
// 0xAC 0x02 give 0x2C + (2 << 7) = 300.
std::uint32_t ByteReader::ReadLength() {
    std::uint32_t length = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint8_t part = ReadByte();
        length |= static_cast<std::uint32_t>(part & 0x7F) << (7 * i);
        if ((part & 0x80) == 0) {
            return length;
        }
    }
    const std::uint8_t last = ReadByte();
    // Four bytes have supplied 28 bits, so the fifth may add only three; the mask also rejects
    // another continuation bit.
    if ((last & 0xF8) != 0) {
        Fail("string length exceeds 31 bits");
    }
    return length | (static_cast<std::uint32_t>(last) << 28);
}

std::string ByteReader::ReadLengthPrefixedString(std::size_t maxBytes) {
    const std::uint32_t length = ReadLength();
    // Checked before the string is built, so a damaged length cannot cause a large allocation.
    if (length > maxBytes) {
        Fail(Format("string of {0} bytes, at most {1} allowed", length, maxBytes));
    }
    const std::uint8_t* data = Take(length);
    std::string text(reinterpret_cast<const char*>(data), length);
    if (!Utf8::IsWellFormed(text)) {
        Fail("string is not valid UTF-8");
    }
    return text;
}

}  // namespace Engine
