/*
 * Entry points of the checks, which share one signature: the Context brings settings and random
 * numbers, and the Result carries a summary text, a block count and any failure.
 */
#pragma once

#include "Context.h"

namespace host::validation
{
Result processing(Context& ctx);
Result automation(Context& ctx);
Result stateRestoration(Context& ctx);
Result parameterFuzzing(Context& ctx);
Result valueTexts(Context& ctx);
Result programs(Context& ctx);
Result busLayouts(Context& ctx);
Result parametersAcrossThreads(Context& ctx);
Result stateAcrossThreads(Context& ctx);
Result allocations(Context& ctx);
Result longerBlock(Context& ctx);
Result bypass(Context& ctx);
Result latency(Context& ctx);
Result views(Context& ctx);
Result editorParameters(Context& ctx);
Result editorScales(Context& ctx);
Result editorPendingWork(Context& ctx);
} // namespace host::validation
