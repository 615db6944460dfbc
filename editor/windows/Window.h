#ifndef QEV_WINDOW_H
#define QEV_WINDOW_H

#include "CGUICompositeObject.h"
#include "Qo_String.h"
#include "Qo_Types.h"

namespace qev
{

// The frame of every editor window (tool windows, dialogs, message boxes).
// So far it keeps its title and window flags and its settings block of the
// user settings file.
class Window : public CGUICompositeObject
{
public:
    Window(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth, const float& fHeight,
           const Qo_String& title, Qo_UInt32 uiFlags, const ObjectHandle_t& objectID);
    ~Window() override;

    const Qo_String& GetTitle() const { return m_Title; }
    void SetTitle(const Qo_String& title) { m_Title = title; }
    Qo_UInt32 GetFlags() const { return m_uiFlags; }

    // The window's block of the user settings file on the current reader or
    // writer: "ClassVersion", the geometry, "Invisible", "SizeState" and
    // "Locked". Reading applies the geometry (truncated to whole pixels) and
    // the visibility; a stream failure is thrown on.
    virtual void ReadSettings(Qo_Int32 iFileVersion);
    virtual void WriteSettings(Qo_Int32 iFileVersion, bool bWriteClassID);

private:
    Qo_String m_Title;
    Qo_UInt32 m_uiFlags;
};

} // namespace qev

#endif
