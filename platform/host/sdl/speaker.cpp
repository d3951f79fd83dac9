/*
 * Plays square waves by queueing 16-bit samples with SDL, so the program carries on while a tone
 * sounds. The first tone opens the device, and the outcome, even a failure, is kept for all later
 * ones.
 */
#include "platform/host/sdl/speaker.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::host {
namespace {

constexpr int sample_rate = 44100;
constexpr Sint16 loudness = 3000;
constexpr Seconds longest_tone{60};

/// Sound libraries write pages to standard error about a missing device, which is no fault here.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    ~MutedStandardError() {
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    // Initialised before the constructor body runs, so it duplicates the original standard error
    // and not /dev/null.
    int saved_ = ::dup(STDERR_FILENO);
};

SDL_AudioDeviceID open_device() {
    const MutedStandardError muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    const SDL_AudioSpec wanted{
        .freq = sample_rate, .format = AUDIO_S16SYS, .channels = 1, .samples = 2048};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device != 0) SDL_PauseAudioDevice(device, 0);
    return device;
}

}  // namespace

void Speaker::play(double hertz, Seconds length) {
    if (!device_) device_ = open_device();
    if (*device_ == 0) return;
    std::vector<Sint16> samples(std::lround(std::min(length, longest_tone).count() * sample_rate));
    // The position within the current period decides the sign: at 441 Hz a period is 100 samples,
    // 50 high and then 50 low.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] =
            std::fmod(static_cast<double>(i) * hertz / sample_rate, 1) < 0.5 ? loudness : -loudness;
    // Drops what is left of the previous tone, which would otherwise play out first.
    SDL_ClearQueuedAudio(*device_);
    SDL_QueueAudio(*device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(Sint16)));
}

}  // namespace platform::host
