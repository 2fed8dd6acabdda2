/*
 * Adds the speed relative to the reference path to each run's counters, then lets the console
 * reporter print them.
 */
#include "RatioReporter.h"

namespace bench
{
RatioReporter::RatioReporter(const std::string& referencePath) : reference(referencePath) {}

void RatioReporter::ReportRuns(const std::vector<Run>& reports)
{
    std::vector<Run> runs = reports;
    for (Run& run : runs)
    {
        const std::string name = run.run_name.str();
        const auto slash = name.rfind('/');
        const auto perSample = run.counters.find("per_sample");
        if (slash == std::string::npos || perSample == run.counters.end() || run.error_occurred)
            continue;
        // Aggregates are matched like with like: the mean of "model/fix/process" looks up
        // "model/fix|mean". Storing a reference before the lookup gives it a ratio of 1, and a
        // path run before its reference gets no ratio.
        const std::string key = name.substr(0, slash) + "|" + run.aggregate_name;
        if (name.substr(slash + 1) == reference)
            referencePerSample[key] = perSample->second.value;
        const auto ref = referencePerSample.find(key);
        if (ref != referencePerSample.end() && perSample->second.value > 0.0)
            run.counters["x_reference"] = benchmark::Counter(ref->second / perSample->second.value);
    }
    ConsoleReporter::ReportRuns(runs);
}
} // namespace bench
