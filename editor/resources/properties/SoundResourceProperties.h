#ifndef SOUNDRESOURCEPROPERTIES_H
#define SOUNDRESOURCEPROPERTIES_H

#include "FileResourceProperties.h"

namespace qev
{

// A sound's record in one set: its file and flags, nothing else. The used
// mark is stored from class version 2 on.
class SoundResourceProperties : public FileResourceProperties
{
public:
    SoundResourceProperties() = default;
    SoundResourceProperties(const Qo_String& fileName, bool bPermanent, bool bMarkedAsUsed)
        : FileResourceProperties(fileName, bPermanent, bMarkedAsUsed)
    {
    }

    void ReadFromStream(int version) override;
    void WriteToStream() override;
    // The path relative to the kind's folder; the export copies the file
    // under its own name.
    Qo_String GetExportFileName() const override;
};

} // namespace qev

#endif
