/*
 * Gives a JUCE component a desktop peer that draws nothing and hands back a native handle of the
 * test's choosing. Opening the window stores the handle and puts the component on the desktop;
 * JUCE then asks it for a peer, and the handle travels into that. The peer keeps just the handle
 * and its last bounds; beyond what follows from the bounds, its answers are fixed.
 */
#include "ScriptedWindow.h"

namespace
{
class ScriptedPeer : public juce::ComponentPeer
{
public:
    ScriptedPeer(juce::Component& c, int flags, void* handle) : juce::ComponentPeer(c, flags), nativeHandle(handle)
    {
    }

    using juce::ComponentPeer::globalToLocal;
    using juce::ComponentPeer::localToGlobal;

    void* getNativeHandle() const override { return nativeHandle; }
    void setVisible(bool) override {}
    void setTitle(const juce::String&) override {}
    void setBounds(const juce::Rectangle<int>& newBounds, bool) override { bounds = newBounds; }
    juce::Rectangle<int> getBounds() const override { return bounds; }
    // With bounds at (100, 50), local (5, 5) is global (105, 55); globalToLocal has to stay the
    // exact inverse.
    juce::Point<float> localToGlobal(juce::Point<float> p) override { return p + bounds.getPosition().toFloat(); }
    juce::Point<float> globalToLocal(juce::Point<float> p) override { return p - bounds.getPosition().toFloat(); }
    void setMinimised(bool) override {}
    bool isMinimised() const override { return false; }
    bool isShowing() const override { return true; }
    void setFullScreen(bool) override {}
    bool isFullScreen() const override { return false; }
    void setIcon(const juce::Image&) override {}
    bool contains(juce::Point<int> p, bool) const override { return bounds.withZeroOrigin().contains(p); }
    OptionalBorderSize getFrameSizeIfPresent() const override { return {}; }
    juce::BorderSize<int> getFrameSize() const override { return {}; }
    bool setAlwaysOnTop(bool) override { return false; }
    void toFront(bool) override {}
    void toBehind(juce::ComponentPeer*) override {}
    bool isFocused() const override { return false; }
    void grabFocus() override {}
    void repaint(const juce::Rectangle<int>&) override {}
    void performAnyPendingRepaintsNow() override {}
    void setAlpha(float) override {}
    juce::StringArray getAvailableRenderingEngines() override { return { "Software Renderer" }; }
    void textInputRequired(juce::Point<int>, juce::TextInputTarget&) override {}

private:
    void* nativeHandle;
    juce::Rectangle<int> bounds;
};
} // namespace

void ScriptedWindow::open(void* handle)
{
    // The handle must be stored first: addToDesktop calls createNewPeer before it returns.
    nextHandle = handle;
    addToDesktop(0);
}

juce::ComponentPeer* ScriptedWindow::createNewPeer(int styleFlags, void*)
{
    // The component owns the peer from here and deletes it when it leaves the desktop.
    return new ScriptedPeer(*this, styleFlags, nextHandle);
}
