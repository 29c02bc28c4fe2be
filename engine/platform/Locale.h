#pragma once

#include <optional>
#include <string>

namespace swarm {

// The system language as long-established engines report it (numbering included).
enum class SystemLanguage {
  Afrikaans = 0,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English = 10,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian = 20,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian = 30,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
  Hindi = 43,
};

// A parsed locale: language lower case ("zh"), script title case ("Hant", often empty), country
// upper case ("CN", often empty).
struct LocaleTag {
  std::string language = "en";
  std::string script;
  std::string country;
};

// The user's language, as two values a phone reports separately: the locale (its language code
// is what the host activity gives) and the system language (what the engine reports). They
// usually agree, but not always: a phone in Malay may report an unlisted system language with
// the code "ms". Subclasses say what the host reports; a test or a command-line switch can
// override either for every Locale. Main thread only.
class Locale {
 public:
  virtual ~Locale() = default;

  // The override if set, else the host's locale.
  LocaleTag tag() const;
  // Lower-case ISO 639 code: "zh", "en", "ms"; never empty.
  std::string languageCode() const { return tag().language; }
  std::string countryCode() const { return tag().country; }
  // The system-language override if set, else the host's system language.
  SystemLanguage systemLanguage() const;

  // Makes every Locale report `localeText` (any form Parse accepts: "zh_TW", "ja-JP", "ms").
  // An empty text removes the override. The system language follows the overridden locale
  // unless it is overridden itself.
  static void Override(const std::string& localeText);
  static bool overridden();
  // Makes every Locale report `language` as its system language; nullopt removes the override.
  static void OverrideSystemLanguage(std::optional<SystemLanguage> language);

  // Reads "ll[_CC][.codeset][@modifier]" and the BCP 47 form "ll[-Ssss][-CC]". "C" and "POSIX"
  // (with any codeset) mean English. Empty or blank text gives nullopt; text whose language part
  // is not two or three letters gives English.
  static std::optional<LocaleTag> Parse(const std::string& text);
  // The POSIX order for messages: the first non-empty of LC_ALL, LC_MESSAGES, LANG; English when
  // all are unset or empty. Arguments may be null.
  static LocaleTag FromEnvironment(const char* lcAll, const char* lcMessages, const char* lang);
  // Chinese is Traditional for script Hant or regions TW, HK and MO, else Simplified. Languages
  // the enumeration has no member for (Malay, Khmer, ...) are Unknown.
  static SystemLanguage LanguageOf(const LocaleTag& tag);
  // The member's name: "English", "ChineseSimplified", ...
  static const char* LanguageName(SystemLanguage language);
  // The member named `name` (as LanguageName gives it, any letter case); nullopt for none.
  static std::optional<SystemLanguage> LanguageNamed(const std::string& name);

 protected:
  virtual LocaleTag HostTag() const = 0;
  // What the host reports as its system language; by default the one its locale tag names.
  virtual SystemLanguage HostSystemLanguage() const { return LanguageOf(HostTag()); }
};

}  // namespace swarm
