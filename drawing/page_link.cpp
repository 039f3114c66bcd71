#include "drawing/page_link.h"

#include <array>
#include <cstdio>
#include <utility>
#include <vector>

#include "drawing/zoom.h"
#include "model/code_page_1252.h"

namespace {

constexpr std::array<std::pair<std::string_view, Notation>, 3> NotationNames = {{
    {"preorder", Notation::Preorder},
    {"inorder", Notation::Inorder},
    {"postorder", Notation::Postorder},
}};
constexpr int LargestStep = 9999;

// Characters a fragment may hold as they are and that no reader of the
// fragment takes for a separator: letters, digits and the term's own
// characters but '+', which form decoders read as a space, and '^', which
// an address may not hold.
bool Kept(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("-._~!$'()*,;:@/?").find(static_cast<char>(c)) != std::string_view::npos;
}

std::string PercentEncoded(std::string_view bytes) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (Kept(byte)) {
      encoded += c;
    } else {
      encoded += '%';
      encoded += Hex[byte >> 4];
      encoded += Hex[byte & 15];
    }
  }
  return encoded;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = HexDigit(text[i + 1]);
    const int low = HexDigit(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    decoded += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return decoded;
}

// The factor as the fragment writes it: "1.5", "2".
std::string FactorText(double factor) {
  char text[16];
  std::snprintf(text, sizeof text, "%g", factor);
  return text;
}

std::optional<int> StepOf(std::string_view text) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  int step = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    step = step * 10 + (c - '0');
  }
  return step <= LargestStep ? std::optional<int>(step) : std::nullopt;
}

bool IsCode(std::string_view text) {
  if (text.empty() || text.size() > 64) return false;
  for (const char c : text) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letter && c != '-') return false;
  }
  return true;
}

}  // namespace

std::string PageLinkFragment(const PageLink& link) {
  std::vector<std::string> parts;
  if (link.notation) {
    for (const auto& [name, notation] : NotationNames) {
      if (notation == *link.notation)
        parts.push_back(std::string(name) + "=" + PercentEncoded(ToUtf8(link.term.View())));
    }
    if (link.step) parts.push_back("schritt=" + std::to_string(*link.step));
  }
  if (link.values) parts.push_back("teilergebnisse=1");
  const int level = link.zoomLevel < 0 || link.zoomLevel >= ZoomLevelCount ? 0 : link.zoomLevel;
  if (level != 0) parts.push_back("zoom=" + FactorText(ZoomSteps[level]));
  if (IsCode(link.exercises)) parts.push_back("aufgaben=" + link.exercises);
  std::string fragment;
  for (const std::string& part : parts) {
    if (!fragment.empty()) fragment += '&';
    fragment += part;
  }
  return fragment;
}

std::optional<PageLink> ReadPageLinkFragment(std::string_view fragment) {
  PageLink link;
  if (fragment.empty()) return link;
  bool seen[8] = {};
  while (true) {
    const std::size_t end = fragment.find('&');
    const std::string_view part = fragment.substr(0, end);
    const std::size_t equals = part.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view name = part.substr(0, equals);
    const std::string_view value = part.substr(equals + 1);
    int slot = -1;
    for (std::size_t i = 0; i < NotationNames.size(); ++i) {
      if (name == NotationNames[i].first) {
        // One term: the three notations share a slot.
        slot = 0;
        const std::optional<std::string> utf8 = PercentDecoded(value);
        if (!utf8) return std::nullopt;
        link.notation = NotationNames[i].second;
        link.term = TermTextFromUtf8(*utf8);
      }
    }
    if (name == "schritt") {
      slot = 1;
      link.step = StepOf(value);
      if (!link.step) return std::nullopt;
    } else if (name == "teilergebnisse") {
      slot = 2;
      if (value != "1") return std::nullopt;
      link.values = true;
    } else if (name == "zoom") {
      slot = 3;
      bool known = false;
      for (int level = 0; level < ZoomLevelCount; ++level) {
        if (value != FactorText(ZoomSteps[level])) continue;
        link.zoomLevel = level;
        known = true;
      }
      if (!known) return std::nullopt;
    } else if (name == "aufgaben") {
      slot = 4;
      if (!IsCode(value)) return std::nullopt;
      link.exercises = std::string(value);
    }
    if (slot < 0 || seen[slot]) return std::nullopt;
    seen[slot] = true;
    if (end == std::string_view::npos) break;
    fragment.remove_prefix(end + 1);
  }
  if (link.step && !link.notation) return std::nullopt;
  return link;
}
