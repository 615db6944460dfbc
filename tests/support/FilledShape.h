#ifndef FILLEDSHAPE_H
#define FILLEDSHAPE_H

// A shape filled in one colour over its whole rectangle, without an outline
// (a transparent line colour draws nothing).

#include "CGUICompositeObject.h"
#include "CGUIPoint.h"
#include "CGUIShape.h"

#include <vector>

inline CGUIShape* NewFilledShape(CGUICompositeObject* pParent, float fX, float fY, float fWidth, float fHeight,
                                 Qo_UInt32 uiFill, ObjectHandle_t id = ObjectHandle_t(0))
{
    auto* pShape = new CGUIShape(pParent, fX, fY, fWidth, fHeight, id);
    pShape->SetPoints({CGUIPoint(0, 0), CGUIPoint(fWidth, 0), CGUIPoint(fWidth, fHeight), CGUIPoint(0, fHeight)});
    pShape->SetFilled(true);
    pShape->SetColor(CGUIShape::FILL_COLOR, uiFill);
    pShape->SetColor(CGUIShape::BORDER_COLOR, 0);
    return pShape;
}

#endif
