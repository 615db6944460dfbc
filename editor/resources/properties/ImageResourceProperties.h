#ifndef IMAGERESOURCEPROPERTIES_H
#define IMAGERESOURCEPROPERTIES_H

#include "FileResourceProperties.h"

namespace qev
{

// An image's record in one image set: its file and flags and the image
// format of the export (0: the export configuration's default).
class ImageResourceProperties : public FileResourceProperties
{
public:
    // The format code files of old once used for what is now RLE.
    static constexpr int OLD_RLE_FORMAT = 5;
    static constexpr int RLE_FORMAT = 3;

    ImageResourceProperties();
    ImageResourceProperties(const Qo_String& fileName, bool bPermanent, bool bMarkedAsUsed, int iExportFormat);

    // From class version 2 on the export format, from 3 on the used mark.
    void ReadFromStream(int version) override;
    void WriteToStream() override;
    // The path relative to the images folder, with the exported file's name
    // once the export has given one.
    Qo_String GetExportFileName() const override;
    // The record's own format, else the active export configuration's
    // default image format.
    int GetExportFormat() override;

    // The format as stored; 0 stands for the configuration's default.
    int GetOwnExportFormat() const { return m_iExportFormat; }

private:
    int m_iExportFormat;
};

} // namespace qev

#endif
