// Synthesises every sound of the game. After changing one, run `make-sounds resources/Music` and commit the
// result.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <numbers>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::uint32_t kSampleRate = 44100;
// Radians in one cycle, which turns hertz into the angle for std::sin.
constexpr double kTurn = 2 * std::numbers::pi;
// The rise of each voice, about 88 samples. Starting at full level would click.
constexpr double kAttackSeconds = 0.002;
/// The share of a sound, at its end, over which it fades to silence.
constexpr double kFadeShare = 0.25;

using Samples = std::vector<double>;

// Pitches in hertz. The tunes all keep to C major so that they agree when they overlap.
constexpr double kC4 = 261.63, kE4 = 329.63, kF4 = 349.23, kG4 = 392.00, kA4 = 440.00;
// Doubling a frequency raises it by an octave, so C5 is 523.26 Hz and C7 2093.04 Hz.
constexpr double kC5 = 2 * kC4, kE5 = 2 * kE4, kG5 = 2 * kG4;
constexpr double kC6 = 2 * kC5, kE6 = 2 * kE5, kG6 = 2 * kG5;
constexpr double kC7 = 2 * kC6, kE7 = 2 * kE6, kG7 = 2 * kG6;

/// One sine of an instrument, relative to the note: its pitch, its level and how much faster it dies away.
struct Partial {
    double ratio;
    double gain;
    // Divides the strike's decay, so 3 makes this sine die three times as fast as the note.
    double damping;
};

using Timbre = std::span<const Partial>;

// The higher sines are quieter and die sooner, so a note starts bright and ends nearly pure.
constexpr std::array<Partial, 3> kMarimba{{{1, 1, 1}, {4, 0.3, 3}, {9.2, 0.06, 6}}};
constexpr std::array<Partial, 3> kChime{{{1, 1, 1}, {2, 0.22, 1.8}, {3.01, 0.07, 3}}};
constexpr std::array<Partial, 3> kGlass{{{1, 1, 1}, {1.51, 0.6, 1.4}, {2.32, 0.3, 2}}};
constexpr std::array<Partial, 5> kHorn{
    {{1, 1, 1}, {2, 0.6, 1.1}, {3, 0.4, 1.3}, {4, 0.2, 1.7}, {5, 0.1, 2.2}}};
constexpr std::array<Partial, 3> kWood{{{1, 1, 1}, {1.73, 0.7, 1.3}, {3.1, 0.3, 2}}};

/// When a voice starts, the seconds it takes to fall to about a third, and how loud it is.
struct Strike {
    double at = 0;
    // Has to be above zero, since mix() divides by it.
    double decay = 0;
    double gain = 1;
};

/// A pitch that slides from one frequency to another, with an optional rubbery wobble.
struct Slide {
    double from = 0;
    double to = 0;
    // How quickly the slide runs, not its length: after this time about 63% of the way is covered.
    // It has to be above zero.
    double seconds = 0;
    // A share of the pitch: 0.13 swings it by 13% either way.
    double wobble = 0;
};

std::size_t sampleCount(double seconds)
{
    // Rounds down to whole samples; 1.25 seconds give 55125.
    return static_cast<std::size_t>(seconds * kSampleRate);
}

/// A stretch of silence that voices are mixed into.
class Track {
public:
    // The length is fixed here: whatever a voice would still sound after it is cut off.
    explicit Track(double seconds) : samples_(sampleCount(seconds)) {}

    Track& note(Timbre timbre, double pitch, const Strike& strike)
    {
        for (const Partial& partial : timbre) {
            // For kMarimba's second sine, a C5 with a decay of 0.1 and a gain of 1 becomes 2093 Hz
            // with a decay of 0.033 and a gain of 0.3.
            mix({strike.at, strike.decay / partial.damping, strike.gain * partial.gain},
                [&](double time) { return std::sin(kTurn * pitch * partial.ratio * time); });
        }
        return *this;
    }

    /// Notes one after another, `gap` seconds apart; with no gap, a chord.
    Track& notes(Timbre timbre, std::initializer_list<double> pitches, double gap, Strike strike)
    {
        for (const double pitch : pitches) {
            note(timbre, pitch, strike);
            // Strike is a copy, so the caller's stays as it was. From 0 with a gap of 0.07, three
            // notes start at 0, 0.07 and 0.14.
            strike.at += gap;
        }
        return *this;
    }

