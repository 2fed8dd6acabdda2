#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace bench
{
// The console report with one more column: for a benchmark named
// "<case>/<path>", the reference path's time per sample of the same case in
// the same run divided by its own ("x_reference"), so that the machine's
// speed cancels. The reference of a case runs first.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    explicit RatioReporter(const std::string& referencePath);
    void ReportRuns(const std::vector<Run>& reports) override;

private:
    std::string reference;
    std::map<std::string, double> referencePerSample;  // by case and aggregate
};
} // namespace bench
