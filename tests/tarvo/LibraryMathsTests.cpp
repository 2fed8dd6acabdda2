#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ModelFixture.h"
#include "tarvo/Reference.h"

namespace
{
using tarvo::Model;
using tarvo::Params;
using tarvo::test::Stereo;

// |a - b| / max(1, |b|), the larger of the worst seen and this one.
double excess(float a, float b, double worst)
{
    const double y = b;
    const double e = std::abs(static_cast<double>(a) - y) / std::max(1.0, std::abs(y));
    return e > worst || e != e ? e : worst;
}

struct Difference
{
    double output = 0.0;  // the largest excess of any output sample
    double gain = 0.0;    // the largest relative difference of the applied gain, sample by sample
    float reduction = 0.0f;
};

// The shipped path and the in-order loop with the C library's maths, side by
// side, in short blocks so that the gains are compared often.
Difference compare(const Params& p, const Stereo& input, const Stereo* key)
{
    constexpr int kBlock = 16;
    Model shipped = tarvo::test::preparedModel(p);
    Model library = shipped;
    Stereo own = input;
    Stereo lib = input;
    Difference d;
    for (int at = 0; at + kBlock <= input.size(); at += kBlock)
    {
        const auto i = static_cast<std::size_t>(at);
        const float* scL = key != nullptr ? &key->left[i] : nullptr;
        const float* scR = key != nullptr ? &key->right[i] : nullptr;
        shipped.process(&own.left[i], &own.right[i], scL, scR, kBlock);
        tarvo::detail::processWithLibraryMaths(library, &lib.left[i], &lib.right[i], scL, scR, kBlock);
        const double g = std::abs(static_cast<double>(shipped.appliedGain) - library.appliedGain) / library.appliedGain;
        d.gain = std::max(d.gain, g);
        d.reduction = std::max(d.reduction, library.reduction);
    }
    for (std::size_t i = 0; i < own.left.size(); ++i)
        d.output = excess(own.right[i], lib.right[i], excess(own.left[i], lib.left[i], d.output));
    return d;
}

std::vector<std::pair<std::string, Params>> everySetting()
{
    std::vector<std::pair<std::string, Params>> all;
    for (std::int32_t mode : { 0, 1, 2 })
        for (bool external : { false, true })
            for (std::int32_t lowCut : { 0, 1, 2 })
                for (float gain : { 0.33f, 0.95f })
                {
                    Params p;
                    p.threshold = 0.6f;
                    p.ratio = 0.7f;
                    p.arMode = mode;
                    p.sidechainExt = external;
                    p.lowCut = lowCut;
                    p.gain = gain;
                    all.emplace_back("mode " + std::to_string(mode) + (external ? ", external" : ", internal") +
                                         ", low cut " + std::to_string(lowCut) + ", gain " + std::to_string(gain),
                                     p);
                }
    return all;
}

constexpr int kSamples = 2 * 48000;

// Every mode, side-chain and low cut, with and without make-up gain, over long
// renders: on music-like material the model's own maths give the C library's
// output within 1e-6, relative to the output where that exceeds 1; over
// levels from -140 to +6 dBFS, silence, tone bursts, noise and DC, the gain
// the two compute differs by no more than 1e-6 of itself.
TEST(LibraryMaths, WithinOneMillionthOfTheCLibrary)
{
    struct Material
    {
        const char* name;
        Stereo input;
        double Difference::*measure;
    };
    const Material materials[] = {
        { "music, output", tarvo::test::programme(kSamples, 7), &Difference::output },
        { "every level, gain", tarvo::test::varied(kSamples, 31), &Difference::gain },
    };
    const Stereo key = tarvo::test::varied(kSamples, 32);
    for (const Material& material : materials)
        for (const auto& [name, p] : everySetting())
        {
            const Difference d = compare(p, material.input, p.sidechainExt ? &key : nullptr);
            EXPECT_LE(d.*material.measure, 1e-6) << material.name << ", " << name;
            EXPECT_GT(d.reduction, 1.0f) << material.name << ", " << name << ": the render must compress";
        }
}
} // namespace
