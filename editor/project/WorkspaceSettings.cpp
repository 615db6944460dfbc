#include "WorkspaceSettings.h"

#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "ExportConfiguration.h"
#include "Qo_File.h"

namespace qev
{

namespace
{
const char* const DEFAULT_CONFIGURATION_NAME = "Default";

// Detaches the file from the current reader however the reading ends.
class ReaderFileGuard
{
public:
    explicit ReaderFileGuard(Qo_File* pFile) : m_pReader(CGUIStreamReader::GetInstance())
    {
        m_pReader->SetStreamingFile(pFile);
    }
    ~ReaderFileGuard() { m_pReader->ClearStreamingFile(); }
    ReaderFileGuard(const ReaderFileGuard&) = delete;
    ReaderFileGuard& operator=(const ReaderFileGuard&) = delete;

private:
    CGUIStreamReader* m_pReader;
};
} // namespace

WorkspaceSettings::WorkspaceSettings(Workspace* pWorkspace)
    : m_pWorkspace(pWorkspace),
      m_bCopyIdenticalFiles(true),
      m_bOlderVersion(false),
      m_bDialogsRepaired(false),
      m_ActiveExportConfigurationName(DEFAULT_CONFIGURATION_NAME)
{
    m_ExportConfigurations[Qo_String(DEFAULT_CONFIGURATION_NAME)] = std::make_unique<ExportConfiguration>();
}

WorkspaceSettings::~WorkspaceSettings() = default;

ExportConfiguration& WorkspaceSettings::GetExportConfiguration(const Qo_String& name)
{
    std::unique_ptr<ExportConfiguration>& pConfiguration = m_ExportConfigurations[name];
    if (pConfiguration == nullptr)
        pConfiguration = std::make_unique<ExportConfiguration>();
    return *pConfiguration;
}

ExportConfiguration& WorkspaceSettings::GetActiveExportConfiguration()
{
    return GetExportConfiguration(m_ActiveExportConfigurationName);
}

std::vector<Qo_String> WorkspaceSettings::GetExportConfigurationNames() const
{
    std::vector<Qo_String> names;
    for (const auto& entry : m_ExportConfigurations)
        names.push_back(entry.first);
    return names;
}

void WorkspaceSettings::WriteExportConfigurations(Qo_File* pFile)
{
    pFile->Rewind();
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->SetStreamingFile(pFile);
    pWriter->WriteCommentTag("ExportConfigurations");
    pWriter->WriteInt(ExportConfiguration::RECORD_VERSION, "FileVersion");
    pWriter->WriteInt(static_cast<Qo_Int32>(m_ExportConfigurations.size()), "ExportConfigurationsCount");
    for (const auto& entry : m_ExportConfigurations)
    {
        pWriter->WriteString(entry.first, "ExportConfigurationName");
        entry.second->Write();
    }
    pWriter->WriteCommentTag("/ExportConfigurations");
}

void WorkspaceSettings::ReadExportConfigurations(Qo_File* pFile)
{
    const ReaderFileGuard guard(pFile);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("ExportConfigurations");
    // A newer version reads as the newest this reader knows.
    const Qo_Int32 version = pReader->ReadInt("FileVersion");
    const Qo_Int32 count = pReader->ReadInt("ExportConfigurationsCount");
    m_ExportConfigurations.clear();
    // Every configuration is read before the next is made, so a count
    // larger than the file ends in the reader's refusal.
    for (Qo_Int32 i = 0; i < count; ++i)
    {
        const Qo_String name = pReader->ReadString("ExportConfigurationName");
        std::unique_ptr<ExportConfiguration>& pConfiguration = m_ExportConfigurations[name];
        if (pConfiguration == nullptr)
        {
            pConfiguration = std::make_unique<ExportConfiguration>();
            pConfiguration->Read(version);
        }
        else
        {
            // A name given twice: its second block is read past into a
            // scratch configuration, so that the next name is met where it
            // stands, and dropped.
            ExportConfiguration scratch;
            scratch.Read(version);
        }
    }
    pReader->DeleteCommentTag("/ExportConfigurations");
}

} // namespace qev
