/*
 * Translates between readable key names and keystroke strings, in both directions, through one
 * table. ParseKeyScript looks a name up to get the keystroke, and KeyName looks the keystroke up
 * to get the name, so an entry added to the table serves both.
 */
#include "console/keys.h"

#include <stdexcept>
#include <utility>

namespace {

const std::pair<const char*, std::string>* Names(size_t& count) {
  static const std::pair<const char*, std::string> kNames[] = {
      {"Enter", keys::kEnter},   {"Esc", keys::kEsc},       {"Bksp", keys::kBackspace}, {"Tab", keys::kTab},
      {"Up", keys::kUp},         {"Down", keys::kDown},     {"Left", keys::kLeft},      {"Right", keys::kRight},
      {"Home", keys::kHome},     {"End", keys::kEnd},       {"PgUp", keys::kPgUp},      {"PgDn", keys::kPgDn},
      {"Ins", keys::kInsert},    {"Del", keys::kDelete},    {"F1", keys::Function(1)},  {"F2", keys::Function(2)},
      {"F3", keys::Function(3)}, {"F4", keys::Function(4)}, {"F5", keys::Function(5)},  {"F6", keys::Function(6)},
      {"F7", keys::Function(7)}, {"F8", keys::Function(8)}, {"F9", keys::Function(9)},  {"F10", keys::Function(10)},
  };
  count = sizeof kNames / sizeof kNames[0];
  return kNames;
}

}  // namespace

std::vector<std::string> ParseKeyScript(std::string_view script) {
  std::vector<std::string> out;
  size_t count = 0;
  const auto* names = Names(count);
  for (size_t i = 0; i < script.size(); ++i) {
    if (script[i] != '{') {
      out.emplace_back(1, script[i]);
      continue;
    }
    // Must come before the search for a closing brace, or the second brace would be taken as part
    // of a name.
    if (i + 1 < script.size() && script[i + 1] == '{') {
      out.emplace_back("{");
      ++i;
      continue;
    }
    const size_t close = script.find('}', i);
    if (close == std::string_view::npos) throw std::invalid_argument("unclosed key name in script");
    const std::string_view name = script.substr(i + 1, close - i - 1);
    bool found = false;
    for (size_t k = 0; k < count; ++k) {
      if (name == names[k].first) {
        out.push_back(names[k].second);
        found = true;
        break;
      }
    }
    if (!found) throw std::invalid_argument("unknown key name {" + std::string(name) + "}");
    // For "{Up}" at index 0, `close` is 3 and the name is 2 characters long; the loop's own
    // increment then goes on at 4.
    i = close;
  }
  return out;
}

std::string KeyName(const std::string& key) {
  size_t count = 0;
  const auto* names = Names(count);
  for (size_t k = 0; k < count; ++k)
    if (key == names[k].second) return "{" + std::string(names[k].first) + "}";
  if (key == "{") return "{{";
  // The cast keeps bytes from 128 up from turning negative where char is signed.
  if (key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32 && key[0] != 127) return key;
  std::string out = "<";
  // Any other key is written as its byte values: character 12 gives "<12>", character 0 plus 'T'
  // gives "<0,84>".
  for (unsigned char c : key) {
    if (out.size() > 1) out += ',';
    out += std::to_string(c);
  }
  return out + ">";
}
