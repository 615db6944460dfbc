#ifndef ANIMATIONCHAINCONTROL_H
#define ANIMATIONCHAINCONTROL_H

#include "CGUICompositeObject.h"
#include "Qo_Types.h"

class CGUIBaseTextField;

namespace qev
{

class AnimationChainModifier;

// The row of one animation chain in the animation editor's chain list. So
// far it shows the chain's name, the name of its chain ID in the project's
// animation ID manager, in a text field that the tool tip reads; the icons,
// the selection look and renaming in place join it with the chain list. The
// row never owns the chain. It exists only while a project is open.
class AnimationChainControl : public CGUICompositeObject
{
public:
    // The name field's place in a row of the given width.
    static constexpr float NAME_MARGIN = 28.0f;
    static constexpr float NAME_Y = 4.0f;
    static constexpr float NAME_HEIGHT = 24.0f;
    static constexpr float ICON_WIDTH = 18.0f;
    static constexpr Qo_Int32 NAME_FONT = 5;

    AnimationChainControl(AnimationChainModifier* pChain, CGUICompositeObject* pParent, const float& fX,
                          const float& fY, const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID);
    AnimationChainControl(const AnimationChainControl&) = delete;
    AnimationChainControl& operator=(const AnimationChainControl&) = delete;
    ~AnimationChainControl() override;

    AnimationChainModifier* GetChainModifier() const { return m_pChain; }
    // A child of the row.
    CGUIBaseTextField* GetNameField() const { return m_pNameText; }
    // The name of the chain's chain ID; nothing without a chain or before
    // the chain has its framework chain.
    void UpdateName();

private:
    AnimationChainModifier* m_pChain;
    CGUIBaseTextField* m_pNameText;
};

} // namespace qev

#endif
