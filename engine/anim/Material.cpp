/*
 * Keeps a material's named values in three lists, one per value type, searched linearly by name.
 * Setters overwrite the entry they find or append a new one, so they never store a name twice in a
 * list; getters fall back to a default without adding anything. Texture, offset and scale of one
 * name share an entry, so they can be set in any order.
 */
#include "engine/anim/Material.h"

#include <algorithm>
#include <utility>

namespace swarm {
namespace {

// GetTexture returns a reference, so a missing name needs a string that outlives the call.
const std::string kEmpty;

// Null when no entry has the name. A const list yields a pointer to const, so one template serves
// getters and setters.
template <class List>
auto* Find(List& list, std::string_view name) {
  for (auto& p : list)
    if (p.name == name) return &p;
  return static_cast<decltype(&list[0])>(nullptr);
}

}  // namespace

Material::Material() : Material("Standard") {}

Material::Material(std::string shaderName) : shader_(std::move(shaderName)) {
  colors_.push_back({"_Color", Color::white()});
  textures_.push_back({"_MainTex", "", {}, {1.0f, 1.0f}});
}

void Material::SetColor(std::string_view name, const Color& value) {
  if (auto* p = Find(colors_, name)) {
    p->value = value;
    return;
  }
  colors_.push_back({std::string(name), value});
}

Color Material::GetColor(std::string_view name) const {
  const auto* p = Find(colors_, name);
  return p ? p->value : Color(0.0f, 0.0f, 0.0f, 0.0f);
}

void Material::SetFloat(std::string_view name, float value) {
  if (auto* p = Find(floats_, name)) {
    p->value = value;
    return;
  }
  floats_.push_back({std::string(name), value});
}

float Material::GetFloat(std::string_view name) const {
  const auto* p = Find(floats_, name);
  return p ? p->value : 0.0f;
}

// Adds a missing entry, so setting only an offset already makes HasProperty true. Use the
// reference at once: the next append to textures_ may reallocate and leave it dangling.
Material::TextureProperty& Material::Texture(std::string_view name) {
  if (auto* p = Find(textures_, name)) return *p;
  textures_.push_back({std::string(name), "", {}, {1.0f, 1.0f}});
  return textures_.back();
}

const Material::TextureProperty* Material::FindTexture(std::string_view name) const {
  return Find(textures_, name);
}

void Material::SetTexture(std::string_view name, const std::string& texture) {
  Texture(name).texture = texture;
}

const std::string& Material::GetTexture(std::string_view name) const {
  const auto* p = FindTexture(name);
  return p ? p->texture : kEmpty;
}

void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
  Texture(name).offset = offset;
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
  const auto* p = FindTexture(name);
  return p ? p->offset : Vector2();
}

void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
  Texture(name).scale = scale;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
  const auto* p = FindTexture(name);
  return p ? p->scale : Vector2(1.0f, 1.0f);
}

bool Material::HasProperty(std::string_view name) const {
  return Find(colors_, name) || Find(floats_, name) || FindTexture(name);
}

void Material::EnableKeyword(std::string_view keyword) {
  // Checking first keeps each keyword listed once, so DisableKeyword can stop at the first match.
  if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
  auto it = std::find(keywords_.begin(), keywords_.end(), keyword);
  if (it != keywords_.end()) keywords_.erase(it);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
  if (&other == this) return;
  // The render queue is copied too, and the lists replace this material's entries rather than
  // merging with them.
  renderQueue_ = other.renderQueue_;
  colors_ = other.colors_;
  floats_ = other.floats_;
  textures_ = other.textures_;
  keywords_ = other.keywords_;
}

}  // namespace swarm
