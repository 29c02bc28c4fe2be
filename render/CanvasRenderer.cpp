/*
 * Turns a scene's UI draw list into shapes queued on the renderer's shared 2D batch. Draw rebuilds
 * the list, then for each visible item derives a pixel frame and a scale, brings the clip state up
 * to date and hands the item to the image or text painter, effect copies first. It does not call
 * the batch's Begin or Flush itself. Separately, a file-wide pointer lets the static text
 * measuring callback reach one installed renderer.
 */
#include "render/CanvasRenderer.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "render/ImagePainter.h"
#include "render/RenderContext.h"

namespace swarm {
namespace {

// Not owned. The latest InstallTextMeasurer call wins, and the destructor clears it so that the
// callback never reaches a dead renderer.
CanvasRenderer* gMeasuring = nullptr;

// The item's quad as a frame: lower-left corner, unit axes, size in pixels.
UiFrame FrameOf(const UIDrawItem& item) {
  const Vector2* c = item.corners;  // lower-left, upper-left, upper-right, lower-right
  UiFrame f;
  f.origin = c[0];
  const Vector2 ex = c[3] - c[0], ey = c[1] - c[0];
  f.width = ex.magnitude();
  f.height = ey.magnitude();
  // An edge of almost no length keeps the frame's initial axis, which avoids dividing by zero.
  if (f.width > 1e-6f) f.axisX = ex / f.width;
  if (f.height > 1e-6f) f.axisY = ey / f.height;
  // Exact axis alignment lets text snap to whole pixels.
  if (std::fabs(f.axisX.y) < 1e-5f && std::fabs(f.axisY.x) < 1e-5f && f.axisX.x > 0 &&
      f.axisY.y > 0) {
    // Removes rounding noise: an axis of (1, 0.000004) becomes exactly (1, 0). Mirrored or
    // half-turned items fail the sign tests above and keep their computed axes.
    f.axisX = {1.0f, 0.0f};
    f.axisY = {0.0f, 1.0f};
  }
  return f;
}

ImagePainter::Settings SettingsOf(const Image& image, float pixelsPerUnit) {
  ImagePainter::Settings s;
  switch (image.type()) {
    case Image::Type::Simple:
      s.type = ImagePainter::Type::Simple;
      break;
    // Tiled images share the sliced path, so the painter is never asked to repeat a sprite.
    case Image::Type::Sliced:
    case Image::Type::Tiled:
      s.type = ImagePainter::Type::Sliced;
      break;
    case Image::Type::Filled:
      s.type = ImagePainter::Type::Filled;
      break;
  }
  switch (image.fillMethod()) {
    case Image::FillMethod::Horizontal:
      s.fill = ImagePainter::Fill::Horizontal;
      break;
    case Image::FillMethod::Vertical:
      s.fill = ImagePainter::Fill::Vertical;
      break;
    case Image::FillMethod::Radial90:
      s.fill = ImagePainter::Fill::Radial90;
      break;
    case Image::FillMethod::Radial180:
      s.fill = ImagePainter::Fill::Radial180;
      break;
    case Image::FillMethod::Radial360:
      s.fill = ImagePainter::Fill::Radial360;
      break;
  }
  s.fillOrigin = image.fillOrigin();
  s.fillAmount = image.fillAmount();
  s.clockwise = image.fillClockwise();
  s.fillCenter = image.fillCenter();
  s.preserveAspect = image.preserveAspect();
  s.borderScale = pixelsPerUnit;
  return s;
}

}  // namespace

CanvasRenderer::CanvasRenderer(RenderContext& renderer) : renderer_(renderer) {}

CanvasRenderer::~CanvasRenderer() {
  // Only the installed renderer unregisters, so destroying an older one leaves its successor's
  // measurer in place.
  if (gMeasuring == this) {
    gMeasuring = nullptr;
    Text::SetMeasurer(nullptr);
  }
}

void CanvasRenderer::InstallTextMeasurer() {
  gMeasuring = this;
  Text::SetMeasurer(&CanvasRenderer::Measure);
}

float CanvasRenderer::Measure(const Text& text, bool height) {
  if (!gMeasuring) return 0.0f;
  float wrap = 0.0f;
  // Only a height query for wrapping text depends on the rectangle's width; the others pass 0.
  if (height && text.horizontalOverflow() == Text::HorizontalWrapMode::Wrap)
    wrap = text.rectTransform()->rect().width;
  return gMeasuring->renderer_.text().Measure(text.runs(), text.lineSpacing(), height, wrap);
}

void CanvasRenderer::Draw(Scene& scene) {
  list_.Build(scene);
  CanvasBatcher& batch = renderer_.canvas();
  SpriteAtlas& sprites = renderer_.sprites();
  const Texture& atlas = sprites.texture();
  TextPainter& text = renderer_.text();
  bool clipped = false;
  texts_ = 0;
  for (const UIDrawItem& item : list_.items()) {
    // Skipping comes before any clip change, so `clipped` still matches the batch. A skipped item
    // loses its shadow and outline too.
    if (item.kind == Graphic::DrawKind::None || item.color.a <= 0.0f) continue;
    const UiFrame frame = FrameOf(item);
    // Mean of both scales without their signs: (-2, 1) gives 1.5.
    const float ppu = 0.5f * (std::fabs(item.scale.x) + std::fabs(item.scale.y));
    if (item.clipped) {
      batch.Clip(item.clip.xMin(), item.clip.yMin(), item.clip.xMax(), item.clip.yMax());
      clipped = true;
    } else if (clipped) {
      batch.Unclip();
      clipped = false;
    }
    // Counted per item, not per draw: a text with shadow and outline is painted six times but adds
    // one.
    if (item.kind == Graphic::DrawKind::Text) ++texts_;

    // One draw of the graphic, offset along its axes (pixels), optionally in one colour.
    auto drawOnce = [&](const Vector2& offset, const Color* override) {
      const Color c = override ? *override : item.color;
      if (const Image* image = item.image()) {
        UiFrame f = frame;
        f.origin = frame.At(offset.x, offset.y);
        const SpriteAtlas::Sprite& sprite =
            image->sprite().empty() ? sprites.White() : sprites.Get(image->sprite());
        ImagePainter::Draw(batch, atlas, sprite, f, SettingsOf(*image, ppu), c);
      } else if (const RawImage* raw = item.rawImage()) {
        UiFrame f = frame;
        f.origin = frame.At(offset.x, offset.y);
        // The name is tried as a render target first, and only then looked up in the atlas.
        if (const Texture* view = renderer_.TargetTexture(raw->texture())) {
          // A camera's picture: rows run bottom-up in a framebuffer, so the top edge is v 1.
          const Rect& uv = raw->uvRect();
          const SpriteAtlas::Sprite whole{uv.xMin(), uv.xMax(), uv.yMax(),
                                          uv.yMin(), 0.0f,      static_cast<float>(view->height())};
          ImagePainter::Draw(batch, *view, whole, f, ImagePainter::Settings(), c);
        } else {
          const SpriteAtlas::Sprite& sprite =
              raw->texture().empty() ? sprites.White() : sprites.Get(raw->texture());
          ImagePainter::Draw(batch, atlas, sprite, f, ImagePainter::Settings(), c);
        }
      } else if (const Text* t = item.text()) {
        TextPainter::Block b;
        b.runs = &t->runs();
        // Text receives its own colour and the override separately, while images get the one
        // already chosen.
        b.color = item.color;
        b.alpha = item.alpha;
        b.alignment = t->alignment();
        b.lineSpacing = t->lineSpacing();
        b.wrap = t->horizontalOverflow() == Text::HorizontalWrapMode::Wrap;
        b.truncate = t->verticalOverflow() == Text::VerticalWrapMode::Truncate;
        b.bestFit = t->resizeTextForBestFit();
        b.fontSize = t->fontSize();
        b.bestFitMin = t->resizeTextMinSize();
        b.bestFitMax = t->resizeTextMaxSize();
        text.Draw(batch, b, frame, ppu, offset, override);
      }
    };
    auto effect = [&](const Shadow* fx, bool outline) {
      if (!fx) return;
      Color fc = fx->effectColor();
      // An effect fades with its graphic: alpha 0.5 on an item at 0.5 gives 0.25.
      if (fx->useGraphicAlpha()) fc.a *= item.color.a;
      const Vector2 d(fx->effectDistance().x * std::fabs(item.scale.x),
                      fx->effectDistance().y * std::fabs(item.scale.y));
      if (outline) {
        // Four diagonal copies form the outline: a distance of (1, 1) at scale 2 puts them at (±2,
        // ±2) pixels.
        drawOnce({d.x, d.y}, &fc);
        drawOnce({d.x, -d.y}, &fc);
        drawOnce({-d.x, d.y}, &fc);
        drawOnce({-d.x, -d.y}, &fc);
      } else {
        drawOnce(d, &fc);
      }
    };
    // Effects lie beneath the graphic: the shadow lowest, then the outline.
    effect(item.shadow, false);
    effect(item.outline, true);
    drawOnce({0.0f, 0.0f}, nullptr);
  }
  // Without this, a clipped last item would also clip whatever is queued next.
  if (clipped) batch.Unclip();
}

}  // namespace swarm
