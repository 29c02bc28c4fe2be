/*
 * Holds the process-wide language overrides and turns locale text into a language. Parse reduces
 * host or override text to a LocaleTag, and LanguageOf maps that tag to a SystemLanguage. Two
 * static slots, one for the locale and one for the system language, are shared by every Locale
 * object and consulted before the virtual Host calls. The slots have no locking.
 */
#include "engine/platform/Locale.h"

#include <cctype>
#include <cstring>

namespace swarm {
namespace {
// A function-local static is built on first use, so an override set during another file's static
// initialisation still finds a constructed slot.
std::optional<LocaleTag>& OverrideSlot() {
  static std::optional<LocaleTag> tag;
  return tag;
}
std::optional<SystemLanguage>& SystemLanguageSlot() {
  static std::optional<SystemLanguage> language;
  return language;
}

// The cast matters: isalpha on a negative char, such as a UTF-8 byte where char is signed, is
// undefined. Empty text gives false, so an empty locale part never counts as a language.
bool AllAlpha(const std::string& s) {
  for (char c : s)
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  return !s.empty();
}
bool AllDigits(const std::string& s) {
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return !s.empty();
}
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Several codes may share a language. "zh" has no row because LanguageOf settles Chinese before
// searching this table.
struct CodeName {
  const char* code;
  SystemLanguage language;
};
// Codes include the legacy ones Java still reports ("in", "iw").
const CodeName kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
    {"hi", SystemLanguage::Hindi},
};

// Indexed by the numeric value of SystemLanguage, so the order must match the enumeration exactly:
// entry 10 is "English", and "Hindi" follows "Unknown" at 43.
const char* const kNames[] = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
    "Hindi",
};
}  // namespace

LocaleTag Locale::tag() const {
  const auto& forced = OverrideSlot();
  return forced ? *forced : HostTag();
}

SystemLanguage Locale::systemLanguage() const {
  if (const auto& forced = SystemLanguageSlot()) return *forced;
  // An overridden locale stands for the whole device, so its system language comes with it.
  return OverrideSlot() ? LanguageOf(*OverrideSlot()) : HostSystemLanguage();
}

void Locale::OverrideSystemLanguage(std::optional<SystemLanguage> language) {
  SystemLanguageSlot() = language;
}

// Blank text parses to nullopt and so clears the slot. Unreadable text such as "1234" does not: it
// forces English.
void Locale::Override(const std::string& localeText) {
  OverrideSlot() = Parse(localeText);
}
bool Locale::overridden() {
  return OverrideSlot().has_value();
}

std::optional<LocaleTag> Locale::Parse(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::nullopt;
  std::string s = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  // With no '@' or '.', find gives npos and substr keeps the whole text. "de_DE.UTF-8@euro"
  // becomes "de_DE.UTF-8", then "de_DE".
  s = s.substr(0, s.find('@'));
  s = s.substr(0, s.find('.'));
  LocaleTag tag;
  // A default tag is already English. The test follows the cuts so that "C.UTF-8" matches too.
  if (s == "C" || s == "POSIX" || s.empty()) return tag;

  std::string parts[4];
  int count = 0;
  std::size_t start = 0;
  // Keeps at most four parts and drops the rest: "zh-Hant-TW" gives "zh", "Hant", "TW".
  while (count < 4) {
    const std::size_t end = s.find_first_of("_-", start);
    parts[count++] = s.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // A bad language part discards the country as well: "1x_US" gives English with no country.
  if (!AllAlpha(parts[0]) || parts[0].size() < 2 || parts[0].size() > 3) return tag;
  tag.language = Lower(parts[0]);
  // The first fitting part wins, and a script counts only before the country. "es-419" gets
  // country "419"; in "zh_TW_Hant" the last part is ignored. Parts that fit neither form are
  // skipped.
  for (int i = 1; i < count; ++i) {
    const std::string& p = parts[i];
    if (p.size() == 4 && AllAlpha(p) && tag.script.empty() && tag.country.empty()) {
      tag.script = Upper(p.substr(0, 1)) + Lower(p.substr(1));
    } else if (tag.country.empty() &&
               ((p.size() == 2 && AllAlpha(p)) || (p.size() == 3 && AllDigits(p)))) {
      tag.country = Upper(p);
    }
  }
  return tag;
}

LocaleTag Locale::FromEnvironment(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* value : {lcAll, lcMessages, lang}) {
    // A value of only spaces passes this check, but Parse returns nullopt for it, so the next
    // variable is tried.
    if (!value || !*value) continue;
    if (auto tag = Parse(value)) return *tag;
  }
  return LocaleTag();
}

SystemLanguage Locale::LanguageOf(const LocaleTag& tag) {
  // Comparisons are case-sensitive and rely on the letter case Parse produces. An explicit script
  // outranks the region: "zh-Hans-HK" is Simplified, while "zh-HK" is Traditional.
  if (tag.language == "zh") {
    const bool traditional =
        tag.script == "Hant" ||
        (tag.script.empty() && (tag.country == "TW" || tag.country == "HK" || tag.country == "MO"));
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  for (const auto& entry : kCodes)
    if (tag.language == entry.code) return entry.language;
  return SystemLanguage::Unknown;
}

const char* Locale::LanguageName(SystemLanguage language) {
  const int i = static_cast<int>(language);
  // Guards against integers cast to the enumeration from outside its range.
  if (i < 0 || i >= static_cast<int>(sizeof kNames / sizeof kNames[0])) return "Unknown";
  return kNames[i];
}

// "unknown" matches a real entry and returns SystemLanguage::Unknown, which callers must tell
// apart from nullopt.
std::optional<SystemLanguage> Locale::LanguageNamed(const std::string& name) {
  const std::string wanted = Lower(name);
  const int count = static_cast<int>(sizeof kNames / sizeof kNames[0]);
  for (int i = 0; i < count; ++i)
    if (Lower(kNames[i]) == wanted) return static_cast<SystemLanguage>(i);
  return std::nullopt;
}

}  // namespace swarm
