#ifndef CGUISETOBJECTVISUALSCMD_H
#define CGUISETOBJECTVISUALSCMD_H

#include "CGUICommand.h"
#include "ObjectHandle_t.h"
#include "Qo_Types.h"

// Moves, resizes and fades an object, at once or through animations that
// run in parallel, each group with its own duration and easing.
class CGUISetObjectVisualsCmd : public CGUICommand
{
public:
    // One group: position (x, y) or size (width, height); the alpha group
    // uses the first target only.
    struct VisualGroup_t
    {
        bool bActive = false;
        float fTarget1 = 0.0f;
        float fTarget2 = 0.0f;
        bool bAnimate = false;
        Qo_UInt32 uiDuration = 0;
        int iEasingType = 0;
    };

    CGUISetObjectVisualsCmd();
    CGUISetObjectVisualsCmd(const ObjectHandle_t& targetObjectID, const bool& bPositionActive,
                            const float& fTargetX, const float& fTargetY, const bool& bPositionAnimate,
                            const Qo_UInt32& uiPositionDuration, const int& iPositionEasingType,
                            const bool& bSizeActive, const float& fTargetWidth, const float& fTargetHeight,
                            const bool& bSizeAnimate, const Qo_UInt32& uiSizeDuration, const int& iSizeEasingType,
                            const bool& bAlphaActive, const Qo_UByte& ubTargetAlpha, const bool& bAlphaAnimate,
                            const Qo_UInt32& uiAlphaDuration, const int& iAlphaEasingType);
    ~CGUISetObjectVisualsCmd() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Position, size, alpha, each when its group is active; nothing without
    // the object.
    void Do() override;

    ObjectHandle_t GetTargetObjectID() const { return m_TargetObjectID; }
    const VisualGroup_t& GetPosition() const { return m_Position; }
    const VisualGroup_t& GetSize() const { return m_Size; }
    const VisualGroup_t& GetAlpha() const { return m_Alpha; }
    Qo_UByte GetTargetAlpha() const { return m_ubTargetAlpha; }

private:
    ObjectHandle_t m_TargetObjectID;
    VisualGroup_t m_Position;
    VisualGroup_t m_Size;
    VisualGroup_t m_Alpha;
    Qo_UByte m_ubTargetAlpha;
};

#endif // CGUISETOBJECTVISUALSCMD_H
