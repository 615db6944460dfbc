#ifndef FONTRESOURCEPROPERTIES_H
#define FONTRESOURCEPROPERTIES_H

#include "FileResourceProperties.h"

namespace qev
{

// A font's record in one font set: its file and flags, the framework's style
// code and size, and the font format of the export (0: the export
// configuration's default).
class FontResourceProperties : public FileResourceProperties
{
public:
    FontResourceProperties();
    FontResourceProperties(const Qo_String& fileName, int iStyle, unsigned uiSize, bool bPermanent,
                           bool bMarkedAsUsed, int iExportFormat);

    // From class version 2 on the export format, from 3 on the used mark.
    void ReadFromStream(int version) override;
    void WriteToStream() override;
    // The path relative to the fonts folder, with the exported file's name
    // once the export has given one.
    Qo_String GetExportFileName() const override;
    // The record's own format, else the active export configuration's
    // default font format.
    int GetExportFormat() override;
    unsigned GetFontSize() override { return m_uiFontSize; }

    int GetStyle() const { return m_iStyle; }
    unsigned GetSize() const { return m_uiFontSize; }
    // The format as stored; 0 stands for the configuration's default.
    int GetOwnExportFormat() const { return m_iExportFormat; }

private:
    int m_iStyle;
    unsigned m_uiFontSize;
    int m_iExportFormat;
};

} // namespace qev

#endif
