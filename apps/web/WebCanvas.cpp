/*
 * Creates the WebGL2 context, keeps the drawing buffer in step with the page and converts points
 * between CSS and game pixels. Open must succeed first; it calls Refresh once, so the viewport is
 * valid before the first frame. Refresh stores the CSS size and letterboxed viewport that both
 * conversions rely on, so they are as current as its last call.
 */
#include "apps/web/WebCanvas.h"

#include <emscripten/html5.h>

#include <cmath>

#include "render/Gl.h"
#include "render/Letterbox.h"

namespace swarm {

// GL is unloaded while its context still exists. After a failed creation context_ is zero or
// negative and there is nothing to release.
WebCanvas::~WebCanvas() {
  if (context_ > 0) {
    gl::Unload();
    emscripten_webgl_destroy_context(context_);
  }
}

bool WebCanvas::Open(const char* selector, std::string& error, int fixedWidth, int fixedHeight) {
  selector_ = selector;
  fixedWidth_ = fixedWidth;
  fixedHeight_ = fixedHeight;
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.majorVersion = 2;
  attrs.minorVersion = 0;
  // An opaque buffer: the page behind never shows through, and the compositor skips blending.
  attrs.alpha = EM_FALSE;
  attrs.depth = EM_TRUE;
  attrs.stencil = EM_FALSE;
  // As on the desktop: no multisampling, which a phone's fill rate and a software rasteriser
  // both pay for in full.
  attrs.antialias = EM_FALSE;
  attrs.premultipliedAlpha = EM_FALSE;
  attrs.preserveDrawingBuffer = EM_FALSE;
  context_ = static_cast<int>(emscripten_webgl_create_context(selector, &attrs));
  if (context_ <= 0) {
    error =
        "this browser gives the page no WebGL2 context (error " + std::to_string(context_) + ")";
    return false;
  }
  emscripten_webgl_make_context_current(context_);
  gl::SetDesktopCore(false);
  if (!gl::Load(reinterpret_cast<gl::ProcLoader>(emscripten_webgl_get_proc_address), error))
    return false;
  const char* version = reinterpret_cast<const char*>(gl::GetString(GL_VERSION));
  const char* renderer = reinterpret_cast<const char*>(gl::GetString(GL_RENDERER));
  description_ = std::string(version ? version : "?") + " (" + (renderer ? renderer : "?") + ")";
  Refresh();
  return true;
}

bool WebCanvas::Refresh() {
  double cssW = 1.0, cssH = 1.0;
  emscripten_get_element_css_size(selector_.c_str(), &cssW, &cssH);
  // Falling back to 1 keeps ToGamePixels from dividing by zero when the canvas has no size.
  cssWidth_ = cssW > 0.0 ? cssW : 1.0;
  cssHeight_ = cssH > 0.0 ? cssH : 1.0;
  int w = fixedWidth_, h = fixedHeight_;
  if (w <= 0 || h <= 0) {
    const double ratio = emscripten_get_device_pixel_ratio();
    // Rounded to whole pixels: 411 CSS pixels at a ratio of 2.625 give 1078.875, so 1079.
    w = static_cast<int>(std::lround(cssWidth_ * (ratio > 0.0 ? ratio : 1.0)));
    h = static_cast<int>(std::lround(cssHeight_ * (ratio > 0.0 ? ratio : 1.0)));
  }
  int current = 0, currentH = 0;
  emscripten_get_canvas_element_size(selector_.c_str(), &current, &currentH);
  // Setting a canvas's size clears it even when the value is the same, so it is done just on a
  // real change.
  if (current != w || currentH != h) emscripten_set_canvas_element_size(selector_.c_str(), w, h);
  const RenderContext::Viewport v = Letterbox::Fit(w, h);
  const bool changed = v.width != viewport_.width || v.height != viewport_.height ||
                       v.drawableWidth != viewport_.drawableWidth ||
                       v.drawableHeight != viewport_.drawableHeight;
  viewport_ = v;
  return changed;
}

bool WebCanvas::ToGamePixels(double cssX, double cssY, float& x, float& y) const {
  return Letterbox::ToGamePixels(viewport_, static_cast<float>(cssX / cssWidth_),
                                 static_cast<float>(cssY / cssHeight_), x, y);
}

// CSS y runs down from the top while game y runs up, hence the 1 minus. On a 1080x1920 buffer
// shown at 360x640 CSS pixels, with no bars, game point (540, 480) gives x = 0.5 * 360 = 180 and y
// = (1 - 0.25) * 640 = 480.
void WebCanvas::ToCssPixels(float x, float y, double& cssX, double& cssY) const {
  const RenderContext::Viewport& v = viewport_;
  cssX = (v.x + x) / v.drawableWidth * cssWidth_;
  cssY = (1.0 - (v.y + y) / v.drawableHeight) * cssHeight_;
}

bool WebCanvas::contextLost() const {
  return context_ > 0 && emscripten_is_webgl_context_lost(context_);
}

}  // namespace swarm
