#ifndef CGUITRANSITIONCMD_H
#define CGUITRANSITIONCMD_H

#include "CGUICommand.h"
#include "CSafeGUIObjectPtr.h"
#include "ObjectHandle_t.h"
#include "Qo_String.h"

class CGUITransitionBase;

// Loads a dialog and brings it in over a source dialog with one of the
// dialog transitions; the source is deleted at the transition's end.
class CGUITransitionCmd : public CGUICommand
{
public:
    // The transition types, as dialog data names them.
    enum TransitionType_t
    {
        BLEND_ONLY = 0,
        BLEND_FADE = 1,
        BLEND_AND_SHRINK = 2,
        BLEND_AND_ZOOM = 3,
        PUSH_FROM_LEFT = 4,
        PUSH_FROM_RIGHT = 5,
        PUSH_FROM_TOP = 6,
        PUSH_FROM_BOTTOM = 7,
        ROTATE_X_AXIS_CW = 8,
        ROTATE_X_AXIS_CCW = 9,
        ROTATE_Y_AXIS_CW = 10,
        ROTATE_Y_AXIS_CCW = 11,
        DISSOLVE = 12,
        BLEND_ONLY_SIMPLE = 13,
        BLEND_FADE_SIMPLE = 14,
        ENTER_FROM_LEFT = 15,
        ENTER_FROM_RIGHT = 16,
        ENTER_FROM_TOP = 17,
        ENTER_FROM_BOTTOM = 18,
        LEAVE_TO_LEFT = 19,
        LEAVE_TO_RIGHT = 20,
        LEAVE_TO_TOP = 21,
        LEAVE_TO_BOTTOM = 22
    };

    // Streaming constructor: easing type 1, transition time 1000 ms.
    CGUITransitionCmd();
    // Easing type 1.
    CGUITransitionCmd(const int& iTransitionType, const ObjectHandle_t& sourceObjectID,
                      const Qo_String& destDialogFileName, const int& iTransitionTime);
    ~CGUITransitionCmd() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Problems are logged; every exception stays inside.
    void Do() override;

    // The transition of the type with the time and easing; null for a type
    // without one.
    static CGUITransitionBase* CreateTransition(const int& iTransitionType, const unsigned& uiTime,
                                                const int& iEasingType);

    const Qo_String& GetDestDialogFileName() const { return m_DestDialogFileName; }
    ObjectHandle_t GetSourceObjectID() const { return m_SourceObjectID; }
    int GetTransitionType() const { return m_iTransitionType; }
    int GetEasingType() const { return m_iEasingType; }
    void SetEasingType(const int& iEasingType) { m_iEasingType = iEasingType; }
    int GetTransitionTime() const { return m_iTransitionTime; }
    // The transition the last Do started, while it runs; the transition
    // deletes itself at its end.
    CGUITransitionBase* GetTransition() const;

private:
    Qo_String m_DestDialogFileName;
    ObjectHandle_t m_SourceObjectID;
    int m_iTransitionType;
    int m_iEasingType;
    int m_iTransitionTime;
    CSafeGUIObjectPtr m_Transition;
};

#endif // CGUITRANSITIONCMD_H
