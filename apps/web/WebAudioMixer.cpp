/*
 * Connects the software mixer to a Web Audio script processor node. Unlock opens the output and
 * hands its sample rate to the mixer; from then on the browser's audio callback pulls blocks
 * through Render and copies them out of the WebAssembly heap. The context and node live in
 * Module.swarmAudio, which the other JavaScript helpers look up, doing nothing when it is absent.
 */
#include "apps/web/WebAudioMixer.h"

#include <emscripten.h>

namespace {

// Frames per callback: 2048 at 48 kHz is about 43 ms, enough that a busy frame on a phone does
// not starve the output (the node runs on the main thread).
constexpr int kBufferFrames = 2048;

}  // namespace

extern "C" {
// Called by the page's audio node.
EMSCRIPTEN_KEEPALIVE const float* swarm_web_audio_render(swarm::WebAudioMixer* mixer, int frames) {
  return mixer->Render(frames);
}
}

// clang-format off
// Returns the context's sample rate, or 0 without Web Audio.
EM_JS(int, swarm_audio_open, (void* mixer, int frames), {
  const AC = window.AudioContext || window.webkitAudioContext;
  if (!AC) return 0;
  try {
    const ctx = new AC();
    const node = ctx.createScriptProcessor(frames, 0, 2);
    node.onaudioprocess = (e) => {
      const out = e.outputBuffer;
      const n = out.length;
      const base = _swarm_web_audio_render(mixer, n) >> 2;
      const l = out.getChannelData(0), r = out.getChannelData(1);
      for (let i = 0; i < n; ++i) {
        // The shift by 2 above turned a byte address into a float index. Samples are interleaved,
        // so frame 3 has its left value at base + 6 and its right at base + 7.
        l[i] = HEAPF32[base + 2 * i];
        r[i] = HEAPF32[base + 2 * i + 1];
      }
    };
    node.connect(ctx.destination);
    Module.swarmAudio = { ctx: ctx, node: node };
    ctx.resume();
    return ctx.sampleRate | 0;
  } catch (e) {
    console.warn("swarmblade: no sound: " + e);
    return 0;
  }
});
EM_JS(void, swarm_audio_set_running, (int running), {
  const a = Module.swarmAudio;
  if (!a) return;
  if (running) a.ctx.resume(); else a.ctx.suspend();
});
EM_JS(int, swarm_audio_state, (), {
  const a = Module.swarmAudio;
  if (!a) return 0;
  return {suspended: 1, running: 2, closed: 3}[a.ctx.state] || 0;
});
// The node's callback holds a raw mixer pointer, so it is cleared before the mixer goes away.
EM_JS(void, swarm_audio_close, (), {
  const a = Module.swarmAudio;
  if (!a) return;
  a.node.onaudioprocess = null;
  a.node.disconnect();
  a.ctx.close();
  Module.swarmAudio = null;
});
// clang-format on

namespace swarm {

WebAudioMixer::~WebAudioMixer() {
  if (opened_) swarm_audio_close();
}

void WebAudioMixer::Unlock() {
  if (!opened_) {
    // Set even if opening fails, so later touches do not retry it.
    opened_ = true;
    const int sampleRate = swarm_audio_open(this, kBufferFrames);
    if (sampleRate > 0) rate(sampleRate);
    // Opening resumes the context, so a suspension asked for earlier must be applied again here.
    if (suspended_) swarm_audio_set_running(0);
    return;
  }
  if (!suspended_) swarm_audio_set_running(1);
}

void WebAudioMixer::Suspend(bool suspended) {
  suspended_ = suspended;
  if (opened_) swarm_audio_set_running(suspended ? 0 : 1);
}

const char* WebAudioMixer::state() const {
  if (!opened_) return "none";
  switch (swarm_audio_state()) {
    case 1:
      return "suspended";
    case 2:
      return "running";
    case 3:
      return "closed";
    default:
      return "unavailable";
  }
}

// The pointer holds until the next call, which may reallocate the buffer.
const float* WebAudioMixer::Render(int frames) {
  buffer_.resize(static_cast<std::size_t>(frames) * 2);
  Mix(buffer_.data(), frames);
  return buffer_.data();
}

}  // namespace swarm
