#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace swarm {

// A shader name plus named values (colours, floats, textures with offset and scale) and the
// enabled shader keywords. A plain value: copying makes an independent material. Templates
// share one through std::shared_ptr<Material>; Renderer::material() gives a renderer its own
// copy before it is changed (see Renderer).
//
// Every material carries "_Color" (white) and "_MainTex" (no texture, offset 0, scale 1); other
// names exist once set (or seeded by the template). Reading a name that was never set gives
// a clear colour (0, 0, 0, 0), 0, "", offset zero and scale one; HasProperty tells them apart.
// Well-known names: "_EmissionColor" with keyword "_EMISSION", "_Magnitude", "_Power".
class Material {
 public:
  Material();
  explicit Material(std::string shaderName);

  const std::string& name() const { return name_; }
  void name(const std::string& value) { name_ = value; }
  const std::string& shader() const { return shader_; }
  void shader(const std::string& value) { shader_ = value; }

  // "_Color".
  Color color() const { return GetColor("_Color"); }
  void color(const Color& value) { SetColor("_Color", value); }
  // "_MainTex": the texture's name (the front end resolves it) and its UV offset and scale.
  const std::string& mainTexture() const { return GetTexture("_MainTex"); }
  void mainTexture(const std::string& texture) { SetTexture("_MainTex", texture); }
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void mainTextureOffset(const Vector2& value) { SetTextureOffset("_MainTex", value); }
  Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
  void mainTextureScale(const Vector2& value) { SetTextureScale("_MainTex", value); }
  // Draw order bucket: 2000 opaque, 2450 alpha-tested, 3000 transparent, 4000 overlay.
  int renderQueue() const { return renderQueue_; }
  void renderQueue(int value) { renderQueue_ = value; }

  void SetColor(std::string_view name, const Color& value);
  Color GetColor(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  // Ints are stored as floats, as shaders see them.
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  void SetTexture(std::string_view name, const std::string& texture);
  const std::string& GetTexture(std::string_view name) const;
  void SetTextureOffset(std::string_view name, const Vector2& offset);
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureScale(std::string_view name, const Vector2& scale);
  Vector2 GetTextureScale(std::string_view name) const;
  // A colour, float or texture of that name exists.
  bool HasProperty(std::string_view name) const;

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  // Enabled keywords in the order they were first enabled.
  const std::vector<std::string>& shaderKeywords() const { return keywords_; }

  // Takes every value and keyword of `other`; keeps this material's name and shader.
  void CopyPropertiesFromMaterial(const Material& other);

  struct ColorProperty {
    std::string name;
    Color value;
  };
  struct FloatProperty {
    std::string name;
    float value = 0.0f;
  };
  struct TextureProperty {
    std::string name;
    std::string texture;
    Vector2 offset;
    Vector2 scale{1.0f, 1.0f};
  };
  // Every stored value, for the front end's uniform upload.
  const std::vector<ColorProperty>& colors() const { return colors_; }
  const std::vector<FloatProperty>& floats() const { return floats_; }
  const std::vector<TextureProperty>& textures() const { return textures_; }

 private:
  TextureProperty& Texture(std::string_view name);
  const TextureProperty* FindTexture(std::string_view name) const;

  std::string name_;
  std::string shader_;
  int renderQueue_ = 2000;
  std::vector<ColorProperty> colors_;
  std::vector<FloatProperty> floats_;
  std::vector<TextureProperty> textures_;
  std::vector<std::string> keywords_;
};

}  // namespace swarm
