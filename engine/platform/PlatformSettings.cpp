/*
 * Turns the deployment JSON into a checked PlatformSettings, or throws SettingsError at the first
 * problem. Load picks a file from SearchPaths, LoadFile reads its text, and Parse walks it through
 * Section, a reader that remembers which keys were asked for so that leftovers can be refused.
 * Nested objects get a Section of their own. Optional settings that are missing keep the defaults
 * already in the object being filled, so those defaults live with the types, not here.
 */
#include "engine/platform/PlatformSettings.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/data/DataError.h"
#include "engine/data/JsonText.h"

namespace swarm {
namespace {
using nlohmann::json;

// Never returns, which lets EnumByName and TypeByName end with it instead of a return value.
[[noreturn]] void Fail(const std::string& setting, const std::string& problem,
                       const std::string& source) {
  throw SettingsError("PlatformSettings: " + setting + ": " + problem + " (in " + source + ")");
}

const char* KindOf(const json& v) {
  switch (v.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::object:
      return "an object";
    case json::value_t::array:
      return "an array";
    case json::value_t::string:
      return "a text";
    case json::value_t::boolean:
      return "true/false";
    case json::value_t::binary:
      return "binary data";
    case json::value_t::discarded:
      return "nothing";
    default:
      return "a number";
  }
}

// Reads one section's keys, refusing unknown ones.
class Section {
 public:
  // Keeps references to the object and the source name, so both have to outlive the Section.
  Section(const json& object, std::string prefix, const std::string& source)
      : object_(object), prefix_(std::move(prefix)), source_(source) {
    if (!object_.is_object())
      Fail(Name(""), std::string("expected an object, found ") + KindOf(object_), source_);
  }

  // Marks the key as known even when it is absent; a key read by any other route would be refused
  // by RefuseUnknown. A key whose value is null is still found, so it fails the caller's type
  // check instead of taking the fallback.
  const json* Find(const std::string& key) {
    known_.insert(key);
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }
  // Gives the path used in messages: prefix "review" and key "requestSeconds" make
  // "review.requestSeconds", while the root section, whose prefix is empty, gives the bare key.
  std::string Name(const std::string& key) const {
    return prefix_.empty() ? key : (key.empty() ? prefix_ : prefix_ + "." + key);
  }

  std::string Text(const std::string& key, bool required, const std::string& fallback = "") {
    const json* v = Find(key);
    if (!v) {
      if (required) Fail(Name(key), "missing", source_);
      return fallback;
    }
    if (!v->is_string())
      Fail(Name(key), std::string("expected a text, found ") + KindOf(*v), source_);
    return v->get<std::string>();
  }
  double Number(const std::string& key, double fallback, double lo, double hi) {
    const json* v = Find(key);
    if (!v) return fallback;
    if (!v->is_number())
      Fail(Name(key), std::string("expected a number, found ") + KindOf(*v), source_);
    const double d = v->get<double>();
    // Stated as not inside the range, because NaN fails both comparisons and so ends up refused.
    if (!(d >= lo && d <= hi)) {
      std::ostringstream range;
      range << "expected a number from " << lo << " to " << hi << ", found " << v->dump();
      Fail(Name(key), range.str(), source_);
    }
    return d;
  }
  float Seconds(const std::string& key, float fallback) {
    return static_cast<float>(Number(key, fallback, 0.0, 86400.0));
  }
  long long Integer(const std::string& key, long long fallback, long long lo, long long hi) {
    const json* v = Find(key);
    if (!v) return fallback;
    // A number written as 2.0 is held as floating point and refused, even though its value is
    // whole.
    if (!v->is_number_integer())
      Fail(Name(key),
           std::string("expected a whole number, found ") +
               (v->is_number() ? v->dump() : KindOf(*v)),
           source_);
    // Unsigned values above the signed range are out of range for every use here.
    if (v->is_number_unsigned() &&
        v->get<unsigned long long>() > static_cast<unsigned long long>(hi))
      Fail(Name(key), "expected at most " + std::to_string(hi) + ", found " + v->dump(), source_);
    // Unsigned values have been held to hi by now, so this conversion cannot wrap to a negative
    // number. That check relies on hi itself not being negative.
    const long long n = v->get<long long>();
    if (n < lo || n > hi)
      Fail(Name(key),
           "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
               ", found " + v->dump(),
           source_);
    return n;
  }
  bool Flag(const std::string& key, bool fallback) {
    const json* v = Find(key);
    if (!v) return fallback;
    if (!v->is_boolean())
      Fail(Name(key), std::string("expected true or false, found ") + KindOf(*v), source_);
    return v->get<bool>();
  }
  // Call after reading every known key.
  void RefuseUnknown() const {
    for (auto it = object_.begin(); it != object_.end(); ++it)
      if (!it.key().empty() && it.key()[0] != '_' && !known_.count(it.key()))
        Fail(Name(it.key()), "unknown setting", source_);
  }

