/*
 * Shows the factory and user presets as one scrolling list and loads, deletes or starts saving a
 * preset on a click. rebuild() lays the rows out in content coordinates, from which painting
 * subtracts scroll and to which hit testing adds it, so the two must stay in step. hoverRow and
 * confirmRow are indices into rows, with -1 for none, and lose their meaning whenever the rows are
 * rebuilt. A delete takes two presses: the first arms the row through confirmRow, the second
 * removes the preset.
 */
#include "editor/presets/PresetPanel.h"

#include "editor/header/HeaderLengths.h"
#include "editor/look/Colours.h"
#include "presets/PresetManager.h"

using hdrlen::nk;

namespace
{
const juce::Colour black { 0xFF000000 };
const juce::Colour white { 0xFFFFFFFF };

// The panel is 560 units high; the list stops 12k above its bottom.
constexpr float panelHeight = 560.0f;

// Insets the highlight by 2 on each side, which leaves a gap of 4 between the highlights of
// adjoining rows.
juce::Rectangle<float> rowBackground(float x, float top, float w, float h)
{
    return { x + 2, top + 2, juce::jmax(0.0f, w - 4), juce::jmax(0.0f, h - 4) };
}

// Draws body, lid and handle in the colour the caller has set. The sign reaches from nk(17) above
// cy to nk(12) below it.
void drawTrashSign(juce::Graphics& g, float cx, float cy)
{
    g.fillRoundedRectangle(cx - nk(10), cy - nk(8), nk(20), nk(20), nk(3));
    g.fillRect(juce::Rectangle<float>(cx - nk(13), cy - nk(13), nk(26), nk(3.6f)));
    g.fillRect(juce::Rectangle<float>(cx - nk(4), cy - nk(17), nk(8), nk(4)));
}
} // namespace

// The list has no rows until rebuild() runs. m is used without a null check when rebuilding,
// painting and handling clicks, so it must point to a live manager whenever those can happen.
PresetPanel::PresetPanel(PresetManager* m, std::function<void()> changed, std::function<void()> saveAs)
    : pm(m), onChanged(std::move(changed)), onSaveAs(std::move(saveAs))
{
    setVisible(false);
    setWantsKeyboardFocus(false);
}

PresetPanel::~PresetPanel() = default;

// Places the row at y and moves y to its bottom edge, so successive calls stack rows without gaps.
void PresetPanel::addRow(Row::Kind kind, const juce::String& text, bool isUser, float height, float& y)
{
    rows.add({ kind, { nk(10), y, width - nk(20), height }, text, isUser });
    y += height;
}

void PresetPanel::rebuild()
{
    rows.clear();
    float y = nk(10);
    addRow(Row::Kind::Header, "FACTORY", false, nk(40), y);
    for (const auto& preset : PresetManager::factory())
        addRow(Row::Kind::Preset, preset.name, false, nk(52), y);
    addRow(Row::Kind::Header, "USER", false, nk(40), y);
    const auto names = pm->userNames();
    if (names.isEmpty())
        addRow(Row::Kind::Empty, "No user presets yet", false, nk(52), y);
    for (const auto& name : names)
        addRow(Row::Kind::Preset, name, true, nk(52), y);
    addRow(Row::Kind::SaveAs, "Save current settings as...", false, nk(64), y);
    contentH = y + nk(10);

    // getY() is read here, so the panel must be at its final position before the rebuild. At y =
    // 60 the height is at most 560 - 60 - 10.9 = 489.1; a longer list scrolls.
    const float h = juce::jmin(panelHeight - static_cast<float>(getY()) - nk(12), contentH);
    setBounds(getX(), getY(), juce::roundToInt(width), juce::roundToInt(h));
    // The old scroll position is kept but limited to the new content. This has to follow
    // setBounds(), because the limit depends on the new height.
    scroll = juce::jlimit(0.0f, juce::jmax(0.0f, contentH - static_cast<float>(getHeight())), scroll);

    hoverRow = confirmRow = -1;
    repaint();
}

int PresetPanel::rowAt(juce::Point<float> p) const noexcept
{
    // Rows are half-open rectangles, so a point on the edge shared by two rows belongs to the
    // lower one.
    const juce::Point<float> inContent { p.x, p.y + scroll };
    for (int i = 0; i < rows.size(); ++i)
        if (rows.getReference(i).r.contains(inContent))
            return i;
    return -1;
}