    Track& glide(const Slide& slide, const Strike& strike)
    {
        constexpr double kWobbleHertz = 24;
        constexpr double kOvertoneGain = 0.18;
        double phase = 0;
        return mix(strike, [&](double time) {
            // The exponential falls from 1 towards 0, so the pitch leaves `from` and closes in on
            // `to`. From 620 to 330 Hz it is at about 437 Hz after one time constant.
            const double pitch = std::lerp(slide.to, slide.from, std::exp(-time / slide.seconds));
            // The phase is summed up sample by sample, because sin(pitch * time) would jump when
            // the pitch changes. This relies on mix() calling the wave once a sample, in order.
            phase += kTurn * pitch * (1 + slide.wobble * std::sin(kTurn * kWobbleHertz * time)) / kSampleRate;
            return std::sin(phase) + kOvertoneGain * std::sin(2 * phase);
        });
    }

    /// A burst of noise, band-passed around `centre` hertz, which has to stay below about 6000.
    Track& noise(double centre, const Strike& strike)
    {
        // The filter's step for each sample, about 0.17 for a centre of 1200 Hz.
        const double tuning = 2 * std::sin(std::numbers::pi * centre / kSampleRate);
        double low = 0;
        double band = 0;
        return mix(strike, [&](double) {
            // low and band are the filter's memory from one sample to the next. low is updated
            // first, as the new band is worked out from it.
            low += tuning * band;
            band += tuning * (white() - low - band);
            return band;
        });
    }

    /// A hinge sticks and slips: a train of tiny wooden knocks that quickens and rises.
    Track& creak(double seconds, double gain)
    {
        constexpr double kFirstGap = 0.026, kLastGap = 0.007;
        constexpr double kFirstPitch = 480, kLastPitch = 820;
        constexpr double kKnockDecay = 0.004;
        constexpr double kUnevenness = 0.12;
        double at = 0;
        while (at < seconds) {
            const double progress = at / seconds;
            // Zero at the start, full in the middle and falling back towards zero, so the creak
            // swells and fades.
            const double swell = std::sin(std::numbers::pi * progress);
            note(kWood, std::lerp(kFirstPitch, kLastPitch, progress), {at, kKnockDecay, gain * swell});
            // Halfway through, the gap is 16.5 ms, give or take 12%. It stays above zero even at
            // its shortest, so the loop ends.
            at += std::lerp(kFirstGap, kLastGap, progress) * (1 + kUnevenness * white());
        }
        return *this;
    }

    /// The mix, faded out so that it ends without a click, and scaled to peak at `peakDecibels` below full
    /// scale.
    [[nodiscard]] Samples mastered(double peakDecibels) const
    {
        // Works on a copy, so the track itself keeps the raw mix.
        Samples result = samples_;
        const double fadeLength = kFadeShare * static_cast<double>(result.size());
        double peak = 0;
        for (std::size_t i = 0; i < result.size(); ++i) {
            // Counts down to 0 at the last sample. Before the final quarter the value is above 1,
            // which ease() caps, so the sound is left alone there.
            result[i] *= ease(static_cast<double>(result.size() - 1 - i) / fadeLength);
            // The peak is taken after the fade, since the faded sound is what gets scaled.
            peak = std::max(peak, std::abs(result[i]));
        }
        // Turns decibels into a factor: -6 gives about 0.5, -22 about 0.08. The track must hold
        // some sound, as its peak is the divisor.
        const double gain = std::pow(10, peakDecibels / 20) / peak;
        for (double& sample : result) {
            sample *= gain;
        }
        return result;
    }

private:
    static double ease(double progress)
    {
        // Half a cosine wave: 0 gives 0, 0.5 gives 0.5, and 1 or more gives 1, with no corner at
        // either end.
        return (1 - std::cos(std::numbers::pi * std::min(progress, 1.0))) / 2;
    }

    template <typename Wave>
    Track& mix(const Strike& strike, const Wave& wave)
    {
        const std::size_t start = sampleCount(strike.at);
        // Voices are added without a limit, so the sum may pass 1; mastered() brings it back into
        // range. A strike beyond the track's end adds nothing.
        for (std::size_t i = start; i < samples_.size(); ++i) {
            const double time = static_cast<double>(i - start) / kSampleRate;
            samples_[i] +=
                strike.gain * ease(time / kAttackSeconds) * std::exp(-time / strike.decay) * wave(time);
        }
        return *this;
    }

