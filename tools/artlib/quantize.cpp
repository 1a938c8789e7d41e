/*
 * Turns an RGB picture into a palette of at most 256 colours and one index per pixel. quantize
 * counts the unkeyed colours; if they fit they become the palette directly, otherwise medianCut
 * condenses them and nearest picks an entry for each pixel, optionally with error diffusion. When
 * the picture has keyed pixels, the key takes index 0 and the searches start after it, so an
 * ordinary pixel cannot land on it.
 */
#include "artlib/quantize.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace art {

namespace {

using Colour = std::array<uint8_t, 3>;

// Red sits in the highest byte, so packed values sort by red, then green, then blue.
uint32_t pack(const uint8_t* p) { return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2]; }
Colour unpack(uint32_t v) {
  return {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
}

struct Entry {
  uint32_t colour;
  uint32_t count;
};

// Median cut: split the most spread box along its widest channel at the
// population median until there are enough boxes.
std::vector<Colour> medianCut(std::vector<Entry> entries, size_t wanted) {
  struct Box {
    size_t begin, end;
  };
  auto channel = [](uint32_t c, int ch) { return static_cast<int>((c >> (16 - 8 * ch)) & 0xFF); };
  auto spread = [&](const Box& box, int& widest) {
    int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
    for (size_t i = box.begin; i < box.end; ++i)
      for (int ch = 0; ch < 3; ++ch) {
        lo[ch] = std::min(lo[ch], channel(entries[i].colour, ch));
        hi[ch] = std::max(hi[ch], channel(entries[i].colour, ch));
      }
    widest = 0;
    for (int ch = 1; ch < 3; ++ch)
      if (hi[ch] - lo[ch] > hi[widest] - lo[widest]) widest = ch;
    uint64_t population = 0;
    for (size_t i = box.begin; i < box.end; ++i) population += entries[i].count;
    // Favour boxes that are both wide and populous.
    return static_cast<double>(hi[widest] - lo[widest]) * std::sqrt(static_cast<double>(population));
  };

  std::vector<Box> boxes{{0, entries.size()}};
  while (boxes.size() < wanted) {
    size_t pick = boxes.size();
    int pickChannel = 0;
    double best = 0.0;
    for (size_t b = 0; b < boxes.size(); ++b) {
      // A box with a single colour cannot be split further.
      if (boxes[b].end - boxes[b].begin < 2) continue;
      int widest = 0;
      double score = spread(boxes[b], widest);
      if (score > best) {
        best = score;
        pick = b;
        pickChannel = widest;
      }
    }
    // Nothing was picked, so each box is down to one colour and the palette stays smaller than
    // wanted.
    if (pick == boxes.size()) break;
    Box box = boxes[pick];
    std::sort(entries.begin() + static_cast<long>(box.begin), entries.begin() + static_cast<long>(box.end),
              [&](const Entry& a, const Entry& b) {
                int ca = channel(a.colour, pickChannel), cb = channel(b.colour, pickChannel);
                // Ties are broken by the whole colour, because std::sort gives equal elements no
                // fixed order and the result should be repeatable.
                return ca != cb ? ca < cb : a.colour < b.colour;
              });
    uint64_t total = 0, running = 0;
    for (size_t i = box.begin; i < box.end; ++i) total += entries[i].count;
    size_t split = box.begin + 1;
    // Stopping before the last entry leaves both halves non-empty. Counts 5, 1, 1, 1 total 8, and
    // 5 * 2 already reaches that, so the first colour gets a box to itself.
    for (size_t i = box.begin; i < box.end - 1; ++i) {
      running += entries[i].count;
      split = i + 1;
      if (running * 2 >= total) break;
    }
    boxes[pick] = {box.begin, split};
    boxes.push_back({split, box.end});
  }

  std::vector<Colour> palette;
  for (const Box& box : boxes) {
    double sum[3] = {0, 0, 0}, n = 0;
    for (size_t i = box.begin; i < box.end; ++i) {
      for (int ch = 0; ch < 3; ++ch) sum[ch] += channel(entries[i].colour, ch) * double(entries[i].count);
      n += entries[i].count;
    }
    Colour c;
    // The mean is weighted by pixel count: a channel value of 10 on three pixels and 20 on one
    // gives 12.5, rounded to 13.
    for (int ch = 0; ch < 3; ++ch) c[ch] = static_cast<uint8_t>(std::lround(sum[ch] / n));
    palette.push_back(c);
  }
  return palette;
}

// Searches from first onwards, which keeps the key entry out of reach. Green differences weigh
// most and blue least; on a tie the lower index wins.
int nearest(const std::vector<Colour>& palette, size_t first, float r, float g, float b) {
  int best = static_cast<int>(first);
  float bestDistance = 1e30f;
  for (size_t i = first; i < palette.size(); ++i) {
    float dr = r - palette[i][0], dg = g - palette[i][1], db = b - palette[i][2];
    float d = 0.30f * dr * dr + 0.59f * dg * dg + 0.11f * db * db;
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

}  // namespace

IndexedPixels quantize(const Pixels& picture, bool dither) {
  std::map<uint32_t, uint32_t> histogram;
  bool hasKey = false;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      if (picture.isKey(x, y))
        hasKey = true;
      else
        ++histogram[pack(picture.at(x, y))];
    }

  IndexedPixels out;
  out.width = picture.width;
  out.height = picture.height;
  if (hasKey) out.palette.push_back(KeyColour);
  size_t first = out.palette.size();
  // 255 entries are left beside a key, 256 without one, so an index always fits in a byte.
  size_t room = 256 - first;

  std::vector<Colour> colours;
  bool exact = histogram.size() <= room;
  if (exact) {
    for (const auto& [packed, count] : histogram) colours.push_back(unpack(packed));
  } else {
    std::vector<Entry> entries;
    for (const auto& [packed, count] : histogram) entries.push_back({packed, count});
    colours = medianCut(std::move(entries), room);
    // Different boxes can round to the same mean; sorting puts such duplicates side by side, where
    // std::unique can drop them.
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
  }
  // A mean can round to the key although no counted pixel had it: (254,0,0), (255,1,0) and
  // (255,0,1), one pixel each, average to (255,0,0). One step less red keeps it drawable.
  for (Colour& c : colours)
    if (c == KeyColour) c[0] = 254;
  out.palette.insert(out.palette.end(), colours.begin(), colours.end());

  out.index.assign(static_cast<size_t>(picture.width) * picture.height, 0);
  std::map<uint32_t, uint8_t> exactIndex;
  if (exact)
    for (size_t i = first; i < out.palette.size(); ++i)
      exactIndex[pack(out.palette[i].data())] = static_cast<uint8_t>(i);

  const bool diffuse = dither && !exact;
  // Two rows of error are enough, since error goes only to the current row and the next. The rows
  // alternate by the lowest bit of y, with a spare column at each end.
  std::vector<float> error(diffuse ? static_cast<size_t>(picture.width + 2) * 2 * 3 : 0, 0.0f);
  auto err = [&](int row, int x) { return &error[(static_cast<size_t>(row & 1) * (picture.width + 2) + x + 1) * 3]; };
  for (int y = 0; y < picture.height; ++y) {
    // The slot for the next row still holds the errors of the row before this one, so it is
    // cleared before anything is spread into it.
    if (diffuse)
      for (int x = -1; x <= picture.width; ++x) std::fill(err(y + 1, x), err(y + 1, x) + 3, 0.0f);
    for (int x = 0; x < picture.width; ++x) {
      size_t at = static_cast<size_t>(y) * picture.width + x;
      if (picture.isKey(x, y)) {
        out.index[at] = 0;
        continue;
      }
      const uint8_t* p = picture.at(x, y);
      if (exact) {
        auto found = exactIndex.find(pack(p));
        out.index[at] = found != exactIndex.end() ? found->second : static_cast<uint8_t>(first);
        continue;
      }
      float want[3] = {float(p[0]), float(p[1]), float(p[2])};
      if (diffuse)
        for (int ch = 0; ch < 3; ++ch) want[ch] = std::clamp(want[ch] + err(y, x)[ch], 0.0f, 255.0f);
      // The clamp above keeps carried error from pushing the wanted colour outside the range the
      // palette can hold.
      int i = nearest(out.palette, first, want[0], want[1], want[2]);
      out.index[at] = static_cast<uint8_t>(i);
      if (!diffuse) continue;
      // Floyd-Steinberg weights; keyed neighbours take no error.
      auto spreadTo = [&](int dx, int dy, float weight) {
        int nx = x + dx, ny = y + dy;
        // Error that would leave the picture is dropped, not handed to another neighbour.
        if (nx < 0 || nx >= picture.width || ny >= picture.height || picture.isKey(nx, ny)) return;
        float* e = err(y + dy, nx);
        for (int ch = 0; ch < 3; ++ch) e[ch] += (want[ch] - out.palette[i][ch]) * weight;
      };
      // If a channel wants 100 and gets 116, the error is -16: the right neighbour takes -7, then
      // below left -3, below -5 and below right -1.
      spreadTo(1, 0, 7.0f / 16);
      spreadTo(-1, 1, 3.0f / 16);
      spreadTo(0, 1, 5.0f / 16);
      spreadTo(1, 1, 1.0f / 16);
    }
  }
  return out;
}

}  // namespace art
