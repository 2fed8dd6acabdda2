/*
 * Takes one instance through a series of bus layouts, reusing it so that each change starts from
 * the layout before. First the offered configurations are set, prepared and played, then the
 * unsupported ones are tried, and last the initial layout is set and played again. The steps are
 * chained on one flag, so the first failure skips the rest.
 */
#include "Checks.h"
#include "Signals.h"
#include "host/Description.h"
#include "host/Instance.h"

namespace host::validation
{
namespace
{
using Set = juce::AudioChannelSet;
using Layout = juce::AudioProcessor::BusesLayout;

// Starts from the processor's current layout and replaces the main buses, so further buses keep
// their setting. The side-chain is applied where a second input bus exists and ignored otherwise.
Layout layoutOf(juce::AudioProcessor& proc, const Set& in, const Set& out, const Set& sidechain)
{
    auto layout = proc.getBusesLayout();
    layout.inputBuses.getReference(0) = in;
    layout.outputBuses.getReference(0) = out;
    if (layout.inputBuses.size() > 1)
        layout.inputBuses.getReference(1) = sidechain;
    return layout;
}

juce::String layoutText(const Layout& layout)
{
    const auto setName = [](const Set& set) { return set.isDisabled() ? juce::String("disabled") : set.getDescription(); };
    return setName(layout.getMainInputChannelSet()) + " to " + setName(layout.getMainOutputChannelSet())
           + ", side-chain " + setName(layout.inputBuses.size() > 1 ? layout.inputBuses[1] : Set::disabled());
}

// Released, changed and prepared again as a host does, then played.
bool playIn(Context& ctx, Instance& instance, const Layout& layout, Result& result)
{
    auto& proc = instance.processor();
    proc.releaseResources();
    // The layout is read back as well, so a processor that reports success but settles on
    // something else fails here.
    if (!proc.setBusesLayout(layout) || proc.getBusesLayout() != layout)
        return result.fail(layoutText(layout) + " was refused");

    instance.prepare(48000.0, 512);
    // Made anew for each layout, since the number of channels the instance needs can change with
    // it.
    juce::AudioBuffer<float> block(instance.bufferChannels(), 512);
    for (int i = 0; i < ctx.times(4); ++i)
    {
        fillNoise(block, ctx.random);
        instance.process(block);
        ++result.blocks;
        // Limited to the main output's channels: 1 for mono, 2 for stereo.
        if (const auto bad = badSample(block, layout.getMainOutputChannelSet().size()); bad.isNotEmpty())
            return result.fail(layoutText(layout) + ": " + bad);
    }
    return true;
}

bool refuses(juce::AudioProcessor& proc, const Layout& layout, Result& result)
{
    // The layout of the last one played, not the initial one, which makes the refusals start from
    // a changed instance.
    const auto before = proc.getBusesLayout();
    // The query comes first because it changes nothing; the attempt to set the layout then has to
    // fail and leave the buses as they were.
    if (proc.checkBusesLayoutSupported(layout))
        return result.fail(layoutText(layout) + " was accepted");
    if (proc.setBusesLayout(layout) || proc.getBusesLayout() != before)
        return result.fail("setting " + layoutText(layout) + " changed the layout");
    return true;
}
} // namespace

// Every layout the host offers plays; layouts the plug-in cannot take are
// refused and leave the layout alone; the default comes back at the end.
Result busLayouts(Context& ctx)
{
    Result result;
    const auto offered = describe(ctx.settings.makeProcessor).configurations;
    Instance instance(2, 0, ctx.settings.makeProcessor);
    auto& proc = instance.processor();
    const auto initial = proc.getBusesLayout();

    // Built while the initial layout is still in place. They cover unequal main buses, too many
    // channels, disabled main buses and side-chains that are too wide. The discrete pair has two
    // channels like stereo but is a different channel set, so a check of the count alone would let
    // it through.
    const Layout refused[] = {
        layoutOf(proc, Set::mono(), Set::stereo(), Set::disabled()),
        layoutOf(proc, Set::stereo(), Set::mono(), Set::disabled()),
        layoutOf(proc, Set::createLCR(), Set::createLCR(), Set::disabled()),
        layoutOf(proc, Set::discreteChannels(2), Set::discreteChannels(2), Set::disabled()),
        layoutOf(proc, Set::disabled(), Set::disabled(), Set::disabled()),
        layoutOf(proc, Set::stereo(), Set::stereo(), Set::quadraphonic()),
        layoutOf(proc, Set::stereo(), Set::stereo(), Set::createLCR()),
    };

    bool ok = !offered.empty() || result.fail("the host offers no configuration");
    for (const auto& configuration : offered)
        for (const auto& sidechain : { Set::mono(), Set::disabled() })
            ok = ok
                 && playIn(ctx, instance,
                           layoutOf(proc, configuration.input.channels, configuration.output.channels, sidechain),
                           result);
    for (const auto& layout : refused)
        ok = ok && refuses(proc, layout, result);
    ok = ok && playIn(ctx, instance, initial, result);

    // Each configuration is played with a mono and with a disabled side-chain, hence the factor of
    // two. With 3 configurations and 4 blocks per layout that is 6 layouts, and 28 blocks once the
    // default is included.
    result.what = "bus layouts: " + juce::String(offered.size() * 2) + " offered layouts play, "
                  + juce::String(std::size(refused)) + " refused, the default restored (" + juce::String(result.blocks)
                  + " blocks)";
    return result;
}
} // namespace host::validation
