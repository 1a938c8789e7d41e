/*
 * Turns chord symbols into timed spans and the spans into notes on a part. Text passes through
 * parseChord into progression, which gives each chord a start and a length in ticks; pad,
 * arpeggio, bassLine and rhythmChords then walk those spans and call Part::note. The spans are
 * only read, so one progression can feed several parts. Unreadable chords and bass steps are added
 * to the song's problems instead of stopping the piece.
 */
#include "harmony.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <sstream>

namespace music {

namespace {

// Reads a capital letter and its accidentals, and reports through used how many characters it
// took, so the caller can split off the rest: "F#dim" gives 6 with used 2, leaving "dim". Returns
// -1 with used 0 when there is no note letter.
int pitchClass(std::string_view name, size_t& used) {
  static const int steps[] = {9, 11, 0, 2, 4, 5, 7};
  used = 0;
  if (name.empty()) return -1;
  char letter = name[0];
  if (letter < 'A' || letter > 'G') return -1;
  int pc = steps[letter - 'A'];
  used = 1;
  while (used < name.size() && (name[used] == '#' || name[used] == 'b')) pc += name[used++] == '#' ? 1 : -1;
  // C++ keeps the sign in %, so 12 is added before the second one: Cb is -1 and becomes 11.
  return ((pc % 12) + 12) % 12;
}

// The words are views into the text, not copies, so the text must outlive them.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    size_t j = i;
    while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
    if (j > i) out.push_back(text.substr(i, j - i));
    i = j;
  }
  return out;
}

// Every chord tone (pitch classes of the chord) as keys from low to high.
std::vector<int> chordKeys(const Chord& c, int low, int high) {
  std::vector<int> keys;
  for (int k = low; k <= high; ++k)
    for (int iv : c.intervals)
      if (((k - c.root - iv) % 12 + 12) % 12 == 0) {
        keys.push_back(k);
        // One matching interval is enough; going on could list the same key twice.
        break;
      }
  return keys;
}

}  // namespace

// Takes the root off the front and a slash bass off the end, then looks up what remains as the
// quality. "Gm/Bb" gives root 7, bass 10 and "m", so intervals 0 3 7.
std::optional<Chord> parseChord(std::string_view symbol) {
  size_t used = 0;
  int root = pitchClass(symbol, used);
  if (root < 0) return std::nullopt;
  std::string_view rest = symbol.substr(used);
  Chord c;
  c.root = root;
  size_t slash = rest.find('/');
  if (slash != std::string_view::npos) {
    size_t bassUsed = 0;
    c.bass = pitchClass(rest.substr(slash + 1), bassUsed);
    // The bass must use up everything after the slash, so "C/Ebm" is refused.
    if (c.bass < 0 || bassUsed != rest.size() - slash - 1) return std::nullopt;
    rest = rest.substr(0, slash);
  }
  static const std::pair<std::string_view, std::vector<int>> qualities[] = {
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
      {"m7", {0, 3, 7, 10}},    {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}},
      {"sus4", {0, 5, 7}},      {"sus2", {0, 2, 7}},     {"6", {0, 4, 7, 9}},
      {"m6", {0, 3, 7, 9}},     {"5", {0, 7}},           {"add9", {0, 4, 7, 14}},
      {"madd9", {0, 3, 7, 14}}, {"aug", {0, 4, 8}},      {"7sus4", {0, 5, 7, 10}},
      {"m7b5", {0, 3, 6, 10}}};
  // The whole remainder has to match, so the order of the table does not matter and "m7" is not
  // taken for "m". An empty remainder is a major triad.
  for (const auto& [name, intervals] : qualities)
    if (rest == name) {
      c.intervals = intervals;
      return c;
    }
  return std::nullopt;
}