 private:
  const json& object_;
  std::string prefix_;
  const std::string& source_;
  std::set<std::string> known_;
};

// The position of a name in the array is its enum value, so the array must list the names in enum
// order starting at 0. The fallback goes in as a name and comes back through the same search:
// HardOnly is 1, names[1] is "HardOnly", and the loop matches at i = 1. Matching is
// case-sensitive.
template <class Enum, std::size_t N>
Enum EnumByName(Section& s, const std::string& key, Enum fallback, const char* const (&names)[N],
                const std::string& source) {
  const std::string text = s.Text(key, false, names[static_cast<int>(fallback)]);
  for (std::size_t i = 0; i < N; ++i)
    if (text == names[i]) return static_cast<Enum>(i);
  std::string list;
  for (std::size_t i = 0; i < N; ++i) list += (i ? ", " : "") + std::string(names[i]);
  Fail(s.Name(key), "\"" + text + "\" is not one of " + list, source);
}

// Settings left out of a level take the initial values of QualityValues, not those of a built-in
// level; a level holding just a name gets shadowDistance 40.
QualityLevel ReadQualityLevel(const json& v, const std::string& name, const std::string& source) {
  static const char* const kShadows[] = {"Disable", "HardOnly", "All"};
  static const char* const kResolutions[] = {"Low", "Medium", "High", "VeryHigh"};
  Section s(v, name, source);
  QualityLevel level;
  level.name = s.Text("name", true);
  if (level.name.empty()) Fail(s.Name("name"), "must not be empty", source);
  QualityValues& q = level.values;
  q.pixelLightCount = static_cast<int>(s.Integer("pixelLightCount", q.pixelLightCount, 0, 64));
  q.masterTextureLimit =
      static_cast<int>(s.Integer("masterTextureLimit", q.masterTextureLimit, 0, 3));
  q.antiAliasing = static_cast<int>(s.Integer("antiAliasing", q.antiAliasing, 0, 8));
  // The range check alone would let 3 or 6 through. A file value is refused here, while the
  // QualitySettings setter rounds down.
  if (q.antiAliasing != 0 && q.antiAliasing != 2 && q.antiAliasing != 4 && q.antiAliasing != 8)
    Fail(s.Name("antiAliasing"), "expected 0, 2, 4 or 8, found " + std::to_string(q.antiAliasing),
         source);
  q.softParticles = s.Flag("softParticles", q.softParticles);
  q.realtimeReflectionProbes = s.Flag("realtimeReflectionProbes", q.realtimeReflectionProbes);
  q.billboardsFaceCameraPosition =
      s.Flag("billboardsFaceCameraPosition", q.billboardsFaceCameraPosition);
  q.shadows = EnumByName(s, "shadows", q.shadows, kShadows, source);
  q.shadowResolution = EnumByName(s, "shadowResolution", q.shadowResolution, kResolutions, source);
  q.shadowDistance =
      static_cast<float>(s.Number("shadowDistance", q.shadowDistance, 0.0, 100000.0));
  q.lodBias = static_cast<float>(s.Number("lodBias", q.lodBias, 0.01, 100.0));
  q.vSyncCount = static_cast<int>(s.Integer("vSyncCount", q.vSyncCount, 0, 4));
  s.RefuseUnknown();
  return level;
}

// Spellings come from BoxedValue::TypeName, but the list in the message is written by hand, so a
// type added to kTypes has to be added there too. A value that is not a string gets the same
// message.
BoxedValue::Type TypeByName(const json& v, const std::string& setting, const std::string& source) {
  static const BoxedValue::Type kTypes[] = {BoxedValue::Type::Int,   BoxedValue::Type::Long,
                                            BoxedValue::Type::Float, BoxedValue::Type::Double,
                                            BoxedValue::Type::Bool,  BoxedValue::Type::String};
  if (v.is_string())
    for (auto t : kTypes)
      if (v.get<std::string>() == BoxedValue::TypeName(t)) return t;
  Fail(setting, v.dump() + " is not one of int, long, float, double, bool, string", source);
}

// Maps a method name to its argument types in order. An empty array is valid and describes a
// method without arguments. The keys are free method names, so there is no fixed set to refuse
// against.
std::map<std::string, std::vector<BoxedValue::Type>> ReadMethods(const json& v,
                                                                 const std::string& source) {
  if (!v.is_object())
    Fail("native_analytics_methods", std::string("expected an object, found ") + KindOf(v), source);
  std::map<std::string, std::vector<BoxedValue::Type>> methods;
  for (auto it = v.begin(); it != v.end(); ++it) {
    // Skipped before the type check, so a comment may hold any JSON value.
    if (!it.key().empty() && it.key()[0] == '_') continue;
    const std::string name = "native_analytics_methods." + it.key();
    if (!it->is_array())
      Fail(name, std::string("expected an array of type names, found ") + KindOf(*it), source);
    std::vector<BoxedValue::Type> types;
    for (const auto& t : *it) types.push_back(TypeByName(t, name, source));
    methods[it.key()] = std::move(types);
  }
  return methods;
}

// An empty array passes and gives an empty list, for which QualitySettings keeps its built-in
// levels. File order is kept in the result.
std::vector<QualityLevel> ReadQualityLevels(const json& v, const std::string& source) {
  if (!v.is_array())
    Fail("quality_levels", std::string("expected an array, found ") + KindOf(v), source);
  std::vector<QualityLevel> levels;
  std::set<std::string> names;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const std::string name = "quality_levels[" + std::to_string(i) + "]";
    QualityLevel level = ReadQualityLevel(v[i], name, source);
    // Tested before the move below, because the message still needs the name.
    if (!names.insert(level.name).second)
      Fail(name + ".name", "\"" + level.name + "\" is used twice", source);
    levels.push_back(std::move(level));
  }
  return levels;
}

// The config arrives holding the defaults and serves as both fallback and destination, so a
// missing key leaves its field unchanged.
void ReadAdStandIn(Section& s, AdStandInConfig& c) {
  c.fillRate = s.Number("fillRate", c.fillRate, 0.0, 1.0);
  c.initSeconds = s.Seconds("initSeconds", c.initSeconds);
  c.loadSeconds = s.Seconds("loadSeconds", c.loadSeconds);
  c.rewardedSeconds = s.Seconds("rewardedSeconds", c.rewardedSeconds);
  c.interstitialSeconds = s.Seconds("interstitialSeconds", c.interstitialSeconds);
  c.bannerRefreshSeconds = s.Seconds("bannerRefreshSeconds", c.bannerRefreshSeconds);
  c.bannerExpandedSeconds = s.Seconds("bannerExpandedSeconds", c.bannerExpandedSeconds);
  c.revenuePerImpression = s.Number("revenuePerImpression", c.revenuePerImpression, 0.0, 1000.0);
  c.seed =
      static_cast<std::uint64_t>(s.Integer("seed", static_cast<long long>(c.seed), 0, INT64_MAX));
  c.networkName = s.Text("networkName", false, c.networkName);
  c.rewardLabel = s.Text("rewardLabel", false, c.rewardLabel);
  c.rewardAmount = static_cast<int>(s.Integer("rewardAmount", c.rewardAmount, 0, 1000000));
  s.RefuseUnknown();
}
}  // namespace

