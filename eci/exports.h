// The C-linkage entry points of libeci.so, the speech library, which the
// program binds by name at run time (each one optional). The handle every
// call takes first is what eciNew gave; a null or deleted handle is refused
// (false or -1). Texts are zero-terminated cp1252. No entry point lets an
// exception out. README.md gives the parameters and what they do.
#pragma once

#include <cstdint>

#define ECI_EXPORT __attribute__((visibility("default")))

extern "C" {

// A new instance with the default dialect (American English) and the
// preset voices; null when the speech engine cannot start.
ECI_EXPORT void* eciNew();
// Stops and releases the instance; answers null on success, the handle
// itself when it was not an instance of this library.
ECI_EXPORT void* eciDelete(void* handle);
// Sets an instance parameter; answers its previous value, or -1 for an
// unknown parameter or a value out of its range (nothing changes).
ECI_EXPORT int32_t eciSetParam(void* handle, int32_t parameter, int32_t value);
// Voice 0 is the active voice, voices 1 to 8 the presets; parameters 0 to 7
// as README.md lists them. Set answers the previous value, or -1.
ECI_EXPORT int32_t eciSetVoiceParam(void* handle, int32_t voice, int32_t parameter, int32_t value);
ECI_EXPORT int32_t eciGetVoiceParam(void* handle, int32_t voice, int32_t parameter);
// Adds text to what the next eciSynthesize speaks.
ECI_EXPORT bool eciAddText(void* handle, const char* text);
// Speaks the added text with the active voice: into the output file when
// one is set (written before the call returns), else to the sound device in
// the background. False when nothing could be produced, or no sound device
// could be opened to play it.
ECI_EXPORT bool eciSynthesize(void* handle);
// Waits until the instance has finished speaking.
ECI_EXPORT bool eciSynchronize(void* handle);
// True while audio is still being played.
ECI_EXPORT bool eciSpeaking(void* handle);
// Ends the speech under way and drops the text not yet spoken.
ECI_EXPORT bool eciStop(void* handle);
// Sends the following speech into a file (a RIFF wave file of 16-bit mono
// samples, whatever its extension); null or empty goes back to the device.
ECI_EXPORT bool eciSetOutputFilename(void* handle, const char* fileName);

}  // extern "C"
