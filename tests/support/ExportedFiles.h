#ifndef EXPORTEDFILES_H
#define EXPORTEDFILES_H

// The files of an exported project as the player reads them, written through
// the framework's XML writer: dialog files and data-pool files.

#include "CGUIObject.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIValue.h"
#include "MemoryStreamFiles.h"

#include <optional>
#include <string>
#include <vector>

// A dialog file: "Dialog", file version 1, the object's block with its class
// ID, "/Dialog".
inline std::string DialogFileText(CGUIObject& root)
{
    COutputFile output;
    CGUIStreamWriterXML writer;
    writer.SetStreamingFile(output.Get());
    writer.WriteCommentTag("Dialog");
    writer.WriteStreamingFileHeader(1);
    root.WriteToStream(true);
    writer.WriteCommentTag("/Dialog");
    return output.Text();
}

// One entry block of a data-pool file. The counts are written as given, so
// that a test can state more than the block holds.
struct DataPoolFileEntry
{
    std::vector<int> observers;
    std::optional<int> observerCount; // none: the number of observers
    unsigned rows = 1;
    unsigned columns = 1;
    // Row by row; version 2 writes the first only, versions 0 and 1 none.
    std::vector<CGUIValue> values;
};

struct DataPoolFile
{
    int version = 3;
    int firstID = 1;
    std::optional<int> entryCount; // none: the number of entries
    std::vector<DataPoolFileEntry> entries;
};

inline std::string DataPoolFileText(const DataPoolFile& file)
{
    COutputFile output(1 << 20);
    CGUIStreamWriterXML writer;
    writer.SetStreamingFile(output.Get());
    writer.WriteCommentTag("DataPool");
    writer.WriteStreamingFileHeader(file.version);
    writer.WriteInt(file.firstID, "IDofFirstEntry");
    writer.WriteInt(file.entryCount.value_or(static_cast<int>(file.entries.size())), "NumberOfEntries");
    for (const DataPoolFileEntry& entry : file.entries)
    {
        writer.WriteCommentTag("DataPoolEntry");
        writer.WriteInt(entry.observerCount.value_or(static_cast<int>(entry.observers.size())),
                        "NumberOfObservers");
        writer.WriteCommentTag("Observers");
        for (int id : entry.observers)
            writer.WriteObjectID(id, "ObserverObjectID");
        writer.WriteCommentTag("/Observers");
        if (file.version == 2 && !entry.values.empty())
        {
            CGUIValue value(entry.values.front());
            value.WriteToStream(false);
        }
        if (file.version >= 3)
        {
            writer.WriteUInt(entry.rows, "RowCount");
            writer.WriteUInt(entry.columns, "ColumnCount");
            for (const CGUIValue& cell : entry.values)
            {
                CGUIValue value(cell);
                value.WriteToStream(false);
            }
        }
        writer.WriteCommentTag("/DataPoolEntry");
    }
    writer.WriteCommentTag("/DataPool");
    return output.Text();
}

#endif