// The last 72k of a user preset's row; only x counts.
bool PresetPanel::inDeleteZone(int row, float x) const noexcept
{
    // Rejects the -1 that rowAt() returns for a point outside the rows.
    if (! juce::isPositiveAndBelow(row, rows.size()))
        return false;
    const auto& r = rows.getReference(row);
    return r.kind == Row::Kind::Preset && r.isUser && x > r.r.getX() + r.r.getWidth() - nk(72);
}

void PresetPanel::mouseMove(const juce::MouseEvent& e)
{
    const int i = rowAt(e.position);
    const bool d = inDeleteZone(i, e.position.x);
    // Repaints only when the highlight changes, not on each pointer movement.
    if (i != hoverRow || d != hoverDelete)
    {
        hoverRow = i;
        hoverDelete = d;
        repaint();
    }
}

void PresetPanel::mouseExit(const juce::MouseEvent&)
{
    hoverRow = -1;
    hoverDelete = false;
    repaint();
}

void PresetPanel::mouseDown(const juce::MouseEvent& e)
{
    const int i = rowAt(e.position);
    // Empty stands in when no row was hit, so rows is not read at -1.
    const auto kind = i >= 0 ? rows.getReference(i).kind : Row::Kind::Empty;

    // The margin, a section title or the note only disarm a pending delete.
    if (i < 0 || kind == Row::Kind::Header || kind == Row::Kind::Empty)
    {
        if (confirmRow >= 0)
        {
            confirmRow = -1;
            repaint();
        }
        return;
    }

    if (kind == Row::Kind::SaveAs)
    {
        hoverRow = confirmRow = -1;
        setVisible(false);
        if (onSaveAs)
            onSaveAs();
        return;
    }

    // A copy, so the name does not depend on rows, which rebuild() clears below.
    const auto name = rows.getReference(i).text;
    if (inDeleteZone(i, e.position.x))
    {
        // Pressing the delete zone of another row moves the arming there instead of deleting
        // anything.
        if (confirmRow != i)
        {
            confirmRow = i;
            repaint();
            return;
        }
        // Compared before the removal, so the answer reflects the state the user clicked on.
        const bool wasCurrent = name == pm->currentName();
        pm->remove(name);
        if (wasCurrent)
            pm->load("Default");
        // The panel stays open after a delete, and the rebuild also disarms the row. Loading a
        // preset, further down, closes it.
        rebuild();
        if (onChanged)
            onChanged();
        return;
    }

    pm->load(name);
    if (onChanged)
        onChanged();
    hoverRow = confirmRow = -1;
    setVisible(false);
}

void PresetPanel::mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    const float m = juce::jmax(0.0f, contentH - static_cast<float>(getHeight()));
    if (m <= 0.0f)
        return;
    // A positive deltaY moves towards the top. One full unit is 120 * nk(2), about 218, so a
    // deltaY of 0.25 scrolls by about 55.
    scroll = juce::jlimit(0.0f, m, scroll - wheel.deltaY * 120.0f * nk(2));
    repaint();
}

void PresetPanel::paint(juce::Graphics& g)
{
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());

    // The cast selects the withAlpha overload that takes 0 to 255 rather than the float one that
    // takes 0 to 1; 0x73 is about 45%.
    g.setColour(black.withAlpha(static_cast<juce::uint8>(0x73)));
    g.fillRoundedRectangle(0.0f, nk(8), w, h, nk(12));
    g.setColour(pp::fill);
    g.fillRoundedRectangle(0.0f, 0.0f, w, h, nk(12));
    g.setColour(pp::line);
    g.drawRoundedRectangle(0.8f, 0.8f, juce::jmax(0.0f, w - 1.6f), juce::jmax(0.0f, h - 1.6f), nk(12), nk(2.4f));

    // Keeps partly scrolled rows off the border, whose stroke, centred at 0.8 and nk(2.4) wide,
    // reaches about 1.9 inwards.
    g.reduceClipRegion(2, 2, juce::jmax(0, getWidth() - 4), juce::jmax(0, getHeight() - 4));

    const auto current = pm->currentName();
    for (int i = 0; i < rows.size(); ++i)
    {
        const auto& r = rows.getReference(i).r;
        const float top = r.getY() - scroll;
        if (top + r.getHeight() < 0.0f || top > h)
            continue;
        paintRow(g, i, current);
    }

    // The spare unit absorbs the rounding of the panel height to whole units, which could
    // otherwise bring up a bar for a list that fits.
    if (contentH > h + 1.0f)
    {
        const float t = h - 16.0f;
        const float b = juce::jmax(t * h / contentH, 18.0f);
        // The thumb travels between 8 from the top and 8 from the bottom. With h = 400 and
        // contentH = 800, t is 384 and b is 192; at the full scroll of 400, y is 200 and the thumb
        // ends at 392.
        const float y = 8.0f + (t - b) * scroll / (contentH - h);
        g.setColour(white.withAlpha(static_cast<juce::uint8>(0x2E)));
        g.fillRoundedRectangle(w - nk(10), y, nk(5), b, nk(2.4f));
    }
}