std::string PlatformSettings::Mask(const std::string& secret) {
  // Four characters or fewer are starred completely, since the tail would otherwise be the whole
  // text. Longer input gives eight characters whatever its length: "abcdefgh" becomes "****efgh".
  if (secret.size() <= 4) return std::string(secret.size(), '*');
  return std::string(4, '*') + secret.substr(secret.size() - 4);
}

// Empty pieces are kept, not skipped, because a token's position is its event number and dropping
// one would shift those after it. Take "aa,bb": the first comma is at 2, so substr(0, 2) gives
// "aa" and start becomes 3; no further comma is found, so the rest, "bb", is added and the loop
// ends. A trailing comma adds an empty last token.
std::vector<std::string> PlatformSettings::SplitTokens(const std::string& idsString,
                                                       const std::string& source) {
  std::vector<std::string> tokens;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = idsString.find(',', start);
    tokens.push_back(
        idsString.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (tokens.size() != static_cast<std::size_t>(kTokenCount))
    Fail("IdsString",
         "expected " + std::to_string(kTokenCount) + " tokens, found " +
             std::to_string(tokens.size()),
         source);
  std::map<std::string, std::size_t> seen;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string& t = tokens[i];
    bool ok = t.size() == 6;
    for (char c : t) ok = ok && ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
    if (!ok)
      Fail("IdsString",
           "token " + std::to_string(i) + " \"" + t + "\" is not six lowercase letters or digits",
           source);
    // An existing entry is left alone by emplace, so it->second is still the index of the first
    // occurrence and the message can name both positions, counted from 0.
    const auto [it, fresh] = seen.emplace(t, i);
    if (!fresh)
      Fail("IdsString",
           "token " + std::to_string(i) + " \"" + t + "\" repeats token " +
               std::to_string(it->second),
           source);
  }
  return tokens;
}

