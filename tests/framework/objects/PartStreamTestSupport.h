#pragma once

// Writing and reading one plug-in part (behaviour, layouter) through the XML
// writer and reader over memory files.

#include <string>

#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIStreamableObject.h"
#include "streaming/StreamTestSupport.h"

inline std::string WritePart(CGUIStreamableObject& part, bool bWriteClassID)
{
    COutputFile output;
    CGUIStreamWriterXML writer;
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
