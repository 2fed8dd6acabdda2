/*
 * Supplies the built-in presets as one constant table, built on the first call and then shared, so
 * pointers to its records stay valid.
 */
#include "PresetManager.h"

// Row order is the order in which step visits them, before the user presets.
const std::vector<PresetManager::Factory>& PresetManager::factory()
{
    // Plain parameter values: knob positions, and choice indices for armode and lowcut.
    static const std::vector<Factory> table {
        { "Default", 0.33f, 0.5f, 0.0f, 0.5f, 0.5f, 2, 0, 1.0f },
        { "Vocal Smooth", 0.42f, 0.25f, 0.55f, 0.3f, 0.5f, 1, 0, 1.0f },
        { "Rap-ish", 0.44f, 0.32f, 0.66f, 0.51f, 0.23f, 2, 0, 1.0f },
        { "Bass Glue", 0.43f, 0.71f, 0.34f, 0.33f, 0.0f, 1, 1, 1.0f },
        { "Room Crush", 0.6f, 1.0f, 0.8f, 0.15f, 0.35f, 2, 1, 1.0f },
        { "Parallel Crush", 0.55f, 1.0f, 0.85f, 0.2f, 0.4f, 0, 0, 0.4f },
        { "Mix Bus Gentle", 0.36f, 0.0f, 0.27f, 0.7f, 0.09f, 2, 0, 1.0f },
    };
    return table;
}
