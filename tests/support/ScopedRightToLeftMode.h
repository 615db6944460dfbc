#ifndef SCOPEDRIGHTTOLEFTMODE_H
#define SCOPEDRIGHTTOLEFTMODE_H

#include "CGUIText.h"

// Sets the framework-wide right-to-left text mode for one test and puts the
// previous mode back, so that no test leaks it into the next.
class ScopedRightToLeftMode
{
public:
    explicit ScopedRightToLeftMode(bool bRightToLeft) : m_bPrevious(CGUIText::GetRightToLeftMode())
    {
        CGUIText::SetRightToLeftMode(bRightToLeft);
    }
    ~ScopedRightToLeftMode() { CGUIText::SetRightToLeftMode(m_bPrevious); }

    ScopedRightToLeftMode(const ScopedRightToLeftMode&) = delete;
    ScopedRightToLeftMode& operator=(const ScopedRightToLeftMode&) = delete;

private:
    bool m_bPrevious;
};

#endif