std::vector<ChordSpan> progression(Song& song, int bar, std::string_view text) {
  std::vector<ChordSpan> spans;
  std::vector<std::string_view> current;
  auto flush = [&] {
    // An empty bar neither adds a span nor moves the bar number, so a leading or doubled | is
    // harmless to the timing; a bar to be left free can't be written this way.
    if (current.empty()) return;
    // Equal shares in whole ticks: two chords in a 1920-tick bar get 960 each, three get 640.
    uint32_t each = song.barTicks() / static_cast<uint32_t>(current.size());
    for (size_t i = 0; i < current.size(); ++i) {
      std::optional<Chord> c = parseChord(current[i]);
      // The start comes from the position in the bar, so a bad symbol leaves a gap and its
      // neighbours keep their places.
      if (!c)
        song.problem("bar " + std::to_string(bar) + ": bad chord '" + std::string(current[i]) + "'");
      else
        spans.push_back({song.barTick(bar) + static_cast<uint32_t>(i) * each, each, *c});
    }
    current.clear();
    ++bar;
  };
  for (std::string_view w : words(text)) {
    if (w == "|")
      flush();
    else
      current.push_back(w);
  }
  // The last bar usually has no closing |, so it is still waiting here.
  flush();
  return spans;
}

// Four voices from 48 to 67 on C choose 52 55 60 64, the window nearest the centre 57 (cost 17
// against 19 and 22). F then chooses 53 57 60 65 at cost 4, rather than 48 53 57 60 at 13.
void pad(Part& part, const std::vector<ChordSpan>& chords, int low, int high, int voices, int velocity,
         uint32_t every) {
  std::vector<int> previous;
  for (const ChordSpan& span : chords) {
    std::vector<int> keys = chordKeys(span.chord, low, high);
    if (keys.empty()) continue;
    // Pick the window of `voices` adjacent chord tones closest to the previous
    // voicing (or centred in the range at first).
    std::vector<int> best;
    long bestCost = LONG_MAX;
    for (size_t s = 0; s + voices <= keys.size(); ++s) {
      std::vector<int> candidate(keys.begin() + static_cast<long>(s), keys.begin() + static_cast<long>(s) + voices);
      long cost = 0;
      if (previous.empty()) {
        int centre = (low + high) / 2;
        for (int k : candidate) cost += std::abs(k - centre);
      } else {
        for (size_t v = 0; v < candidate.size() && v < previous.size(); ++v)
          cost += std::abs(candidate[v] - previous[v]);
      }
      // Strictly less, so of two equally near windows the lower one wins.
      if (cost < bestCost) bestCost = cost, best = candidate;
    }
    // No window fits when the range holds fewer chord tones than voices; then all of them sound.
    if (best.empty()) best.assign(keys.begin(), keys.end());
    uint32_t step = every ? every : span.length;
    for (uint32_t t = 0; t < span.length; t += step)
      for (int k : best) part.note(span.start + t, std::min(step, span.length - t), k, velocity);
    previous = best;
  }
}

void arpeggio(Part& part, const std::vector<ChordSpan>& chords, std::string_view pattern, uint32_t step, int low,
              int velocity) {
  std::vector<std::string_view> steps = words(pattern);
  if (steps.empty()) return;
  for (const ChordSpan& span : chords) {
    // Three octaves from low, both ends included: a triad whose root is low itself has ten keys,
    // indices 0 to 9. Higher indices are silent.
    std::vector<int> keys = chordKeys(span.chord, low, low + 36);
    size_t n = 0;
    // n restarts with t, so each chord begins the pattern afresh. The step must be above 0 for the
    // loop to advance.
    for (uint32_t t = 0; t < span.length; t += step, ++n) {
      std::string_view s = steps[n % steps.size()];
      // A hold makes no note here because the note before it has already been lengthened; after a
      // rest it is simply silent.
      if (s == "." || s == "-") continue;
      int index = std::atoi(std::string(s).c_str());
      if (index < 0 || static_cast<size_t>(index) >= keys.size()) continue;
      // A held step ("-") lengthens the note before it.
      uint32_t length = step;
      // Looks ahead over the holds, wrapping round the pattern but stopping at the end of the
      // chord: "0 - 2 ." in eighths makes the first note 480 ticks long.
      for (size_t k = n + 1; t + length < span.length && steps[k % steps.size()] == "-"; ++k) length += step;
      int accent = t == 0 ? 8 : 0;
      part.note(span.start + t, length, keys[static_cast<size_t>(index)], velocity + accent);
    }
  }
}

