#include "PluginInterface.h"

#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIServices.h"
#include "CustomExtensionFactory.h"

#include <cstring>
#include <memory>
#include <string>

namespace
{
namespace PluginInterfaceRecords
{
// The element count that new[] stored in the 8 bytes before the first
// record: what the array really holds, whatever count the plug-in gave.
template <typename TRecord>
Qo_UInt64 AllocatedCount(const TRecord* pFirst)
{
    Qo_UInt64 count = 0;
    std::memcpy(&count, reinterpret_cast<const unsigned char*>(pFirst) - sizeof(count), sizeof(count));
    return count;
}

// Asks the plug-in for its array and appends the records whose key was not
// delivered by an earlier plug-in, adding their keys to the set; records of
// this plug-in that share a key are all kept. An empty key drops the
// record. The array is deleted as it was made, with delete[].
template <typename TRecord, typename TFunction, typename TKey>
void TakeRecords(TFunction pDeliver, TKey key, std::vector<TRecord>& records, std::set<Qo_String>& keys)
{
    if (pDeliver == nullptr)
        return;
    TRecord* pFirst = nullptr;
    Qo_UInt64 count = 0;
    pDeliver(&pFirst, &count);
    // A plug-in with nothing to deliver leaves the pointer alone.
    if (pFirst == nullptr)
        return;
    const std::unique_ptr<TRecord[]> pArray(pFirst);
    const Qo_UInt64 allocated = AllocatedCount(pFirst);
    if (count > allocated)
        count = allocated;
    // Keys as they were before this plug-in, so that its own records of one
    // key do not drop each other.
    const std::set<Qo_String> earlier = keys;
    for (Qo_UInt64 i = 0; i < count; ++i)
    {
        const Qo_String& recordKey = key(pFirst[i]);
        if (recordKey.IsEmpty() || earlier.count(recordKey) != 0)
            continue;
        records.push_back(pFirst[i]);
        keys.insert(recordKey);
    }
}

std::string Utf8Path(const Qo_String& path)
{
    const std::unique_ptr<char[]> pCopy(path.ToUTF8Copy());
    return pCopy != nullptr ? std::string(pCopy.get()) : std::string();
}

// The values the editor accepts from a plug-in.
constexpr Qo_Int32 EXPECTED_COMPILER_VERSION = 1;
constexpr Qo_Int32 RELEASE_BUILD_VERSION = 0;
} // namespace PluginInterfaceRecords
} // namespace

PluginInterface::PluginInterface(const Qo_String& path)
    : m_Path(path), m_pGetCustomEnumMappings(nullptr), m_pGetCustomRepetitions(nullptr)
{
}

PluginInterface::~PluginInterface()
{
    m_Library.Close();
    m_pGetCustomEnumMappings = nullptr;
    m_pGetCustomRepetitions = nullptr;
}

void PluginInterface::LogLoadError(const Qo_String& message)
{
    LogError("PluginInterface::Load: " + message);
}

bool PluginInterface::Load()
{
    const Qo_String file = FileSysWrap()->GetFileName(m_Path);
    std::string reason;
    if (!m_Library.Open(PluginInterfaceRecords::Utf8Path(m_Path), reason))
    {
        LogLoadError("Could not load plugin '" + file + "' (" +
                     Qo_String(reason.c_str(), 0, Qo_String::ENCODING_UTF8) + ").\n");
        return false;
    }

    const auto pGetVeltraVersion = m_Library.FindFunction<PluginGetVeltraVersion_t>("GetVeltraVersion");
    if (pGetVeltraVersion != nullptr && pGetVeltraVersion() > CGUI::GetVersionNumber())
    {
        LogLoadError(file + " is using a newer version of Veltra than the QEV. please consider updating.\n");
        return false;
    }

    const auto pInit = m_Library.FindFunction<PluginInit_t>("InitPlugin");
    const auto pRegister = m_Library.FindFunction<PluginRegisterExtensions_t>("RegisterExtensions");
    const auto pGetCompilerVersion = m_Library.FindFunction<PluginGetCompilerVersion_t>("GetCompilerVersion");
    const auto pGetBuildVersion = m_Library.FindFunction<PluginGetBuildVersion_t>("GetBuildVersion");
    if (pInit == nullptr || pRegister == nullptr || pGetCompilerVersion == nullptr || pGetBuildVersion == nullptr)
    {
        LogLoadError("Entry Point not found (" + file + ").\n");
        return false;
    }
    if (pGetCompilerVersion() != PluginInterfaceRecords::EXPECTED_COMPILER_VERSION)
    {
        LogLoadError("Incompatible Plugin. Compiler does not match (" + file + ").\n");
        return false;
    }
    if (pGetBuildVersion() != PluginInterfaceRecords::RELEASE_BUILD_VERSION)
    {
        LogLoadError(Qo_String("Incompatible Plugin. Build version does not match. Please provide a plugin built in ") +
                     "Release" + "-mode\n");
        return false;
    }

    pInit(CGUIComponentRegistry::GetInstance());
    pRegister(CustomExtensionFactory::GetInstance());
    if (const auto pGetVersion = m_Library.FindFunction<PluginGetVersion_t>("GetVersion"))
        pGetVersion();
    m_pGetCustomEnumMappings = m_Library.FindFunction<PluginGetCustomEnumMappings_t>("GetCustomEnumMappings");
    m_pGetCustomRepetitions = m_Library.FindFunction<PluginGetCustomRepetitions_t>("GetCustomRepetitions");
    if (const auto pGetMem = m_Library.FindFunction<PluginGetMem_t>("GetMem"))
        ::operator delete(pGetMem());
    return true;
}

void PluginInterface::GetCustomEnumMappingsAndRepetitions(std::vector<CustomEnumMapping_t>& mappings,
                                                          std::set<Qo_String>& typeTags,
                                                          std::vector<CustomRepetition_t>& repetitions,
                                                          std::set<Qo_String>& titleTags) const
{
    PluginInterfaceRecords::TakeRecords(
        m_pGetCustomEnumMappings, [](const CustomEnumMapping_t& record) -> const Qo_String& { return record.typeTag; },
        mappings, typeTags);
    PluginInterfaceRecords::TakeRecords(
        m_pGetCustomRepetitions, [](const CustomRepetition_t& record) -> const Qo_String& { return record.titleTag; },
        repetitions, titleTags);
}
