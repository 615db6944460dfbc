/*
 * Streams a font record and works out its export format and path. The base class supplies the path
 * handling, but the elements are read and written here, because fonts use their own names and
 * order. Reading must follow the order of writing.
 */
#include "ResourceProject.h"
#include "FontResourceProperties.h"

#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "QEVFixedNames.h"

namespace qev
{

FontResourceProperties::FontResourceProperties() : m_iStyle(0), m_uiFontSize(0), m_iExportFormat(0) {}

FontResourceProperties::FontResourceProperties(const Qo_String& fileName, int iStyle, unsigned uiSize,
                                               bool bPermanent, bool bMarkedAsUsed, int iExportFormat)
    : FileResourceProperties(fileName, bPermanent, bMarkedAsUsed), m_iStyle(iStyle), m_uiFontSize(uiSize),
      m_iExportFormat(iExportFormat)
{
}

void FontResourceProperties::ReadFromStream(int version)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    m_FileName = PathInFolder(WORKSPACE_FONTS_FOLDER, pReader->ReadString("FontName"));
    m_uiFontSize = static_cast<unsigned>(pReader->ReadInt("FontSize"));
    m_iStyle = pReader->ReadInt("Style");
    m_bPermanent = pReader->ReadBool("Permanent");
    // The two version limits differ: a version 2 file has an export format but no used mark, and a
    // version 1 file has neither.
    m_bMarkedAsUsed = ReadMarkedAsUsed(version, 3);
    m_iExportFormat = version >= 2 ? pReader->ReadInt("ExportFormat") : 0;
}

void FontResourceProperties::WriteToStream()
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    // A font outside the fonts folder keeps its whole path.
    pWriter->WriteString(StoredName(WORKSPACE_FONTS_FOLDER, true), "FontName");
    pWriter->WriteInt(static_cast<int32_t>(m_uiFontSize), "FontSize");
    pWriter->WriteInt(m_iStyle, "Style");
    pWriter->WriteBool(m_bPermanent, "Permanent");
    pWriter->WriteBool(m_bMarkedAsUsed, "MarkedAsUsed");
    pWriter->WriteInt(m_iExportFormat, "ExportFormat");
}

int FontResourceProperties::GetExportFormat()
{
    // The default is looked up at each call and not stored, so a record with 0 follows a later
    // change of it.
    if (m_iExportFormat != 0)
        return m_iExportFormat;
    return ResourceProject::Get().DefaultFontExportFormat();
}

Qo_String FontResourceProperties::GetExportFileName() const
{
    return ExportPathWithExportName(WORKSPACE_FONTS_FOLDER);
}

} // namespace qev
