#pragma once
// A growable byte buffer with little-endian reads and writes, and its base64 text form.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

std::string base64_encode(const std::vector<std::uint8_t>& bytes);
// The bytes, or nothing when the text is not base64 (padding optional, ASCII whitespace skipped
// anywhere, no other characters).
std::optional<std::vector<std::uint8_t>> base64_decode(std::string_view text);

class ByteBuffer {
 public:
  ByteBuffer() = default;
  explicit ByteBuffer(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  void write_u8(std::uint8_t v);
  void write_u16(std::uint16_t v);
  void write_u32(std::uint32_t v);
  void write_f64(double v);

  // Reads at the read position and advances it; nothing once the buffer is exhausted.
  std::optional<std::uint8_t> read_u8();
  std::optional<std::uint16_t> read_u16();
  std::optional<std::uint32_t> read_u32();
  std::optional<double> read_f64();

  std::size_t size() const { return bytes_.size(); }
  std::size_t tell() const { return read_pos_; }
  void seek(std::size_t pos) { read_pos_ = pos < bytes_.size() ? pos : bytes_.size(); }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  std::string to_base64() const { return base64_encode(bytes_); }
  static std::optional<ByteBuffer> from_base64(std::string_view text);

 private:
  void write_le(std::uint64_t v, int n);
  std::optional<std::uint64_t> read_le(int n);

  std::vector<std::uint8_t> bytes_;
  std::size_t read_pos_ = 0;
};

}  // namespace rt
