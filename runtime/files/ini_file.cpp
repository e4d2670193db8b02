/*
 * Maps typed values, numbers or strings, onto the text entries of a SimpleIni table. Setting a
 * value encodes it to text and getting one decodes it again, so the table itself holds text only.
 * Loading reads the file whole through the files module and hands it to the parser; saving renders
 * the table to a string and writes it through the same module.
 */
#include "runtime/files/ini_file.h"

// UTF-8 text is kept as bytes, so no wide-character converter is needed; the packaged header keeps
// its template bodies behind SI_IMPLEMENTATION, and this is the one file that includes it.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <charconv>
#include <cmath>
#include <string>

#include "runtime/files/files.h"

namespace rt {

namespace {

// Inner quotes stay as they are, because decoding strips just the first and last character: a"b is
// stored as "a"b" and comes back whole.
std::string escape(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out += '"';
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  out += '"';
  return out;
}

std::string unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    char next = s[++i];
    // Going left to right in one pass keeps an escaped backslash followed by n from turning into a
    // line break. An unknown escape yields its second character, so \q gives q.
    out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return out;
}

std::optional<double> parse_number(std::string_view s) {
  if (s.empty()) return std::nullopt;
  // from_chars rejects a leading plus, so it is dropped first: +5 reads as 5. Text such as 12px
  // stops before its end and is not a number.
  if (s.front() == '+') s.remove_prefix(1);
  double d = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return d;
}

}  // namespace

std::string ini_encode_value(const Value& value) {
  if (const std::string* s = std::get_if<std::string>(&value)) return escape(*s);
  char buf[64];
  // Without a precision to_chars gives the shortest text that reads back to the same double, with
  // a dot whatever the locale.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::get<double>(value));
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

Value ini_decode_value(std::string_view text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    return unescape(text.substr(1, text.size() - 2));
  }
  if (std::optional<double> d = parse_number(text)) return *d;
  return std::string(text);
}

struct IniFile::Impl {
  // The flags mean UTF-8 text, no repeated keys and no multi-line values. CSimpleIniA matches
  // section and key names without regard to ASCII case.
  CSimpleIniA ini{true, false, false};
};

IniFile::IniFile() : impl_(std::make_unique<Impl>()) { impl_->ini.SetSpaces(false); }
// Defaulted here because unique_ptr needs the complete Impl to delete it. A moved-from IniFile
// holds a null impl_ and may only be assigned to or destroyed.
IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

bool IniFile::load(const std::string& path) {
  impl_->ini.Reset();
  std::optional<std::string> data = files::read_file(path);
  return data && parse(*data);
}

bool IniFile::parse(std::string_view text) {
  // LoadData adds to what the table already holds, so without this reset old keys would survive a
  // second parse.
  impl_->ini.Reset();
  SI_Error rc = impl_->ini.LoadData(text.data(), text.size());
  if (rc < 0) {
    impl_->ini.Reset();
    return false;
  }
  return true;
}

std::string IniFile::text() const {
  std::string out;
  impl_->ini.Save(out, false);
  return out;
}

bool IniFile::save(const std::string& path) const {
  std::string out;
  if (impl_->ini.Save(out, false) < 0) return false;
  return files::write_file(path, out);
}

bool IniFile::has(std::string_view section, std::string_view key) const {
  return impl_->ini.KeyExists(std::string(section).c_str(), std::string(key).c_str());
}

std::optional<Value> IniFile::get(std::string_view section, std::string_view key) const {
  const char* v = impl_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
  if (!v) return std::nullopt;
  return ini_decode_value(v);
}

double IniFile::get_number(std::string_view section, std::string_view key, double fallback) const {
  std::optional<Value> v = get(section, key);
  return v ? as_number(*v, fallback) : fallback;
}

std::string IniFile::get_string(std::string_view section, std::string_view key, const std::string& fallback) const {
  std::optional<Value> v = get(section, key);
  if (!v) return fallback;
  // A number is encoded anew, so a file's 1.50 comes back as 1.5.
  return is_string(*v) ? std::get<std::string>(*v) : ini_encode_value(*v);
}

void IniFile::set(std::string_view section, std::string_view key, const Value& value) {
  impl_->ini.SetValue(std::string(section).c_str(), std::string(key).c_str(), ini_encode_value(value).c_str(), nullptr,
                      true);
}

}  // namespace rt
