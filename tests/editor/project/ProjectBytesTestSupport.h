#ifndef PROJECTBYTESTESTSUPPORT_H
#define PROJECTBYTESTESTSUPPORT_H

#include "MemFile.h"
#include "Qo_String.h"

#include <memory>
#include <string>

// The bytes of the project's files as the tests give them to a reader and
// read them back from a writer.
class ProjectBytes
{
protected:
    // A memory file holding the bytes, for a reader.
    static std::unique_ptr<qev::MemFile> FileOf(const std::string& bytes)
    {
        auto pFile = std::make_unique<qev::MemFile>(Qo_String("test.xml"));
        pFile->Write(bytes.data(), static_cast<unsigned>(bytes.size()));
        pFile->Rewind();
        return pFile;
    }
    static std::string BytesOf(qev::MemFile& file)
    {
        return std::string(static_cast<const char*>(file.GetDataPtr()), file.GetFileSize());
    }
};

#endif
