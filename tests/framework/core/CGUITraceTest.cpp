/*
 * Checks what the process's shared trace delivers to its observers and what its standard output
 * and file sinks write. The fixture tests attach a recording observer to the trace held by the
 * registry, log through it and compare the lines as UTF-8 bytes. Two file tests feed a file sink
 * directly, without the trace, and the last one deletes the registry's trace to start from a fresh
 * one. Because the trace outlives a single test, an observer or switch set on it has to be put
 * back before the test ends.
 */
#include "CGUIComponentRegistry.h"
#include "CGUIObserver.h"
#include "CGUITrace.h"
#include "LogCapture.h"
#include "Qo_String.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// Binary mode keeps the line ends as written. A file that cannot be opened reads as an empty
// string, so a missing file shows up as a failed comparison.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Records every line the trace delivers; optionally logs again from inside
// the delivery, as a sink that reports its own trouble would.
class CaptureSink : public CGUIObserver
{
public:
    void OnNotification(const Qo_String& text) override
    {
        lines.push_back(ToUtf8(text));
        if (logWhileDelivering)
        {
            // Cleared before the nested call, so that a trace which did deliver the nested line
            // would add one more entry instead of recursing without end.
            logWhileDelivering = false;
            CGUIComponentRegistry::GetInstance()->GetTrace()->Log("ERROR: ", "nested\n", "", "");
        }
    }
    using CGUIObserver::OnNotification;

    std::vector<std::string> lines;
    bool logWhileDelivering = false;
};

class CGUITraceTest : public ::testing::Test
{
protected:
    void SetUp() override { Trace()->AddObserver(&sink); }
    // The sink dies with the fixture while the trace lives on, so leaving it registered would let
    // a later line reach a destroyed object.
    void TearDown() override { Trace()->RemoveObserver(&sink); }

    static CGUITrace* Trace() { return CGUIComponentRegistry::GetInstance()->GetTrace(); }

    CaptureSink sink;
};
}

TEST_F(CGUITraceTest, LineIsLocationPrefixAndMessageExactly)
{
    struct Case
    {
        const char* file;
        const char* line;
        const char* expected;
    };
    // The location appears when both parts are given: "main" and "12" become "main(12): ", while
    // either one alone is dropped.
    const Case cases[] = {
        {"", "", "ERROR: CGUI::RunOnce: An error occurred while redrawing the GUI.\n"},
        {"main", "12", "main(12): ERROR: CGUI::RunOnce: An error occurred while redrawing the GUI.\n"},
        {"main", "", "ERROR: CGUI::RunOnce: An error occurred while redrawing the GUI.\n"},
        {"", "12", "ERROR: CGUI::RunOnce: An error occurred while redrawing the GUI.\n"},
    };
    for (const Case& c : cases)
    {
        sink.lines.clear();
        Trace()->Log("ERROR: ", "CGUI::RunOnce: An error occurred while redrawing the GUI.\n", c.file, c.line);
        ASSERT_EQ(sink.lines.size(), 1u) << "file '" << c.file << "' line '" << c.line << "'";
        EXPECT_EQ(sink.lines[0], c.expected) << "file '" << c.file << "' line '" << c.line << "'";
    }
}

TEST_F(CGUITraceTest, LineLoggedFromInsideADeliveryIsDroppedWithoutBlocking)
{
    sink.logWhileDelivering = true;
    Trace()->Log("INFO: ", "outer\n", "", "");
    // One entry means that the nested line was neither delivered at once nor queued for after the
    // outer one.
    ASSERT_EQ(sink.lines.size(), 1u);
    EXPECT_EQ(sink.lines[0], "INFO: outer\n");

    // The lock was released again: the next line is delivered.
    Trace()->Log("INFO: ", "after\n", "", "");
    ASSERT_EQ(sink.lines.size(), 2u);
    EXPECT_EQ(sink.lines[1], "INFO: after\n");
}

TEST_F(CGUITraceTest, DisabledTraceDeliversNothing)
{
    Trace()->SetLoggingEnabled(false);
    Trace()->Log("INFO: ", "hidden\n", "", "");
    // Switched on again before the check, since the setting stays on the shared trace and would
    // silence later tests.
    Trace()->SetLoggingEnabled(true);
    EXPECT_TRUE(sink.lines.empty());
}

TEST_F(CGUITraceTest, StandardOutputGetsFormatCharactersAndWideCharactersUnchanged)
{
    Trace()->AddStdOutTrace();
    Trace()->AddStdOutTrace();  // a second call adds no second sink
    ::testing::internal::CaptureStdout();
    // The percent signs would be taken as conversions if the text were used as a printf format.
    // U+20AC has to come out as the three bytes E2 82 AC.
    const char16_t euro[] = u"100 %s %d \u20AC\n";
    Trace()->Log("INFO: ", Qo_String(euro), "", "");
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "INFO: 100 %s %d \xE2\x82\xAC\n");
}

TEST(CGUITraceFileSink, WritesUtf8ThroughLineByLine)
{
    const std::string path = "trace_file_sink_test.log";
    // Removes what an interrupted earlier run may have left, so that the comparison sees this
    // run's bytes alone.
    std::remove(path.c_str());
    {
        // The inner scope destroys the sink before the file is removed, as some platforms refuse
        // to remove a file that is still open.
        CGUITrace::CFileTrace sink(Qo_String(path.c_str()));
        // A path with an umlaut and CJK letters reads as on disk.
        sink.OnNotification(Qo_String(u"caf\u00E9 \u20AC /home/j\u00E4ger/\u9879\u76EE!\n"));
        // On disk while the sink still holds the file open: a process that
        // is killed now keeps the line.
        EXPECT_EQ(ReadFile(path), "caf\xC3\xA9 \xE2\x82\xAC /home/j\xC3\xA4ger/\xE9\xA1\xB9\xE7\x9B\xAE!\n");
        sink.OnNotification(Qo_String("second\n"));
        // The first line takes 31 bytes: its text has 23 characters, of which two take two bytes
        // and three take three, and the new line is one of them.
        EXPECT_EQ(ReadFile(path).substr(31), "second\n");
    }
    std::remove(path.c_str());
}

TEST(CGUITraceFileSink, FileThatCannotBeOpenedLosesItsLinesQuietly)
{
    CGUITrace::CFileTrace sink(Qo_String("no_such_directory/trace.log"));
    sink.OnNotification(Qo_String("lost\n"));
    // Getting here is the check: neither the constructor nor the delivery threw.
    SUCCEED();
}

TEST(CGUITraceFileSinkAdd, SecondFileIsIgnored)
{
    // A trace of its own, so that no sink added elsewhere in this process
    // counts as the first one.
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    pRegistry->DeleteTrace();

    const std::string first = "trace_first.log";
    const std::string second = "trace_second.log";
    std::remove(first.c_str());
    std::remove(second.c_str());
    CGUITrace* pTrace = pRegistry->GetTrace();
    pTrace->AddFileTrace(Qo_String(first.c_str()));
    pTrace->AddFileTrace(Qo_String(second.c_str()));
    pTrace->Log("INFO: ", "to the first file\n", "", "");
    pRegistry->DeleteTrace();  // closes the file

    EXPECT_EQ(ReadFile(first), "INFO: to the first file\n");
    // Opening for reading creates nothing, so the probe is good only if the trace made the second
    // file.
    std::ifstream probe(second);
    EXPECT_FALSE(probe.good()) << "the second path must not be opened";
    std::remove(first.c_str());
}