    /// Noise between -1 and 1. The standard distributions differ between libraries; this is the same
    /// everywhere.
    double white()
    {
        // The unsigned product wraps at 32 bits, which is part of the sequence. creak() and
        // noise() draw from the same state, so changing their order on a track changes the sound.
        noiseState_ = noiseState_ * 1664525U + 1013904223U;
        // Dividing by 2 to the power of 31 gives 0 to just under 2, which is then moved down by 1.
        return noiseState_ / 2147483648.0 - 1;
    }

    Samples samples_;
    // Each track starts from the same state, so a sound comes out the same however many were made
    // before it.
    std::uint32_t noiseState_ = 1;
};

Track putdown()
{
    return Track(0.09).glide({.from = 620, .to = 330, .seconds = 0.015}, {.decay = 0.018});
}

Track putup()
{
    return Track(0.11).glide({.from = 400, .to = 900, .seconds = 0.025}, {.decay = 0.022});
}

Track normalReward()
{
    // The closing chord at 0.21 falls where a fourth note would, three gaps of 0.07 after the
    // first.
    return Track(0.7)
        .notes(kChime, {kG5, kC6, kE6}, 0.07, {.decay = 0.09, .gain = 0.8})
        .notes(kChime, {kC6, kG6}, 0, {.at = 0.21, .decay = 0.16, .gain = 0.7});
}

Track boxReward()
{
    return Track(1.1)
        .notes(kMarimba, {kC5, kG5, kE5, kC6}, 0.08, {.decay = 0.1})
        .notes(kChime, {kG5, kC6, kE6}, 0.012, {.at = 0.34, .decay = 0.25, .gain = 0.55})
        .notes(kChime, {kG6, kC7, kE7}, 0.08, {.at = 0.46, .decay = 0.12, .gain = 0.25});
}

Track openBox()
{
    // The creak ends at about 0.38, just ahead of the falling thump at 0.39. The eight chimes then
    // run from 0.44 to 0.825, with soft noise under their start.
    return Track(1.25)
        .note(kWood, 300, {.decay = 0.015, .gain = 0.5})
        .creak(0.38, 0.5)
        .glide({.from = 260, .to = 130, .seconds = 0.02}, {.at = 0.39, .decay = 0.05, .gain = 0.7})
        .notes(kChime, {kC6, kE6, kG6, kC7, kG6, kE7, kC7, kG7}, 0.055,
               {.at = 0.44, .decay = 0.13, .gain = 0.4})
        .noise(5500, {.at = 0.44, .decay = 0.2, .gain = 0.06});
}

Track startBouns()
{
    // Three equal notes at 0, 0.1 and 0.2 lead to a higher one at 0.3, and the full chord lands at
    // 0.46.
    return Track(1.1)
        .notes(kHorn, {kG4, kG4, kG4}, 0.1, {.decay = 0.045})
        .note(kHorn, kC5, {.at = 0.3, .decay = 0.08})
        .notes(kHorn, {kC5, kE5, kG5}, 0.006, {.at = 0.46, .decay = 0.24, .gain = 0.55})
        .note(kChime, kC7, {.at = 0.46, .decay = 0.2, .gain = 0.2});
}

Track diamond()
{
    return Track(0.16).notes(kChime, {kG6, kC7}, 0.025, {.decay = 0.03});
}

Track layerBreak()
{
    // Gains count only against each other within a track, so 1.6 is allowed: mastered() scales the
    // whole mix.
    return Track(0.13)
        .note(kMarimba, kC5, {.decay = 0.028})
        .glide({.from = 420, .to = 190, .seconds = 0.01}, {.decay = 0.012, .gain = 0.5})
        .noise(2600, {.decay = 0.009, .gain = 1.6});
}

Track layerBounce()
{
    return Track(0.3).glide({.from = 170, .to = 430, .seconds = 0.06, .wobble = 0.13}, {.decay = 0.075});
}

Track playerHit()
{
    return Track(0.11)
        .glide({.from = 430, .to = 240, .seconds = 0.012}, {.decay = 0.022})
        .noise(1200, {.decay = 0.005, .gain = 0.5});
}

