// Checks the game's sounds without speakers: every WAV effect and every MIDI file
// in a folder is rendered offline (the music by FluidSynth with the game's
// soundfont and settings) and measured, one line per file:
//   FILE seconds=S peak=P rms=R
// with peak and rms as fractions of full scale. A file that cannot be read or
// rendered, is silent, or clips fails; the exit code is then 1.
//   soundsheet DIR [--detail] [--channels] [--wav OUTDIR] [--spectrograms OUTDIR]
// --detail adds for effects their loudness, brightness and how long they sound,
// for music the level of the drums alone (the tenth channel) and the length the
// file itself declares; --channels the level of every channel of the music on
// its own. --wav writes the rendered music as WAV files, and --spectrograms a
// picture of every sound.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "artlib/files.h"
#include "artlib/loudness.h"
#include "artlib/smf.h"
#include "artlib/spectrum.h"
#include "artlib/wav.h"
#include "midi_render.h"

namespace {

struct Options {
  std::string dir, wavDir, pictureDir;
  bool detail = false;
  bool channels = false;
};

art::Signal mono(const std::vector<art::Signal>& channels) {
  art::Signal m;
  for (const art::Signal& c : channels) {
    if (m.size() < c.size()) m.resize(c.size(), 0.0f);
    for (size_t i = 0; i < c.size(); ++i) m[i] += c[i] / static_cast<float>(channels.size());
  }
  return m;
}

bool writePicture(const Options& o, const std::string& name, const std::vector<art::Signal>& channels) {
  if (o.pictureDir.empty()) return true;
  art::Signal m = mono(channels);
  int width = std::clamp(static_cast<int>(m.size() / 600), 200, 1600);
  std::string error;
  return art::writePng(o.pictureDir + "/" + name + ".png", art::spectrogram(m, width, 300), error);
}

// Measures one sound; returns whether it passes.
bool report(const std::string& name, double seconds, const art::Audio& audio, const std::string& extra,
            bool clipAtOne) {
  art::Levels levels = art::measureLevels(audio);
  std::printf("%s seconds=%.3f peak=%.4f rms=%.4f%s\n", name.c_str(), seconds, levels.peak, levels.rms, extra.c_str());
  if (levels.peak < 1e-4) {
    std::fprintf(stderr, "soundsheet: %s is silent\n", name.c_str());
    return false;
  }
  if (levels.peak >= (clipAtOne ? 1.0 : 32767.0 / 32768.0)) {
    std::fprintf(stderr, "soundsheet: %s clips\n", name.c_str());
    return false;
  }
  return true;
}

bool checkEffect(const Options& o, const std::string& name) {
  std::string error;
  auto bytes = art::readFile(o.dir + "/" + name);
  std::optional<art::Audio> audio;
  if (bytes) audio = art::decodeWav(*bytes, &error);
  if (!audio) {
    std::printf("%s failed\n", name.c_str());
    std::fprintf(stderr, "soundsheet: %s: %s\n", name.c_str(), bytes ? error.c_str() : "cannot be read");
    return false;
  }
  std::vector<art::Signal> channels = art::deinterleave(*audio);
  std::string extra;
  if (o.detail) {
    char text[160];
    std::snprintf(text, sizeof text, " channels=%d loudness=%.1f centroid=%.0f sounding=%.2f", audio->channels,
                  art::momentaryLoudness(channels), art::spectralCentroid(mono(channels)),
                  art::activeSeconds(mono(channels)));
    extra = text;
  }
  bool ok = report(name, audio->seconds(), *audio, extra, false);
  return writePicture(o, name, channels) && ok;
}

bool checkMusic(const Options& o, const std::string& name) {
  std::string path = o.dir + "/" + name, error;
  auto bytes = art::readFile(path);
  std::optional<art::SmfInfo> info;
  if (bytes) info = art::parseSmf(*bytes, &error);
  MidiRender render;
  if (info) render = renderMidi(path);
  if (!info || !render.ok) {
    std::printf("%s failed\n", name.c_str());
    std::fprintf(stderr, "soundsheet: %s: %s\n", name.c_str(),
                 !bytes  ? "cannot be read"
                 : !info ? error.c_str()
                         : render.error.c_str());
    return false;
  }
  art::Audio audio = art::interleave(render.channels);
  std::string extra;
  if (o.detail) {
    MidiRender drums = renderMidi(path, 9);
    double drumLevel = drums.ok ? art::measureLevels(art::interleave(drums.channels)).rms : 0.0;
    char text[160];
    std::snprintf(text, sizeof text, " drums=%.4f declared=%.3f notes=%zu", drumLevel,
                  art::secondsAt(*info, info->endTick), info->notes.size());
    extra = text;
  }
  if (o.channels) {
    bool used[16] = {};
    for (const art::SmfNote& n : info->notes) used[n.channel] = true;
    for (int ch = 0; ch < 16; ++ch) {
      if (!used[ch]) continue;
      MidiRender solo = renderMidi(path, ch);
      char text[48];
      std::snprintf(text, sizeof text, " ch%d=%.4f", ch + 1,
                    solo.ok ? art::measureLevels(art::interleave(solo.channels)).rms : 0.0);
      extra += text;
    }
  }
  bool ok = report(name, render.seconds, audio, extra, true);
  if (!o.wavDir.empty()) {
    ok = art::writeFile(o.wavDir + "/" + std::filesystem::path(name).stem().string() + ".wav", art::encodeWav16(audio),
                        error) &&
         ok;
  }
  return writePicture(o, name, render.channels) && ok;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  bool usage = false;
  for (int i = 1; i < argc && !usage; ++i) {
    if (std::strcmp(argv[i], "--detail") == 0)
      o.detail = true;
    else if (std::strcmp(argv[i], "--channels") == 0)
      o.channels = true;
    else if (std::strcmp(argv[i], "--wav") == 0 && i + 1 < argc)
      o.wavDir = argv[++i];
    else if (std::strcmp(argv[i], "--spectrograms") == 0 && i + 1 < argc)
      o.pictureDir = argv[++i];
    else if (o.dir.empty() && argv[i][0] != '-')
      o.dir = argv[i];
    else
      usage = true;
  }
  if (usage || o.dir.empty()) {
    std::fprintf(stderr, "usage: soundsheet DIR [--detail] [--channels] [--wav OUTDIR] [--spectrograms OUTDIR]\n");
    return 2;
  }
  std::error_code ec;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(o.dir, ec)) {
    std::string ext = entry.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (entry.is_regular_file() && (ext == ".wav" || ext == ".mid")) names.push_back(entry.path().filename().string());
  }
  if (ec || names.empty()) {
    std::fprintf(stderr, "soundsheet: no WAV or MIDI files in %s\n", o.dir.c_str());
    return 1;
  }
  std::sort(names.begin(), names.end());
  bool ok = true;
  for (const std::string& name : names) {
    bool music = name.size() > 4 && (name.substr(name.size() - 4) == ".mid" || name.substr(name.size() - 4) == ".MID");
    ok = (music ? checkMusic(o, name) : checkEffect(o, name)) && ok;
  }
  return ok ? 0 : 1;
}
