#pragma once

// Writing and reading one streamed part (behaviour, layouter, text, control)
// through the XML writer and reader over memory files.

#include <string>

#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIStreamableObject.h"
#include "MemoryStreamFiles.h"

// With bRunTime, as a dump of what runs (a remote reply) rather than a design.
inline std::string WritePart(CGUIStreamableObject& part, bool bWriteClassID, bool bRunTime = false)
{
    COutputFile output;
    CGUIStreamWriterXML writer;
    writer.SetRunTimeExport(bRunTime);
    writer.SetStreamingFile(output.Get());
    part.WriteToStream(bWriteClassID);
    return output.Text();
}

// Reads the part from the text, which starts at its "ClassVersion" as after
// the factory manager consumed the class header.
template <class TReader = CGUIStreamReaderXML>
void ReadPart(CGUIStreamableObject& part, const std::string& text)
{
    CInputFile input(text);
    TReader reader;
    reader.SetStreamingFile(input.Get());
    try
    {
        part.ReadFromStream();
    }
    catch (...)
    {
        reader.ClearStreamingFile();
        throw;
    }
    reader.ClearStreamingFile();
}

// Runs the load (given the reader) on an XML reader over the text and
// detaches the text again, also when the load throws.
template <typename TLoad>
auto ReadXml(const std::string& text, TLoad load)
{
    CInputFile input(text);
    CGUIStreamReaderXML reader;
    reader.SetStreamingFile(input.Get());
    struct Detach
    {
        CGUIStreamReader& r;
        ~Detach() { r.ClearStreamingFile(); }
    } detach{reader};
    return load(static_cast<CGUIStreamReader&>(reader));
}
