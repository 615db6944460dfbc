#ifndef CHECKEDMEMBER_H
#define CHECKEDMEMBER_H

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUITrace.h"

#include <memory>

// The owned member an accessor hands out. A missing one is a broken set-up:
// the accessor's message goes to the log as an "ERROR: " line and
// CGUIException is thrown.
template <typename T>
T* CheckedMember(const std::unique_ptr<T>& pMember, const char* pNullMessage)
{
    if (pMember == nullptr)
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log("ERROR: ", pNullMessage, "", "");
        throw CGUIException();
    }
    return pMember.get();
}

#endif
