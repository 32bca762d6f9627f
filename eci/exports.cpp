// The C-linkage entry points of libeci.so. A handle is checked against the
// instances this library made before it is used, so a stale or foreign
// handle is refused rather than followed.
#include "eci/exports.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <set>

#include "eci/SpeechInstance.h"

using parlino::eci::SpeechInstance;

namespace {

constexpr std::size_t kLongestText = 64 * 1024;

std::mutex& RegistryLock() {
  static std::mutex lock;
  return lock;
}
// What the program did not delete is stopped and deleted when the library is
// unloaded or the process ends: no playback thread outlives the library.
// (Made after the engine's start, so ended before the engine is.)
struct Registry {
  std::set<SpeechInstance*> instances;
  Registry() = default;
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;
  ~Registry() {
    for (SpeechInstance* instance : instances) delete instance;
  }
};
std::set<SpeechInstance*>& Instances() {
  static Registry registry;
  return registry.instances;
}

SpeechInstance* Find(void* handle) {
  std::lock_guard<std::mutex> hold(RegistryLock());
  auto* instance = static_cast<SpeechInstance*>(handle);
  return Instances().count(instance) != 0 ? instance : nullptr;
}

template <class R, class F>
R Guarded(R failure, F&& f) {
  try {
    return f();
  } catch (...) {
    return failure;
  }
}

}  // namespace

extern "C" {

void* eciNew() {
  return Guarded<void*>(nullptr, []() -> void* {
    if (!SpeechInstance::EngineAvailable()) return nullptr;
    auto instance = std::make_unique<SpeechInstance>();
    std::lock_guard<std::mutex> hold(RegistryLock());
    Instances().insert(instance.get());
    return instance.release();
  });
}

void* eciDelete(void* handle) {
  return Guarded<void*>(handle, [handle]() -> void* {
    std::unique_ptr<SpeechInstance> instance;
    {
      std::lock_guard<std::mutex> hold(RegistryLock());
      auto* found = static_cast<SpeechInstance*>(handle);
      if (Instances().erase(found) == 0) return handle;
      instance.reset(found);
    }
    return nullptr;
  });
}

int32_t eciSetParam(void* handle, int32_t parameter, int32_t value) {
  SpeechInstance* instance = Find(handle);
  return instance != nullptr ? instance->SetParam(parameter, value) : -1;
}

int32_t eciSetVoiceParam(void* handle, int32_t voice, int32_t parameter, int32_t value) {
  SpeechInstance* instance = Find(handle);
  return instance != nullptr ? instance->SetVoiceParam(voice, parameter, value) : -1;
}

int32_t eciGetVoiceParam(void* handle, int32_t voice, int32_t parameter) {
  SpeechInstance* instance = Find(handle);
  return instance != nullptr ? instance->GetVoiceParam(voice, parameter) : -1;
}

bool eciAddText(void* handle, const char* text) {
  SpeechInstance* instance = Find(handle);
  if (instance == nullptr || text == nullptr) return false;
  return Guarded(false, [&] {
    instance->AddText(std::string_view(text, strnlen(text, kLongestText)));
    return true;
  });
}

bool eciSynthesize(void* handle) {
  SpeechInstance* instance = Find(handle);
  return instance != nullptr && Guarded(false, [&] { return instance->Synthesize(); });
}

bool eciSynchronize(void* handle) {
  SpeechInstance* instance = Find(handle);
  return instance != nullptr && Guarded(false, [&] {
    instance->Synchronize();
    return true;
  });
}

bool eciSpeaking(void* handle) {
  SpeechInstance* instance = Find(handle);
  return instance != nullptr && instance->Speaking();
}

bool eciStop(void* handle) {
  SpeechInstance* instance = Find(handle);
  return instance != nullptr && Guarded(false, [&] {
    instance->Stop();
    return true;
  });
}

bool eciSetOutputFilename(void* handle, const char* fileName) {
  SpeechInstance* instance = Find(handle);
  if (instance == nullptr) return false;
  return Guarded(false, [&] { return instance->SetOutputFilename(fileName != nullptr ? fileName : ""); });
}

}  // extern "C"
