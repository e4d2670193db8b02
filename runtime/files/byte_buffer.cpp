/*
 * Converts between bytes and base64 text, and stores numbers lowest byte first. The typed reads
 * and writes are thin wrappers over read_le and write_le, which alone touch the bytes. Writes
 * append at the end, while reads move a separate position.
 */
#include "runtime/files/byte_buffer.h"

#include <array>
#include <bit>

namespace rt {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a character to its 6-bit value, or -1 outside the alphabet, which the decoder takes as bad
// input.
constexpr std::array<int, 256> make_reverse() {
  std::array<int, 256> r{};
  r.fill(-1);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) r[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
  return r;
}
constexpr std::array<int, 256> kReverse = make_reverse();

bool is_ascii_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::string base64_encode(const std::vector<std::uint8_t>& bytes) {
  std::string out;
  // Each started group of 3 bytes takes 4 characters: 4 bytes need 6 / 3 * 4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // Packs up to 3 bytes into 24 bits, with absent ones left 0. The single byte 0x4D gives the
    // values 19 and 16, then padding: "TQ==".
    std::uint32_t n = std::uint32_t{bytes[i]} << 16;
    std::size_t left = bytes.size() - i;
    if (left > 1) n |= std::uint32_t{bytes[i + 1]} << 8;
    if (left > 2) n |= bytes[i + 2];
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += left > 1 ? kAlphabet[(n >> 6) & 63] : '=';
    out += left > 2 ? kAlphabet[n & 63] : '=';
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> base64_decode(std::string_view spaced) {
  // Text pasted from a shell's base64 tool ends in a line break and is wrapped at 76 columns.
  std::string compact;
  compact.reserve(spaced.size());
  for (char c : spaced)
    if (!is_ascii_space(c)) compact += c;
  std::string_view text = compact;
  while (!text.empty() && text.back() == '=') text.remove_suffix(1);
  // One character over a multiple of four carries just 6 bits, too few for a byte.
  if (text.size() % 4 == 1) return std::nullopt;
  std::vector<std::uint8_t> out;
  out.reserve(text.size() * 3 / 4);
  std::uint32_t acc = 0;
  int bits = 0;
  for (char c : text) {
    int v = kReverse[static_cast<unsigned char>(c)];
    if (v < 0) return std::nullopt;
    // Old bits fall off the top of acc harmlessly, as only the lowest ones are still needed. "TQ"
    // gives 19 * 64 + 16 = 1232 with 12 bits; shifted right by 4 that is 77, or 0x4D. The 4 bits
    // left at the end are dropped unchecked.
    acc = (acc << 6) | static_cast<std::uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xFF));
    }
  }
  return out;
}

// 0x1234 with n 2 is stored as 0x34, 0x12.
void ByteBuffer::write_le(std::uint64_t v, int n) {
  for (int i = 0; i < n; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::optional<std::uint64_t> ByteBuffer::read_le(int n) {
  // The subtraction cannot wrap, because seek and the reads keep read_pos_ within the size. A read
  // that fails leaves the position where it was.
  if (bytes_.size() - read_pos_ < static_cast<std::size_t>(n)) return std::nullopt;
  std::uint64_t v = 0;
  for (int i = 0; i < n; ++i) v |= std::uint64_t{bytes_[read_pos_ + i]} << (8 * i);
  read_pos_ += n;
  return v;
}

void ByteBuffer::write_u8(std::uint8_t v) { write_le(v, 1); }
void ByteBuffer::write_u16(std::uint16_t v) { write_le(v, 2); }
void ByteBuffer::write_u32(std::uint32_t v) { write_le(v, 4); }
// Stores the exact bit pattern, so read_f64 gets back the same double without rounding.
void ByteBuffer::write_f64(double v) { write_le(std::bit_cast<std::uint64_t>(v), 8); }

std::optional<std::uint8_t> ByteBuffer::read_u8() {
  auto v = read_le(1);
  return v ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(*v)) : std::nullopt;
}
std::optional<std::uint16_t> ByteBuffer::read_u16() {
  auto v = read_le(2);
  return v ? std::optional<std::uint16_t>(static_cast<std::uint16_t>(*v)) : std::nullopt;
}
std::optional<std::uint32_t> ByteBuffer::read_u32() {
  auto v = read_le(4);
  return v ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(*v)) : std::nullopt;
}
std::optional<double> ByteBuffer::read_f64() {
  auto v = read_le(8);
  return v ? std::optional<double>(std::bit_cast<double>(*v)) : std::nullopt;
}

// The new buffer starts reading at position 0; bad text gives nothing rather than an empty buffer.
std::optional<ByteBuffer> ByteBuffer::from_base64(std::string_view text) {
  auto bytes = base64_decode(text);
  if (!bytes) return std::nullopt;
  return ByteBuffer(std::move(*bytes));
}

}  // namespace rt
