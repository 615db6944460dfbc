#include "ProjectLock.h"

#include "CGUIFileSysWrapWin.h"
#include "Qo_File.h"
#include "Qo_FileSystem.h"
#include "Qo_PlatformFile.h"
#include "Qo_Process.h"

#include <cstdlib>
#include <memory>
#include <sstream>

namespace qev
{

namespace
{
const char* const MARK_HEAD = "QEV project lock";
// A mark is a few lines; anything larger is no mark of an editor.
constexpr unsigned MARK_SIZE_LIMIT = 4096;

std::string SystemText(const Qo_String& path)
{
    const std::unique_ptr<char[]> pText(path.ToUTF8Copy());
    return pText ? std::string(pText.get()) : std::string();
}
} // namespace

ProjectLock::~ProjectLock()
{
    Release();
}

Qo_String ProjectLock::PathIn(const Qo_String& folder)
{
    CGUIFileSysWrapWin* pFiles = CGUIFileSysWrapWin::GetInstance();
    return pFiles->MakePlatformPath(pFiles->AddTrailingSeparator(folder) + FILE_NAME);
}

std::string ProjectLock::MarkText()
{
    return std::string(MARK_HEAD) + "\nprocess " + std::to_string(Qo_GetProcessID()) + "\nhost " + Qo_GetHostName() +
           "\n";
}

ProjectLock::State_t ProjectLock::Inspect(const Qo_String& folder, Holder_t& holder)
{
    holder = Holder_t();
    const std::string path = SystemText(PathIn(folder));
    Qo_FindData_t entry;
    if (!Qo_FindEntry(path.c_str(), entry))
        return STATE_FREE;
    // A pipe or a device there is not read: it is no mark.
    Qo_PlatformFile file(path.c_str(), Qo_File::MODE_READ);
    const unsigned size = file.IsOpen() ? file.GetFileSize() : 0;
    if (!file.IsOpen() || size > MARK_SIZE_LIMIT)
        return STATE_STALE;
    std::string text(size, '\0');
    text.resize(size == 0 ? 0 : file.Read(text.data(), size));
    std::istringstream lines(text);
    std::string line;
    bool bHead = false;
    bool bProcess = false;
    while (std::getline(lines, line))
    {
        if (line == MARK_HEAD)
            bHead = true;
        else if (line.rfind("process ", 0) == 0)
        {
            char* pEnd = nullptr;
            holder.processID = std::strtoul(line.c_str() + 8, &pEnd, 10);
            bProcess = pEnd != nullptr && *pEnd == '\0' && holder.processID != 0;
        }
        else if (line.rfind("host ", 0) == 0)
            holder.host = line.substr(5);
    }
    if (!bHead || !bProcess)
        return STATE_STALE;
    if (holder.host != Qo_GetHostName())
        return STATE_HELD;
    if (holder.processID == Qo_GetProcessID())
        return STATE_OURS;
    return Qo_IsProcessRunning(holder.processID) ? STATE_HELD : STATE_STALE;
}

bool ProjectLock::Take(const Qo_String& folder)
{
    Release();
    const std::string path = SystemText(PathIn(folder));
    const std::string mark = MarkText();
    Holder_t holder;
    const State_t state = Inspect(folder, holder);
    if (state == STATE_OURS)
    {
        m_Folder = folder;
        return true;
    }
    // Another editor's mark goes only when the user said so; made anew in
    // one step, so that two editors taking it at once do not both have it.
    if (state != STATE_FREE)
        Qo_DeleteFile(path.c_str());
    if (!Qo_WriteNewFile(path.c_str(), mark.data(), mark.size()) || Inspect(folder, holder) != STATE_OURS)
        return false;
    m_Folder = folder;
    return true;
}

void ProjectLock::Release()
{
    if (m_Folder.IsEmpty())
        return;
    Holder_t holder;
    // A mark another editor took over meanwhile is its own.
    if (Inspect(m_Folder, holder) == STATE_OURS)
        Qo_DeleteFile(SystemText(PathIn(m_Folder)).c_str());
    m_Folder = Qo_String();
}

} // namespace qev
