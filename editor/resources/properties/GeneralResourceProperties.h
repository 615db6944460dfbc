#ifndef GENERALRESOURCEPROPERTIES_H
#define GENERALRESOURCEPROPERTIES_H

#include "FileResourceProperties.h"

namespace qev
{

// A general resource's record in one set: its file and flags, nothing
// else. The used mark is stored from class version 2 on.
class GeneralResourceProperties : public FileResourceProperties
{
public:
    GeneralResourceProperties() = default;
    GeneralResourceProperties(const Qo_String& fileName, bool bPermanent, bool bMarkedAsUsed)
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
