#include "platform/sound_device.h"

#include <SDL.h>

#include <bit>
#include <mutex>
#include <utility>

namespace vorna {

namespace {

// The device's own buffer: 2048 frames at 44100 Hz. That outlasts the pauses of a busy machine, which 12 ms do not;
// more would only make the sound lag behind the level meter.
constexpr int kMaxChunkMs = 64;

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
    std::vector<std::string> names = NamesOfDevices();
    if (!names.empty())
        names.emplace_back(kDefaultName);
    return names;
}

bool CSoundDevice::Open(Setup setup) {
    m_setup = std::move(setup);
    return m_bHasDriver && Restore();
}

bool CSoundDevice::Restore() {
    const std::scoped_lock lock(g_sdlLock);
    Close();
    m_ring.Reset(m_setup.ringFrames);
    m_lastChunkTime = Clock::time_point();

    const SDL_AudioSpec wanted{.freq = m_setup.rate,
                               .format = AUDIO_S16SYS,
                               .channels = 2,
                               .samples = static_cast<Uint16>(ChunkFrames()),
                               .callback = TakeChunk,
                               .userdata = this};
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

// A fill renews up to a quarter of the ring. The rest is shared between the chunk and the reserve for a late fill.
int CSoundDevice::ChunkFrames() const {
    return std::bit_floor<u32>(std::min(m_setup.ringFrames * 3 / 8, m_setup.rate * kMaxChunkMs / 1000));
}

void CSoundDevice::TakeChunk(void* device, u8* stream, int bytes) {
    auto& self = *static_cast<CSoundDevice*>(device);
    self.m_lastChunkTime = Clock::now();
    self.m_ring.Play({reinterpret_cast<StereoFrame*>(stream), bytes / sizeof(StereoFrame)});
}

// The device takes a whole chunk at once. The play cursor crosses it by the clock, so that fills stay small and even.
CSoundRing::Region CSoundDevice::FreeRegion() {
    const std::chrono::duration<double> sinceChunk = Clock::now() - m_lastChunkTime.load();
    return m_ring.FreeRegion(
        static_cast<std::size_t>(std::max(ChunkFrames() - sinceChunk.count() * m_setup.rate, 0.0)));
}

} // namespace vorna
