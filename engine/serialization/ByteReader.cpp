#include "engine/serialization/ByteReader.h"

#include <bit>

#include "engine/serialization/NrbfError.h"
#include "engine/util/Format.h"

namespace Engine {
namespace {

// Length of the well-formed UTF-8 sequence at text[index], or 0 when it is not one.
std::size_t ValidSequenceLength(const std::uint8_t* text, std::size_t size, std::size_t index) {
    const std::uint8_t lead = text[index];
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (index + length > size || text[index + 1] < low || text[index + 1] > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if ((text[index + i] & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

}  // namespace

void ByteReader::Fail(const std::string& problem) const {
    throw NrbfError(Format("offset {0}: {1}", offset_, problem));
}

const std::uint8_t* ByteReader::Take(std::size_t count) {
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
    if ((last & 0xF8) != 0) {
        Fail("string length exceeds 31 bits");
    }
    return length | (static_cast<std::uint32_t>(last) << 28);
}

std::string ByteReader::ReadLengthPrefixedString(std::size_t maxBytes) {
    const std::uint32_t length = ReadLength();
    if (length > maxBytes) {
        Fail(Format("string of {0} bytes, at most {1} allowed", length, maxBytes));
    }
    const std::uint8_t* data = Take(length);
    for (std::size_t index = 0; index < length;) {
        const std::size_t sequence = ValidSequenceLength(data, length, index);
        if (sequence == 0) {
            Fail("string is not valid UTF-8");
        }
        index += sequence;
    }
    return std::string(reinterpret_cast<const char*>(data), length);
}

}  // namespace Engine
