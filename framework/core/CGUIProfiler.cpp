#include "CGUIProfiler.h"

#include "CGUIComponentRegistry.h"

#include <new>

void CGUIProfiler::CreateInstance()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->HasProfiler())
    {
        return;
    }
    pRegistry->SetProfiler(new (std::nothrow) CGUIProfiler());
}

CGUIProfiler::~CGUIProfiler() = default;

void CGUIProfiler::FrameStart()
{
    if (m_bProfiling)
    {
        Qo_QueryCounter(m_FrameStart);
    }
}

void CGUIProfiler::InputWaitEnd()
{
    if (m_bProfiling)
    {
        Qo_QueryCounter(m_InputWaitEnd);
    }
}

void CGUIProfiler::FrameEnd()
{
}
