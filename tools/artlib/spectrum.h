#pragma once

#include <complex>
#include <vector>

#include "artlib/dsp.h"
#include "artlib/pixels.h"

namespace art {

// An in-place radix-2 FFT; the size must be a power of two.
void fft(std::vector<std::complex<double>>& data);

// The centre of mass of a sound's spectrum in Hz (brightness), over its whole
// length.
double spectralCentroid(const Signal& s);

// How long a sound stays within 40 dB of its loudest moment, in seconds.
double activeSeconds(const Signal& s);

// A picture of a sound: time across, frequency up on a log scale from 30 Hz to
// 16 kHz, level as colour from black (-90 dB) through blue and red to white.
Pixels spectrogram(const Signal& s, int width, int height);

}  // namespace art
