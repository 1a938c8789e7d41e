/*
 * Checks how sound files are recognised from their bytes: which MIDI files count as playable, and
 * whether content is an effect, music or neither. Small byte strings for single events are joined
 * into tracks, and midiFile wraps those into whole files. Most refused files are the good one with
 * a single thing changed, so a failure points at one rule. Nothing is played and no audio device
 * is needed.
 */
#include "sys/audio/segment_file.h"

#include <gtest/gtest.h>

#include "support/sound_fixtures.h"

namespace {

using fixtures::midiFile;
using sys::SegmentKind;
using Bytes = std::vector<uint8_t>;

// At delta time 0, a meta event 0x51 with 3 data bytes: 0x07A120 = 500000 microseconds to a
// quarter note, or 120 beats a minute.
const Bytes Tempo = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20};
// Its delta time is 0, so it adds no length: the track ends at the time of the event before it.
const Bytes EndOfTrack = {0x00, 0xFF, 0x2F, 0x00};

// Joins events into the body of one track, without chunk header or length.
Bytes track(std::initializer_list<Bytes> parts) {
  Bytes t;
  for (const Bytes& p : parts) t.insert(t.end(), p.begin(), p.end());
  return t;
}

// A note held for 480 ticks, then the end of the track.
const Bytes Note = track({Tempo, {0x00, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0}, EndOfTrack});

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct MidiCase {
  const char* name;
  Bytes file;
  bool playable;
};

// Takes the file by value, so the shared original stays intact. The offset must lie inside the
// file.
Bytes withByte(Bytes file, size_t at, uint8_t value) {
  file[at] = value;
  return file;
}

class MidiFileCheck : public testing::TestWithParam<MidiCase> {};

TEST_P(MidiFileCheck, AcceptsOnlyWhatTheSynthesiserPlays) {
  EXPECT_EQ(sys::isPlayableMidiFile(GetParam().file), GetParam().playable);
}

// Must stand below Note, as constants in one file are initialised from top to bottom. The cases
// patch its 14-byte header by offset: 7 is the low byte of the header length, 9 of the format, 11
// of the track count, and 12 and 13 hold the division.
const Bytes Good = midiFile({Note});

// Length decides, not notes: SilentButLong waits 0x83 0x60 = 3 * 128 + 96 = 480 ticks and passes,
// while ZeroLengthSong ends at tick 0 and is refused.
INSTANTIATE_TEST_SUITE_P(
    Files, MidiFileCheck,
    testing::Values(
        MidiCase{"OneNote", Good, true},
        MidiCase{"TwoTracksFormat1", midiFile({track({Tempo, EndOfTrack}), Note}, 1), true},
        MidiCase{"RunningStatus",
                 midiFile({track({{0x00, 0x90, 60, 100, 0x00, 64, 100, 0x83, 0x60, 0x80, 60, 0}, EndOfTrack})}), true},
        MidiCase{"SilentButLong", midiFile({track({{0x83, 0x60, 0xFF, 0x2F, 0x00}})}), true},
        MidiCase{"OtherChunkBeforeTrack",
                 [] {
                   Bytes f = midiFile({Note});
                   // The length field says 2 and covers the bytes 1 and 2, so a reader can step
                   // over the unknown chunk to the track behind it.
                   Bytes extra{'X', 'F', 'I', 'H', 0, 0, 0, 2, 1, 2};
                   f.insert(f.begin() + 14, extra.begin(), extra.end());
                   return f;
                 }(),
                 true},
        MidiCase{"ZeroLengthSong", midiFile({track({Tempo, EndOfTrack})}), false},
        MidiCase{"NoTracks", midiFile({}), false}, MidiCase{"FewerTracksThanAnnounced", withByte(Good, 11, 2), false},
        MidiCase{"TruncatedTrack", Bytes(Good.begin(), Good.end() - 3), false},
        MidiCase{"HeaderLengthNotSix", withByte(Good, 7, 7), false},
        MidiCase{"FormatThree", withByte(Good, 9, 3), false},
        MidiCase{"DivisionZero", withByte(withByte(Good, 12, 0), 13, 0), false},
        MidiCase{"SmpteDivision", withByte(Good, 12, 0xE7), false},
        MidiCase{"DataByteWithoutStatus", midiFile({track({{0x00, 60, 100}, EndOfTrack})}), false},
        MidiCase{"FiveByteDeltaTime", midiFile({track({{0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 60, 100}, EndOfTrack})}),
                 false},
        MidiCase{"TempoOfTwoBytes", midiFile({track({{0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1}, Note})}), false},
        MidiCase{"EndOfTrackWithData", midiFile({track({{0x83, 0x60, 0xFF, 0x2F, 0x01, 0x00}})}), false},
        MidiCase{"SystemCommonStatus", midiFile({track({{0x00, 0xF1, 0x00}, Note})}), false},
        MidiCase{"NonAsciiChunkId", withByte(Good, 14, 0xCD), false},
        MidiCase{"NotMidiAtAll", Bytes{'h', 'e', 'l', 'l', 'o'}, false}),
    [](const testing::TestParamInfo<MidiCase>& info) { return std::string(info.param.name); });

TEST(SegmentKind, TellsWavFromMidiByContent) {
  EXPECT_EQ(sys::segmentKindOf(fixtures::wav(0.01)), SegmentKind::Effect);
  EXPECT_EQ(sys::segmentKindOf(Good), SegmentKind::Music);
  // RIFF is a container for several formats; the form type at offset 8 has to be looked at too.
  EXPECT_EQ(sys::segmentKindOf(Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}), SegmentKind::None);
  EXPECT_EQ(sys::segmentKindOf(Bytes{}), SegmentKind::None);
}

}  // namespace
