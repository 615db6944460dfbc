#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

// What the benchmarks that print goals share: the fastest repetition of every run, kept beside the usual
// console output, and the defaults a program takes where its command line does not choose.

// Keeps the fastest real time per iteration of every run name ("Full/Dense/RGB32", "LoadDialog/XML/1000").
// On a shared machine the fastest repetition is the one least disturbed by others.
class BenchFastestReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
        {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0)
                continue;
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            const std::string name = run.run_name.str();
            auto found = m_Fastest.find(name);
            if (found == m_Fastest.end() || seconds < found->second)
                m_Fastest[name] = seconds;
        }
    }

    // Seconds per iteration; 0 for a run that was not measured.
    double Fastest(const std::string& name) const
    {
        auto found = m_Fastest.find(name);
        return found == m_Fastest.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> m_Fastest;
};

// The growth exponent of times over sizes: the least-squares slope of log seconds over log size (1 where the
// time grows in proportion to the size); 0 where fewer than two points are given.
inline double BenchGrowthExponent(const std::vector<std::pair<double, double>>& sizesAndSeconds)
{
    double sumX = 0.0, sumY = 0.0, sumXX = 0.0, sumXY = 0.0;
    int points = 0;
    for (const auto& [size, seconds] : sizesAndSeconds)
    {
        if (size <= 0.0 || seconds <= 0.0)
            continue;
        const double x = std::log(size);
        const double y = std::log(seconds);
        sumX += x;
        sumY += y;
        sumXX += x * x;
        sumXY += x * y;
        ++points;
    }
    if (points < 2)
        return 0.0;
    return (points * sumXY - sumX * sumY) / (points * sumXX - sumX * sumX);
}

// The arguments with each default flag ("--benchmark_repetitions=15") added whose flag the command line does
// not give, null-terminated as argv is; the defaults must outlive the result.
inline std::vector<char*> BenchArgumentsWithDefaults(int argc, char** argv, const std::vector<char*>& defaults)
{
    std::vector<char*> arguments(argv, argv + argc);
    for (char* pDefault : defaults)
    {
        const std::string flag = std::string(pDefault).substr(0, std::string(pDefault).find('='));
        bool bChosen = false;
        for (int i = 1; i < argc; ++i)
            bChosen = bChosen || std::string(argv[i]).rfind(flag, 0) == 0;
        if (!bChosen)
            arguments.push_back(pDefault);
    }
    arguments.push_back(nullptr);
    return arguments;
}

// Google Benchmark initialised from the command line with the defaults added (kept in arguments, which must
// outlive the run); false where the command line holds an argument it does not know, which it reports.
inline bool BenchInitializeWithDefaults(int& argc, char**& argv, std::vector<char*>& arguments,
                                        const std::vector<char*>& defaults)
{
    arguments = BenchArgumentsWithDefaults(argc, argv, defaults);
    argc = static_cast<int>(arguments.size()) - 1;
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    return !benchmark::ReportUnrecognizedArguments(argc, argv);
}