// The messages give the length or the position, counted from 1, and leave out the key itself.
void PlatformSettings::CheckSdkKey(const std::string& key, const std::string& source) {
  if (key.size() != kSdkKeyLength)
    Fail("SdkKey",
         "expected " + std::to_string(kSdkKeyLength) + " letters, digits, \"-\" or \"_\", found " +
             std::to_string(key.size()) + " characters",
         source);
  for (std::size_t i = 0; i < key.size(); ++i) {
    // The character functions are undefined for negative values other than EOF, which a plain char
    // can hold for bytes above 127.
    const unsigned char c = static_cast<unsigned char>(key[i]);
    if (!(std::isalnum(c) || c == '-' || c == '_'))
      Fail("SdkKey",
           "character " + std::to_string(i + 1) + " is not a letter, digit, \"-\" or \"_\"",
           source);
  }
}

void PlatformSettings::CheckAdUnit(const std::string& setting, const std::string& id,
                                   const std::string& source) {
  if (id.size() != kAdUnitLength)
    Fail(setting,
         "expected " + std::to_string(kAdUnitLength) + " hexadecimal digits, found " +
             std::to_string(id.size()) + " characters",
         source);
  for (std::size_t i = 0; i < id.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(id[i])))
      Fail(setting,
           "character " + std::to_string(i + 1) + " \"" + id.substr(i, 1) +
               "\" is not a hexadecimal digit",
           source);
}

