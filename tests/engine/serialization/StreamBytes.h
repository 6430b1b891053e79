#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Spells out a stream byte by byte, independently of the engine's writer, so tests can hold streams
// laid out the way other implementations of the format write them.
class StreamBytes {
public:
    StreamBytes& Byte(std::uint8_t value) {
        bytes_.push_back(value);
        return *this;
    }
    StreamBytes& Int32(std::int32_t value) {
        for (int i = 0; i < 4; ++i) {
            Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
        }
        return *this;
    }
    StreamBytes& UInt64(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            Byte(static_cast<std::uint8_t>(value >> (8 * i)));
        }
        return *this;
    }
    StreamBytes& Single(float value) {
        std::uint32_t bits = 0;
        static_assert(sizeof bits == sizeof value);
        __builtin_memcpy(&bits, &value, sizeof bits);
        return Int32(static_cast<std::int32_t>(bits));
    }
    // Length-prefixed UTF-8 text (7 bits of length per byte).
    StreamBytes& Text(std::string_view text) {
        std::uint32_t length = static_cast<std::uint32_t>(text.size());
        do {
            const std::uint8_t part = length & 0x7F;
            length >>= 7;
            Byte(length ? static_cast<std::uint8_t>(part | 0x80) : part);
        } while (length);
        for (char c : text) {
            Byte(static_cast<std::uint8_t>(c));
        }
        return *this;
    }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};
