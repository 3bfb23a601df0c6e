#include "platform/sound_device.h"

#include <SDL.h>

#include <bit>
#include <mutex>
#include <utility>

namespace vorna {

namespace {

// SDL's tables of devices are not safe to share, and a lost device is opened again by the thread that fills it.
std::mutex g_sdlLock;

std::vector<std::string> NamesOfDevices() {
    std::vector<std::string> names;
    for (int i = 0, count = SDL_GetNumAudioDevices(SDL_FALSE); i < count; ++i) {
        if (const char* name = SDL_GetAudioDeviceName(i, SDL_FALSE))
            names.emplace_back(name);
    }
    return names;
}

void PlayFromRing(void* ring, Uint8* stream, int bytes) {
    static_cast<CSoundRing*>(ring)->Play({reinterpret_cast<StereoFrame*>(stream), bytes / sizeof(StereoFrame)});
}

} // namespace

CSoundDevice::CSoundDevice() {
    const std::scoped_lock lock(g_sdlLock);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Vorna");
    m_bHasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

CSoundDevice::~CSoundDevice() {
    const std::scoped_lock lock(g_sdlLock);
    Close();
    if (m_bHasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::string> CSoundDevice::ListNames() {
    const CSoundDevice keepsDriverLoaded;
    const std::scoped_lock lock(g_sdlLock);
    return NamesOfDevices();
}

bool CSoundDevice::Open(Setup setup) {
    m_setup = std::move(setup);
    return m_bHasDriver && Restore();
}

bool CSoundDevice::Restore() {
    const std::scoped_lock lock(g_sdlLock);
    Close();
    m_ring.Reset(m_setup.blockFrames * m_setup.blocks);

    const SDL_AudioSpec wanted{.freq = m_setup.rate,
                               .format = AUDIO_S16SYS,
                               .channels = 2,
                               .samples = std::bit_floor(static_cast<Uint16>(m_setup.blockFrames)),
                               .callback = PlayFromRing,
                               .userdata = &m_ring};
    const bool isPresent = std::ranges::count(NamesOfDevices(), m_setup.name) > 0;
    // No change is allowed, so SDL converts to whatever the device needs.
    m_nDevice = SDL_OpenAudioDevice(isPresent ? m_setup.name.c_str() : nullptr, SDL_FALSE, &wanted, nullptr, 0);
    return m_nDevice != 0;
}

void CSoundDevice::Close() {
    if (m_nDevice != 0)
        SDL_CloseAudioDevice(std::exchange(m_nDevice, 0));
    m_bPlaying = false;
}

bool CSoundDevice::IsLost() const {
    return m_nDevice == 0 || SDL_GetAudioDeviceStatus(m_nDevice) == SDL_AUDIO_STOPPED;
}

void CSoundDevice::Play() {
    if (!std::exchange(m_bPlaying, true))
        SDL_PauseAudioDevice(m_nDevice, SDL_FALSE);
}

} // namespace vorna