// Reads the top-level values, then the optional sections, then refuses what is left over. A
// problem throws, so a caller never receives a partly filled result.
PlatformSettings PlatformSettings::Parse(const std::string& jsonText, const std::string& source) {
  json root;
  try {
    JsonText::Parse(jsonText, source, root);
  } catch (const DataError& e) {
    // Rethrown as SettingsError like the other failures here. The record and field go in front of
    // the message only when there are any.
    const std::string where = DataError::JoinPath(e.record(), e.field());
    throw SettingsError("PlatformSettings: " + source +
                        " is not valid JSON: " + (where.empty() ? "" : where + ": ") + e.message());
  }
  PlatformSettings out;
  out.sourcePath = source;
  Section s(root, "", source);
  out.appVersion = s.Text("app_version", false, out.appVersion);
  if (out.appVersion.empty()) Fail("app_version", "must not be empty", source);
  out.SdkKey = s.Text("SdkKey", true);
  CheckSdkKey(out.SdkKey, source);
  out.RewardID = s.Text("RewardID", true);
  CheckAdUnit("RewardID", out.RewardID, source);
  out.InterstitialID = s.Text("InterstitialID", true);
  CheckAdUnit("InterstitialID", out.InterstitialID, source);
  out.BannerID = s.Text("BannerID", true);
  CheckAdUnit("BannerID", out.BannerID, source);
  if (out.InterstitialID == out.RewardID)
    Fail("InterstitialID", "same ad unit as RewardID", source);
  if (out.BannerID == out.RewardID) Fail("BannerID", "same ad unit as RewardID", source);
  if (out.BannerID == out.InterstitialID)
    Fail("BannerID", "same ad unit as InterstitialID", source);
  out.IdsString = s.Text("IdsString", true);
  out.tokens = SplitTokens(out.IdsString, source);

  // Find on the parent marks the section's name as known there; the keys inside are tracked and
  // refused by the section's own reader.
  if (const json* v = s.Find("ad_stand_in")) {
    Section a(*v, "ad_stand_in", source);
    ReadAdStandIn(a, out.adStandIn);
  }
  if (const json* v = s.Find("review")) {
    Section r(*v, "review", source);
    out.reviewRequestSeconds = r.Seconds("requestSeconds", out.reviewRequestSeconds);
    out.reviewAutoDismissSeconds = r.Seconds("autoDismissSeconds", out.reviewAutoDismissSeconds);
    r.RefuseUnknown();
  }
  if (const json* v = s.Find("social")) {
    Section so(*v, "social", source);
    out.socialInitSeconds = so.Seconds("initSeconds", out.socialInitSeconds);
    so.RefuseUnknown();
  }
  if (const json* v = s.Find("native_analytics_methods"))
    out.nativeAnalyticsMethods = ReadMethods(*v, source);
  if (const json* v = s.Find("quality_levels")) out.qualityLevels = ReadQualityLevels(*v, source);
  // Has to stay after the last Find on s, or valid sections would be reported as unknown.
  s.RefuseUnknown();
  return out;
}

PlatformSettings PlatformSettings::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw SettingsError("PlatformSettings: cannot read " + path + ": " + std::strerror(errno));
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw SettingsError("PlatformSettings: cannot read " + path);
  return Parse(text.str(), path);
}

std::vector<std::string> PlatformSettings::SearchPaths() {
  namespace fs = std::filesystem;
  const fs::path relative = fs::path("config") / "platform.json";
  // A variable that is set but empty counts as unset. SWARM_CONFIG is tested first and wins when
  // both are set.
  if (const char* config = std::getenv("SWARM_CONFIG"); config && *config) return {config};
  if (const char* assets = std::getenv("SWARM_ASSETS"); assets && *assets)
    return {(fs::path(assets) / relative).string()};
  std::vector<std::string> paths;
  std::error_code ec;
  // This link exists on Linux; where it cannot be read, ec is set and only the working-folder path
  // remains.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && !exe.empty()) {
    const fs::path dir = exe.parent_path();
    // For /opt/game/bin/swarm these give /opt/game/bin/assets, /opt/game/assets and /opt/assets,
    // each followed by config/platform.json. The ".." parts are folded as text, without touching
    // the disk.
    paths.push_back((dir / "assets" / relative).lexically_normal().string());
    paths.push_back((dir / ".." / "assets" / relative).lexically_normal().string());
    paths.push_back((dir / ".." / ".." / "assets" / relative).lexically_normal().string());
  }
  paths.push_back((fs::path("assets") / relative).string());
  return paths;
}

PlatformSettings PlatformSettings::Load() {
  const std::vector<std::string> paths = SearchPaths();
  // A single candidate is opened without an existence test, so a wrong environment path fails with
  // the system's reason instead of the general message below.
  if (paths.size() == 1) return LoadFile(paths.front());
  std::string looked;
  for (const auto& p : paths) {
    std::error_code ec;
    // The first file that exists is final: if it turns out invalid, its error goes to the caller
    // and later paths are not tried. With the error_code form, an unreachable path counts as
    // absent instead of throwing.
    if (std::filesystem::is_regular_file(p, ec)) return LoadFile(p);
    looked += (looked.empty() ? "" : ", ") + p;
  }
  throw SettingsError(
      "PlatformSettings: no config/platform.json found (set SWARM_ASSETS or "
      "SWARM_CONFIG); looked in: " +
      looked);
}

}  // namespace swarm
