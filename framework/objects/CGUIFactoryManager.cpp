#include "CGUIFactoryManager.h"

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamingControlException.h"
#include "CGUIStreamingException.h"
#include "CGUITrace.h"
#include "Qo_String.h"

namespace
{
void LogError(const char* message)
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log("ERROR: ", message, "", "");
}
} // namespace

void CGUIFactoryManager::CreateInstance()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (!pRegistry->HasFactoryManager())
        pRegistry->SetFactoryManager(new CGUIFactoryManager());
}

CGUIFactoryManager::~CGUIFactoryManager() = default;

void CGUIFactoryManager::CheckNofFactoryEntries()
{
    LogError("CGUIFactoryManager::CheckNofFactoryEntries: There are no factories in the factory list. Please create "
             "and add at least the standard factory.\n");
    throw CGUIException();
}

bool CGUIFactoryManager::ReadAbsentPart(const char* classIDTag)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("");
    if (pReader->ReadInt(classIDTag) != 0)
        return false;
    pReader->DeleteCommentTag("");
    return true;
}

CGUIObject* CGUIFactoryManager::LoadDialogFromStream()
{
    try
    {
        if (ReadAbsentPart("ControlClassID"))
            return nullptr;
        CheckNofFactoryEntries();
    }
    catch (CGUIStreamingControlException&)
    {
        throw;
    }
    catch (CGUIStreamingException& e)
    {
        // The enclosing composite readers expect the control form, which
        // carries the part read so far (none here) up the tree.
        throw CGUIStreamingControlException(e);
    }
    catch (...)
    {
        LogError("CGUIFactoryManager::LoadDialogFromStream: Could not load dialog from streaming file.\n");
        throw;
    }
    return nullptr;
}

CGUILayouter* CGUIFactoryManager::LoadLayouterFromStream()
{
    try
    {
        if (ReadAbsentPart("LayouterClassID"))
            return nullptr;
        CheckNofFactoryEntries();
    }
    catch (...)
    {
        LogError("CGUIFactoryManager::LoadLayouterFromStream: Could not load layouter from streaming file.\n");
        throw;
    }
    return nullptr;
}

CGUIBehaviourDecorator* CGUIFactoryManager::LoadBehaviourFromStream()
{
    try
    {
        if (ReadAbsentPart("BehaviourClassID"))
            return nullptr;
        CheckNofFactoryEntries();
    }
    catch (...)
    {
        LogError("CGUIFactoryManager::LoadBehaviourFromStream: Could not load behaviour from streaming file.\n");
        throw;
    }
    return nullptr;
}