void PresetPanel::paintRow(juce::Graphics& g, int index, const juce::String& current) const
{
    const auto& row = rows.getReference(index);
    const float x = row.r.getX();
    const float w = row.r.getWidth();
    const float h = row.r.getHeight();
    const float top = row.r.getY() - scroll;
    const auto rowFont = hdrlen::uiFont(nk(30));
    const bool hovered = index == hoverRow;

    switch (row.kind)
    {
        case Row::Kind::Header:
            g.setColour(pp::dim);
            g.setFont(hdrlen::uiFont(nk(21), juce::Font::bold));
            g.drawText(row.text,
                       juce::Rectangle<float>(x + nk(24), top + nk(10), juce::jmax(0.0f, w - nk(24)),
                                              juce::jmax(0.0f, h - nk(10))),
                       juce::Justification::centredLeft, true);
            g.setColour(pp::line);
            g.fillRect(juce::Rectangle<float>(x + 4, top + 3, w - 8, nk(2)));
            break;

        case Row::Kind::Preset:
        {
            const bool armed = index == confirmRow;
            if (armed || hovered)
            {
                // The armed tint takes precedence over the hover tint and stays when the pointer
                // leaves the row.
                g.setColour(armed ? pp::danger.withAlpha(static_cast<juce::uint8>(0x29))
                                  : white.withAlpha(static_cast<juce::uint8>(0x12)));
                g.fillRoundedRectangle(rowBackground(x, top, w, h), nk(8));
            }

            const bool isCurrent = row.text == current;
            if (isCurrent)
            {
                g.setColour(pp::accent);
                g.fillEllipse(x + 20, top + h * 0.5f - nk(6), nk(12), nk(12));
            }
            g.setColour(isCurrent ? white : hdr::ink);
            g.setFont(rowFont);
            // A user preset's name ends at its delete zone; while the row is armed, where
            // the area of DELETE? begins, 96k further left, so the word never covers it.
            const float margin = ! row.isUser ? nk(16) : armed ? nk(72) + nk(96) : nk(72);
            // For a row nk(700) wide the name gets nk(632) in a factory row, nk(576) in a user row
            // and nk(480) in an armed one.
            const float tw = juce::jmax(0.0f, juce::jmax(0.0f, w - nk(52)) - margin);
            g.drawText(row.text, juce::Rectangle<float>(x + nk(52), top, tw, h), juce::Justification::centredLeft,
                       true);

            if (! row.isUser)
                break;
            const float zx = x + w - nk(72);
            if (armed)
            {
                g.setColour(pp::danger);
                g.setFont(hdrlen::uiFont(nk(24), juce::Font::bold));
                // The area ends nk(56) into the delete zone, which leaves nk(16) to the row's
                // right edge, the same margin as a factory name has.
                g.drawText("DELETE?", juce::Rectangle<float>(zx - nk(96), top, nk(152), h),
                           juce::Justification::centredRight, true);
            }
            else if (hovered)
            {
                // The sign is nearly opaque while the pointer is in the delete zone and fainter
                // elsewhere on the row.
                g.setColour(hdr::ink.withAlpha(static_cast<juce::uint8>(hoverDelete ? 0xF2 : 0x73)));
                drawTrashSign(g, zx + nk(36), top + h * 0.5f);
            }
            break;
        }

        case Row::Kind::SaveAs:
            g.setColour(hovered ? white.withAlpha(static_cast<juce::uint8>(0x12)) : juce::Colours::transparentWhite);
            g.fillRoundedRectangle(rowBackground(x, top, w, h), nk(8));
            g.setColour(pp::accent);
            g.setFont(rowFont);
            // The plus sign is added only when drawing; the row's text does not contain it.
            g.drawText("+  " + row.text, juce::Rectangle<float>(x + nk(24), top, juce::jmax(0.0f, w - nk(24)), h),
                       juce::Justification::centredLeft, true);
            break;

        case Row::Kind::Empty:
            g.setColour(pp::dim.withAlpha(static_cast<juce::uint8>(0xB2)));
            g.setFont(hdrlen::uiFont(nk(28), juce::Font::italic));
            g.drawText(row.text, juce::Rectangle<float>(x + nk(52), top, juce::jmax(0.0f, w - nk(52)), h),
                       juce::Justification::centredLeft, true);
            break;
    }
}
