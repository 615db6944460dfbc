#ifndef CPEXLRESOURCEFILE_H
#define CPEXLRESOURCEFILE_H

#include "decoders/Pexl_File.h"

class Qo_File;

// A framework file handed to the renderer's image decoders. The decoders get
// no view of the file's memory: the file goes back to the resource-file
// handler after decoding, so every bitmap must hold its own copy.
class CPexlResourceFile : public Pexl_File
{
public:
    // The file stays the caller's and must outlive this object.
    explicit CPexlResourceFile(Qo_File& file);

    size_t Read(void* buffer, size_t count) override;
    bool Seek(int64_t offset, Origin origin) override;
    uint64_t GetPosition() const override;
    uint64_t GetSize() const override;
    const uint8_t* GetData() const override;

private:
    Qo_File& m_File;
};

#endif
