/*
 * Streams the shared file fields followed by the image format, and resolves the format and path
 * for the export. The format must stay last in both directions.
 */
#include "ResourceProject.h"
#include "ImageResourceProperties.h"

#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "QEVFixedNames.h"

namespace qev
{

ImageResourceProperties::ImageResourceProperties() : m_iExportFormat(0) {}

ImageResourceProperties::ImageResourceProperties(const Qo_String& fileName, bool bPermanent, bool bMarkedAsUsed,
                                                 int iExportFormat)
    : FileResourceProperties(fileName, bPermanent, bMarkedAsUsed), m_iExportFormat(iExportFormat)
{
}

void ImageResourceProperties::ReadFromStream(int version)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    ReadFileFields(WORKSPACE_IMAGES_FOLDER, version, 3);
    m_iExportFormat = version >= 2 ? pReader->ReadInt("ExportFormat") : 0;
    // Applies to a file of any version that holds the old code. The record then carries 3, so the
    // next save writes the new code.
    if (m_iExportFormat == OLD_RLE_FORMAT)
        m_iExportFormat = RLE_FORMAT;
}

void ImageResourceProperties::WriteToStream()
{
    WriteFileFields(WORKSPACE_IMAGES_FOLDER);
    CGUIStreamWriter::GetInstance()->WriteInt(m_iExportFormat, "ExportFormat");
}

int ImageResourceProperties::GetExportFormat()
{
    // A stored 0 is resolved only here; GetOwnExportFormat and the stream keep the 0.
    if (m_iExportFormat != 0)
        return m_iExportFormat;
    return ResourceProject::Get().DefaultImageExportFormat();
}

Qo_String ImageResourceProperties::GetExportFileName() const
{
    return ExportPathWithExportName(WORKSPACE_IMAGES_FOLDER);
}

} // namespace qev
