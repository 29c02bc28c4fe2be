/*
 * Paints a laid-out ad card in one canvas pass, from Begin to DrawCanvas. Draw goes from back to
 * front, with the cover first and each label after the box it sits on. Fill and Write do the work,
 * taking boxes in viewport pixels, and a hidden card leaves the canvas untouched.
 */
#include "apps/desktop/render/AdCardPainter.h"

#include <string>
#include <vector>

#include "apps/desktop/render/AdCard.h"
#include "engine/ui/TextRun.h"
#include "render/RenderContext.h"

namespace swarm {
namespace {

void Fill(RenderContext& r, const AdCard::Box& b, const Color& c) {
  const SpriteAtlas::Sprite& white = r.sprites().White();
  // The white sprite's texels take the given colour, so a plain box needs no texture of its own.
  r.canvas().Rect(&r.sprites().texture(), b.x0, b.y0, b.x1, b.y1, white.u0, white.vBottom, white.u1,
                  white.vTop, c);
}

void Write(RenderContext& r, const std::string& text, int size, const AdCard::Box& b, float scale,
           const Color& color) {
  if (text.empty()) return;
  std::vector<TextRun> runs(1);
  runs[0].text = text;
  runs[0].size = size;
  TextPainter::Block block;
  // The block only points at the runs, so they must outlive the Draw call below.
  block.runs = &runs;
  block.color = color;
  block.alignment = TextAnchor::MiddleCenter;
  block.fontSize = size;
  UiFrame frame;
  frame.origin = Vector2(b.x0, b.y0);
  frame.width = b.width();
  frame.height = b.height();
  r.text().Draw(r.canvas(), block, frame, scale);
}

}  // namespace

void AdCardPainter::Draw(RenderContext& r, const AdCard& card) {
  if (!card.visible) return;
  const RenderContext::Viewport& vp = r.viewport();
  r.canvas().Begin(vp.width, vp.height);
  const float u = card.textScale;
  Fill(r, card.screen, Color(0.02f, 0.02f, 0.04f, 0.96f));
  const Color panel =
      card.rewarded ? Color(0.16f, 0.22f, 0.42f, 1.0f) : Color(0.3f, 0.18f, 0.34f, 1.0f);
  Fill(r, card.creative, panel);
  const AdCard::Box& c = card.creative;
  // Shares of the creative's height keep the texts apart: at 720 x 1280 the title spans y 736 to
  // 1024, the countdown 512 to 704 and the footer 384 to 480.
  Write(r, card.title, 56, {c.x0, c.y0 + c.height() * 0.55f, c.x1, c.y1}, u, Color::white());
  Write(r, card.countdown, 40, {c.x0, c.y0 + c.height() * 0.2f, c.x1, c.y0 + c.height() * 0.5f}, u,
        Color(1.0f, 0.85f, 0.3f, 1.0f));
  Write(r, card.footer, 22, {c.x0, c.y0, c.x1, c.y0 + c.height() * 0.15f}, u,
        Color(0.8f, 0.8f, 0.85f, 1.0f));
  Fill(r, card.bar, Color(0.25f, 0.25f, 0.3f, 1.0f));
  AdCard::Box played = card.bar;
  // Only the right edge moves: a bar from 40 to 680 at 0.75 played is filled up to 520.
  played.x1 = played.x0 + played.width() * card.played;
  Fill(r, played, Color(1.0f, 0.85f, 0.3f, 1.0f));
  Fill(r, card.close, Color(0.9f, 0.9f, 0.92f, 1.0f));
  Write(r, "X", 44, card.close, u, Color(0.1f, 0.1f, 0.12f, 1.0f));
  r.DrawCanvas();
}

}  // namespace swarm
