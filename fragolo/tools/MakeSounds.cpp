// Makes the trainer's four short sounds as 16-bit mono PCM wave files in the given directory:
// a rising chime (right), a low double tone (wrong), a click (record saved), a jingle (logo).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {
constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

struct Note
{
    double start;     // s
    double frequency; // Hz
    double length;    // s
    double level;     // 0..1
    double decay;     // 1/s, for the bell-like fade
};

// A soft bell: the fundamental with a little octave and fifth, a short attack and an exponential
// fade, ending smoothly so nothing clicks.
std::vector<double> render(const std::vector<Note> &notes, double total)
{
    std::vector<double> samples(static_cast<size_t>(total * kRate), 0.0);
    for (const Note &note : notes) {
        const size_t first = static_cast<size_t>(note.start * kRate);
        const size_t count = static_cast<size_t>(note.length * kRate);
        for (size_t i = 0; i < count && first + i < samples.size(); ++i) {
            const double t = double(i) / kRate;
            const double attack = std::min(1.0, t / 0.006);
            const double release = std::min(1.0, (note.length - t) / 0.02);
            const double envelope = attack * std::max(0.0, release) * std::exp(-note.decay * t);
            const double w = 2.0 * kPi * note.frequency * t;
            const double tone = std::sin(w) + 0.3 * std::sin(2.0 * w) + 0.12 * std::sin(3.0 * w);
            samples[first + i] += note.level * envelope * tone / 1.42;
        }
    }
    return samples;
}

bool writeWave(const std::string &path, const std::vector<double> &samples)
{
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const auto put32 = [file](uint32_t v) {
        const unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        std::fwrite(b, 1, 4, file);
    };
    const auto put16 = [file](uint16_t v) {
        const unsigned char b[2] = {uint8_t(v), uint8_t(v >> 8)};
        std::fwrite(b, 1, 2, file);
    };
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, file);
    put32(36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, file);
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(kRate);
    put32(kRate * 2); // bytes per second
    put16(2);         // block align
    put16(16);        // bits per sample
    std::fwrite("data", 1, 4, file);
    put32(dataBytes);
    for (const double s : samples) {
        const double clipped = std::max(-1.0, std::min(1.0, s));
        put16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(clipped * 32000.0))));
    }
    return std::fclose(file) == 0;
}

std::vector<double> click()
{
    // A few milliseconds of a high, fast-fading tone: a soft tick rather than a beep.
    return render({{0.0, 2200.0, 0.025, 0.5, 220.0}}, 0.03);
}

std::vector<double> chime()
{
    // C6, E6, G6 rising, each ringing on under the next.
    return render(
        {{0.00, 1046.5, 0.35, 0.35, 7.0}, {0.09, 1318.5, 0.35, 0.35, 7.0}, {0.18, 1568.0, 0.42, 0.40, 6.0}},
        0.62);
}

std::vector<double> lowDouble()
{
    // Two short low tones a little apart, the second a semitone lower.
    return render({{0.00, 196.0, 0.16, 0.6, 5.0}, {0.22, 185.0, 0.20, 0.6, 5.0}}, 0.44);
}

std::vector<double> jingle()
{
    // G5 C6 E6 G6 C7, the last one ringing out.
    return render({{0.00, 784.0, 0.22, 0.30, 8.0},
                   {0.10, 1046.5, 0.22, 0.30, 8.0},
                   {0.20, 1318.5, 0.22, 0.30, 8.0},
                   {0.30, 1568.0, 0.22, 0.30, 8.0},
                   {0.40, 2093.0, 0.50, 0.35, 5.0}},
                  0.92);
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output-directory\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    const bool ok = writeWave(dir + "/eingabe.wav", click()) && writeWave(dir + "/richtig.wav", chime())
                    && writeWave(dir + "/falsch.wav", lowDouble()) && writeWave(dir + "/logo.wav", jingle());
    if (!ok) {
        std::fprintf(stderr, "cannot write the sounds into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
