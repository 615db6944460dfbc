#ifndef CGUISETOBJECTSTATECMD_H
#define CGUISETOBJECTSTATECMD_H

#include "CGUICommand.h"
#include "ObjectHandle_t.h"

// Sets (or toggles) the focusable, invisible, grayed-out and disabled states
// of an object; a composite passes them on to its whole subtree.
class CGUISetObjectStateCmd : public CGUICommand
{
public:
    CGUISetObjectStateCmd();
    CGUISetObjectStateCmd(const ObjectHandle_t& targetObjectID, const bool& bToggle, const bool& bFocussable,
                          const bool& bInvisible, const bool& bGrayedOut, const bool& bDisabled);
    ~CGUISetObjectStateCmd() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Without toggle all four states take the command's values; with toggle
    // only the states whose flag is set turn to the opposite of the
    // object's current one.
    void Do() override;

    ObjectHandle_t GetTargetObjectID() const { return m_TargetObjectID; }
    bool GetToggle() const { return m_bToggle; }
    bool GetFocussable() const { return m_bFocussable; }
    bool GetInvisible() const { return m_bInvisible; }
    bool GetGrayedOut() const { return m_bGrayedOut; }
    bool GetDisabled() const { return m_bDisabled; }

private:
    ObjectHandle_t m_TargetObjectID;
    bool m_bToggle;
    bool m_bFocussable;
    bool m_bInvisible;
    bool m_bGrayedOut;
    bool m_bDisabled;
};

#endif // CGUISETOBJECTSTATECMD_H