Track gameOver()
{
    // A falling thump and a burst of noise come first, with glassy pings scattered over them. The
    // marimba then steps down from 0.3 and settles on a low pair at 0.8.
    return Track(1.4)
        .glide({.from = 220, .to = 70, .seconds = 0.04}, {.decay = 0.07})
        .noise(3400, {.decay = 0.06, .gain = 1.3})
        .notes(kGlass, {3100, 2300, 3700, 1900, 2800, 3400, 2100}, 0.027, {.decay = 0.025, .gain = 0.18})
        .notes(kMarimba, {kC5, kA4, kF4}, 0.16, {.at = 0.3, .decay = 0.12, .gain = 0.7})
        .notes(kMarimba, {kE4, kA4 / 2}, 0, {.at = 0.8, .decay = 0.2, .gain = 0.5});
}

Track gameWin()
{
    return Track(0.95)
        .notes(kMarimba, {kC5, kE5, kG5, kC6}, 0.06, {.decay = 0.09})
        .notes(kChime, {kC6, kE6, kG6}, 0.01, {.at = 0.26, .decay = 0.2, .gain = 0.5})
        .note(kChime, kC7, {.at = 0.3, .decay = 0.14, .gain = 0.2});
}

/// A file to write. The more often a sound overlaps itself, the lower its peak.
struct Sound {
    std::string_view name;
    Track (*compose)();
    // Has to stay at or below zero, or samples would not fit into 16 bits.
    double peakDecibels;
};

// clang-format off
constexpr std::array kSounds{
    Sound{"putdown",      putdown,      -11},
    Sound{"putup",        putup,        -11},
    Sound{"normalReward", normalReward,  -6},
    Sound{"boxReward",    boxReward,     -5},
    Sound{"openBox",      openBox,       -6},
    Sound{"startBouns",   startBouns,    -5},
    Sound{"diamond",      diamond,      -22},
    Sound{"layerBreak",   layerBreak,   -10},
    Sound{"layerBounce",  layerBounce,   -9},
    Sound{"playerHit",    playerHit,    -12},
    Sound{"gameOver",     gameOver,      -4},
    Sound{"gameWin",      gameWin,       -5},
};
// clang-format on

void putLittleEndian(std::ostream& out, std::size_t value, std::size_t bytes)
{
    for (std::size_t i = 0; i < bytes; ++i) {
        // Shifts out the lowest byte first, whatever the machine's own byte order: 44100, or
        // 0xAC44, is written as 44 AC 00 00.
        out.put(static_cast<char>((value >> (8 * i)) & 0xFFU));
    }
}

/// Writes 16-bit mono PCM behind the plain 44-byte header.
void writeWav(const std::filesystem::path& path, const Samples& samples)
{
    constexpr std::size_t kSampleBytes = 2;
    // The size field leaves out itself and the four letters before it, so 44 - 8 = 36 header bytes
    // are still to be counted.
    constexpr std::size_t kHeaderBytesAfterSize = 36;
    constexpr std::size_t kFormatBytes = 16;
    constexpr std::size_t kPcm = 1;
    constexpr std::size_t kChannels = 1;
    const std::size_t dataBytes = samples.size() * kSampleBytes;

    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    putLittleEndian(out, kHeaderBytesAfterSize + dataBytes, 4);
    out << "WAVEfmt ";
    putLittleEndian(out, kFormatBytes, 4);
    putLittleEndian(out, kPcm, 2);
    putLittleEndian(out, kChannels, 2);
    putLittleEndian(out, kSampleRate, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample. The first two leave out
    // the channel count, which holds only for mono.
    putLittleEndian(out, kSampleRate * kSampleBytes, 4);
    putLittleEndian(out, kSampleBytes, 2);
    putLittleEndian(out, 8 * kSampleBytes, 2);
    out << "data";
    putLittleEndian(out, dataBytes, 4);
    for (const double sample : samples) {
        // The cast keeps the two's complement bits of negative samples: -0.5 rounds to -16384 and
        // is stored as 0xC000.
        putLittleEndian(out, static_cast<std::uint16_t>(std::lround(sample * INT16_MAX)), kSampleBytes);
    }
    // Closing flushes what is still buffered, so a full disk shows up in the test that follows.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace

int main(int argc, char** argv)
{
    // A leading dash is taken for an option, so "--help" shows the usage instead of making a
    // folder.
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "usage: make-sounds OUTPUT_DIR\n";
        return EXIT_FAILURE;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        // Existing files of the same names are overwritten. The first failure ends the run, and
        // the files written before it stay.
        for (const Sound& sound : kSounds) {
            writeWav(folder / (std::string(sound.name) + ".wav"),
                     sound.compose().mastered(sound.peakDecibels));
        }
    } catch (const std::exception& error) {
        std::cerr << "make-sounds: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
