/*
 * Defines the GL function pointers and fills them from the platform's loader. One macro list
 * drives both the definitions and the lookups, so a new entry point is added only in the header.
 * Load must succeed before ReportDevice or any other GL call.
 */
#include "render/Gl.h"

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Platform.h"

namespace swarm::gl {

#define SWARM_GL_DEFINE(type, name) type name = nullptr;
SWARM_GL_FUNCTIONS(SWARM_GL_DEFINE)
#undef SWARM_GL_DEFINE

namespace {
bool gLoaded = false;
bool gDesktopCore = false;
}  // namespace

bool Load(ProcLoader loader, std::string& error) {
  gLoaded = false;
  if (!loader) {
    error = "no GL proc loader";
    return false;
  }
  bool ok = true;
// Carries on after a miss, but ok lets only the first one set the error.
#define SWARM_GL_LOAD(type, name)                    \
  name = reinterpret_cast<type>(loader("gl" #name)); \
  if (!name && ok) {                                 \
    error = "GL function gl" #name " not found";     \
    ok = false;                                      \
  }
  SWARM_GL_FUNCTIONS(SWARM_GL_LOAD)
#undef SWARM_GL_LOAD
  gLoaded = ok;
  return ok;
}

bool loaded() {
  return gLoaded;
}
// Only the flag drops and the pointers keep their values, so late cleanup must ask loaded().
void Unload() {
  gLoaded = false;
}
void SetDesktopCore(bool desktopCore) {
  gDesktopCore = desktopCore;
}
bool desktopCore() {
  return gDesktopCore;
}
const char* ShaderVersionLine() {
  return gDesktopCore ? "#version 330 core\n" : "#version 300 es\n";
}

void ReportDevice() {
  GraphicsDeviceDescription gpu;
  // GetString can return null, hence the fallbacks.
  const char* vendor = reinterpret_cast<const char*>(GetString(GL_VENDOR));
  const char* name = reinterpret_cast<const char*>(GetString(GL_RENDERER));
  gpu.vendor = vendor ? vendor : "unknown";
  gpu.name = name ? name : "unknown";
  Platform::deviceInfo().ReportGraphicsDevice(gpu);
}

}  // namespace swarm::gl
