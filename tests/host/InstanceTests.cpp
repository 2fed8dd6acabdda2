/*
 * Checks the object that holds a processor as a host would: its bus layout, block size, sidechain
 * and editor view. The tests change one of these and confirm that the processor and the buffer
 * size follow.
 */
#include <gtest/gtest.h>

#include "host/Instance.h"

namespace
{

TEST(HostInstance, AppliesTheChosenLayout)
{
    // Main channels, then sidechain channels; a buffer holds both, so (2, 1) below needs 3.
    host::Instance mono(1, 0);
    EXPECT_TRUE(mono.layoutAccepted());
    EXPECT_EQ(mono.processor().getMainBusNumInputChannels(), 1);
    EXPECT_EQ(mono.bufferChannels(), 1);
    EXPECT_FALSE(mono.sidechainConnected());

    host::Instance stereo(2, 1);
    EXPECT_TRUE(stereo.layoutAccepted());
    EXPECT_TRUE(stereo.sidechainConnected());
    EXPECT_EQ(stereo.bufferChannels(), 3);
}

TEST(HostInstance, PreparesBeforeALongerBlock)
{
    host::Instance instance(2, 0);
    instance.prepare(44100.0, 256);
    juce::AudioBuffer<float> longer(2, 1000);
    longer.clear();
    // 1000 samples exceed the prepared 256, so the instance prepares again at 1000 and keeps the
    // sample rate.
    instance.process(longer);
    EXPECT_EQ(instance.preparedBlockSize(), 1000);
    EXPECT_EQ(instance.processor().getBlockSize(), 1000);
    EXPECT_EQ(instance.processor().getSampleRate(), 44100.0);

    juce::AudioBuffer<float> shorter(2, 100);
    shorter.clear();
    instance.process(shorter);
    // A shorter block fits what is prepared, so the size does not shrink back.
    EXPECT_EQ(instance.preparedBlockSize(), 1000);
}

TEST(HostInstance, ConnectingTheSidechainChangesTheBuffer)
{
    host::Instance instance(2, 0);
    instance.prepare(48000.0, 128);
    instance.setSidechainConnected(true);
    EXPECT_TRUE(instance.sidechainConnected());
    EXPECT_EQ(instance.bufferChannels(), 3);
    instance.setSidechainConnected(false);
    EXPECT_EQ(instance.bufferChannels(), 2);
    // Switching the sidechain changes the channel count but keeps the block size set before.
    EXPECT_EQ(instance.preparedBlockSize(), 128);
}

TEST(HostInstance, ViewsComeAndGoBeforeTheProcessor)
{
    host::Instance instance(2, 0);
    instance.openView();
    ASSERT_NE(instance.view(), nullptr);
    EXPECT_EQ(instance.processor().getActiveEditor(), instance.view());
    instance.closeView();
    EXPECT_EQ(instance.processor().getActiveEditor(), nullptr);
    instance.openView(); // left open: the instance closes it before the processor goes
}
} // namespace
