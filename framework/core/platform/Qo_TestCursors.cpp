/*
 * Hands out the address of one byte per shape as its cursor handle and later turns a shown handle
 * back into its shape by comparing addresses. The newest object is the installed one.
 */
#include "Qo_TestCursors.h"

namespace
{
Qo_TestCursors* s_pInstalled = nullptr;
} // namespace

Qo_TestCursors::Qo_TestCursors() : m_Handles(), m_Missing()
{
    s_pInstalled = this;
}

Qo_TestCursors::~Qo_TestCursors()
{
    s_pInstalled = nullptr;
}

void Qo_TestCursors::SetMissing(int iShape)
{
    if (iShape >= 0 && iShape < Qo_Cursor::SHAPE_COUNT)
        m_Missing[iShape] = true;
}

Qo_Cursor::Handle_t Qo_TestCursors::GetHandle(int iShape) const
{
    // The range is checked before m_Missing is read, so an unknown shape never indexes the array.
    if (iShape < 0 || iShape >= Qo_Cursor::SHAPE_COUNT || m_Missing[iShape])
        return nullptr;
    return &m_Handles[iShape];
}

Qo_TestCursors* Qo_TestCursors::GetInstalled()
{
    return s_pInstalled;
}

bool Qo_TestCursors::RecordShow(Qo_Cursor::Handle_t handle)
{
    for (int i = 0; i < Qo_Cursor::SHAPE_COUNT; ++i)
    {
        if (handle == &m_Handles[i])
        {
            m_Shown.push_back(i);
            return true;
        }
    }
    return false;
}
