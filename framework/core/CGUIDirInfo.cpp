#include "CGUIDirInfo.h"

#include "CGUIFileSysWrapWin.h"

CGUIDirInfo::CGUIDirInfo(const Qo_String& path, const Qo_String& basePath)
{
    CGUIFileSysWrapWin* pWrap = CGUIFileSysWrapWin::GetInstance();
    m_Path = pWrap->MakePlatformPath(path);
    m_BasePath = basePath.IsEmpty() ? pWrap->GetCurrentPath() : pWrap->MakePlatformPath(basePath);
}

CGUIDirInfo::~CGUIDirInfo() = default;
