#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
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
