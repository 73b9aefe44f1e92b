/*
 * Converts between bytes and Base64 text by shifting bits through a small buffer: 8 in and 6 out
 * to encode, 6 in and 8 out to decode. Bits already used fall off the top of the buffer.
 */
#include "engine/storage/base64.h"

#include <cstdint>

#include "engine/storage/storage_error.h"

namespace engine {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kWhiteSpace = " \t\r\n";

}  // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text;
    uint32_t bits = 0;
    int held = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | static_cast<uint8_t>(byte);
        for (held += 8; held >= 6; held -= 6) text += kAlphabet[bits >> (held - 6) & 63];
    }
    // Left-over bits are filled up with zeros: the single byte "A" gives 010000 and 01, which
    // becomes 010000, hence "QQ==".
    if (held > 0) text += kAlphabet[bits << (6 - held) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char letter) { return kWhiteSpace.find(letter) != std::string_view::npos; });
    if (digits.size() % 4 != 0) throw StorageError("The text is not Base64: its length is no multiple of 4");
    // At most two signs are removed; a third is then refused as a foreign character.
    for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

    std::string bytes;
    uint32_t bits = 0;
    int held = 0;
    for (const char digit : digits) {
        const size_t value = kAlphabet.find(digit);
        if (value == std::string_view::npos) throw StorageError("The text is not Base64: it has a foreign character");
        bits = bits << 6 | static_cast<uint32_t>(value);
        // Bits short of a full byte are dropped: "QQ" holds 12, which gives one byte and leaves 4.
        for (held += 6; held >= 8; held -= 8) bytes += static_cast<char>(bits >> (held - 8) & 255);
    }
    return bytes;
}

}  // namespace engine
