#pragma once
#include <cstddef>
#include <cstdint>

// The playing time of an MP3 file in memory, found by walking its frame headers: no decoder
// and no audio device needed, so the headless host knows when each sound ends. -1 when the
// data holds no MPEG audio frame.
namespace eng {

double mp3Seconds(const uint8_t* data, size_t size);

}  // namespace eng