// The whole rhythm is parsed before anything is played, so a bad token is reported and leaves no
// half-written bass line.
void bassLine(Part& part, const std::vector<ChordSpan>& chords, std::string_view rhythm, int low, int velocity) {
  struct Step {
    int degree;  // semitones above the bass note; INT_MIN for a rest
    uint32_t length;
    bool accent;
  };
  std::vector<Step> steps;
  for (std::string_view w : words(rhythm)) {
    bool accent = !w.empty() && w[0] == '>';
    if (accent) w.remove_prefix(1);
    size_t colon = w.find(':');
    uint32_t length = colon == std::string_view::npos ? 0 : parseLength(w.substr(colon + 1));
    std::string_view d = w.substr(0, colon);
    // 3, 5 and 7 get provisional distances that are fitted to each chord below; -1000 marks an
    // unknown token.
    int degree = d == "R"    ? 0
                 : d == "3"  ? 3
                 : d == "5"  ? 7
                 : d == "7"  ? 10
                 : d == "8"  ? 12
                 : d == "-8" ? -12
                 : d == "r"  ? INT_MIN
                             : -1000;
    if (length == 0 || degree == -1000) {
      part.song().problem(part.name() + ": bad bass step '" + std::string(w) + "'");
      return;
    }
    steps.push_back({degree, length, accent});
  }
  if (steps.empty()) return;
  for (const ChordSpan& span : chords) {
    // The lowest key at or above low with the right pitch class: Bb (10) from 36 gives 46.
    int bass = low + ((span.chord.bassClass() - low) % 12 + 12) % 12;
    bool minor = std::find(span.chord.intervals.begin(), span.chord.intervals.end(), 3) != span.chord.intervals.end();
    bool fifth = std::find(span.chord.intervals.begin(), span.chord.intervals.end(), 7) != span.chord.intervals.end();
    uint32_t t = 0;
    for (size_t n = 0; t < span.length; ++n) {
      const Step& s = steps[n % steps.size()];
      uint32_t length = std::min(s.length, span.length - t);
      if (s.degree != INT_MIN) {
        int degree = s.degree;
        if (degree == 3) degree = minor ? 3 : 4;
        // Chords without a perfect fifth, such as dim and m7b5, take the tritone instead.
        if (degree == 7 && !fifth) degree = 6;
        // Only a major seventh has 11 as its fourth interval; otherwise the flat seventh stays.
        if (degree == 10 && span.chord.intervals.size() > 3 && span.chord.intervals[3] == 11) degree = 11;
        part.note(span.start + t, std::max<uint32_t>(1, static_cast<uint32_t>(length * 0.9)), bass + degree,
                  velocity + (s.accent ? 14 : 0) + (t == 0 ? 6 : 0));
      }
      // Advances by the written length even when the note was cut to fit; parsing refused zero
      // lengths, so the loop ends.
      t += s.length;
    }
  }
}

// Unlike in arpeggio, "-" here is a very soft stroke, not a hold. With velocity 78 the marks X x o
// - give 96, 78, 54 and 38.
void rhythmChords(Part& part, const std::vector<ChordSpan>& chords, std::string_view steps,
                  const std::vector<int>& intervals, int low, int velocity) {
  if (steps.empty()) return;
  const uint32_t step = part.song().barTicks() / static_cast<uint32_t>(steps.size());
  for (const ChordSpan& span : chords) {
    int root = low + ((span.chord.root - low) % 12 + 12) % 12;
    std::vector<int> keys;
    if (intervals.empty())
      for (int iv : span.chord.intervals) keys.push_back(root + iv);
    else
      for (int iv : intervals) keys.push_back(root + iv);
    // The grid belongs to the bar, not to the chord: a chord starting at tick 960 of a 1920-tick
    // bar enters a 16-step pattern at step 8.
    uint32_t offset = span.start % part.song().barTicks();
    for (uint32_t t = 0; t < span.length; t += step) {
      char c = steps[((offset + t) / step) % steps.size()];
      int v = c == 'X' ? velocity + 18 : c == 'x' ? velocity : c == 'o' ? velocity - 24 : c == '-' ? velocity - 40 : 0;
      if (v <= 0) continue;
      // Three quarters of a step, 90 of 120 ticks, leaves a gap between strokes on neighbouring
      // steps.
      for (int k : keys) part.note(span.start + t, step * 3 / 4, k, v);
    }
  }
}

}  // namespace music
