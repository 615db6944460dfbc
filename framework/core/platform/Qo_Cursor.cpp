#include "Qo_Cursor.h"

#include "Qo_TestCursors.h"

#include <SDL.h>

namespace
{
// The loaded cursors with the video subsystem reference that keeps them
// alive: SDL frees every cursor when its video subsystem shuts down, so the
// table holds a reference of its own from the first load to the process end.
class CursorTable
{
public:
    CursorTable() : m_Cursors(), m_bVideo(false) {}
    ~CursorTable()
    {
        for (SDL_Cursor*& pCursor : m_Cursors)
        {
            if (pCursor != nullptr)
                SDL_FreeCursor(pCursor);
            pCursor = nullptr;
        }
        if (m_bVideo)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    CursorTable(const CursorTable&) = delete;
    CursorTable& operator=(const CursorTable&) = delete;

    SDL_Cursor* Load(int iShape)
    {
        if (m_Cursors[iShape] != nullptr)
            return m_Cursors[iShape];
        if (!m_bVideo)
        {
            // No display: no cursors, and the next load asks again.
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
                return nullptr;
            m_bVideo = true;
        }
        static const SDL_SystemCursor s_Shapes[Qo_Cursor::SHAPE_COUNT] = {
            SDL_SYSTEM_CURSOR_ARROW,    SDL_SYSTEM_CURSOR_SIZENWSE, SDL_SYSTEM_CURSOR_SIZEWE, SDL_SYSTEM_CURSOR_SIZENS,
            SDL_SYSTEM_CURSOR_SIZENESW, SDL_SYSTEM_CURSOR_SIZEALL,  SDL_SYSTEM_CURSOR_NO,     SDL_SYSTEM_CURSOR_HAND};
        m_Cursors[iShape] = SDL_CreateSystemCursor(s_Shapes[iShape]);
        return m_Cursors[iShape];
    }

    bool IsLoaded(Qo_Cursor::Handle_t handle) const
    {
        for (SDL_Cursor* pCursor : m_Cursors)
        {
            if (pCursor != nullptr && pCursor == handle)
                return true;
        }
        return false;
    }

private:
    SDL_Cursor* m_Cursors[Qo_Cursor::SHAPE_COUNT];
    bool m_bVideo;
};

CursorTable& CursorTableInstance()
{
    static CursorTable s_Table;
    return s_Table;
}
} // namespace

Qo_Cursor::Handle_t Qo_Cursor::Load(int iShape)
{
    if (iShape < 0 || iShape >= SHAPE_COUNT)
        return nullptr;
    if (Qo_TestCursors* pTest = Qo_TestCursors::GetInstalled())
        return pTest->GetHandle(iShape);
    return CursorTableInstance().Load(iShape);
}

void Qo_Cursor::Show(Handle_t handle)
{
    if (handle == nullptr)
        return;
    if (Qo_TestCursors* pTest = Qo_TestCursors::GetInstalled())
    {
        pTest->RecordShow(handle);
        return;
    }
    CursorTable& table = CursorTableInstance();
    if (table.IsLoaded(handle))
        SDL_SetCursor(static_cast<SDL_Cursor*>(const_cast<void*>(handle)));
}
