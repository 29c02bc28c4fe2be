/*
 * Owns one GL texture object: Create sets its storage, format and sampling, Update overwrites a
 * block, and Bind attaches it to a unit. Create must come first, since Update uploads in the
 * format it recorded.
 */
#include "render/Texture.h"

#include <vector>

namespace swarm {

Texture::~Texture() {
  if (id_ && gl::loaded()) gl::DeleteTextures(1, &id_);
}

void Texture::Create(int width, int height, const std::uint8_t* pixels, Format format) {
  // A second Create reuses the id, so copies of id() stay valid.
  if (!id_) gl::GenTextures(1, &id_);
  width_ = width;
  height_ = height;
  format_ = format;
  const int bytes = format == Format::R8 ? 1 : 4;
  gl::BindTexture(GL_TEXTURE_2D, id_);
  // With GL's default alignment of 4, a 5-pixel R8 row would be read as 8 bytes.
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  std::vector<std::uint8_t> zero;
  // GL leaves the contents undefined when given null, hence the explicit zeros.
  if (!pixels) {
    zero.assign(static_cast<std::size_t>(width) * height * bytes, 0);
    pixels = zero.data();
  }
  if (format == Format::R8)
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  else
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Update(int x, int y, int width, int height, const std::uint8_t* pixels) {
  gl::BindTexture(GL_TEXTURE_2D, id_);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl::TexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, format_ == Format::R8 ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels);
}

void Texture::Bind(int unit) const {
  gl::ActiveTexture(GL_TEXTURE0 + unit);
  gl::BindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace swarm
