#ifndef ANIMATIONCHAINCONTROL_H
#define ANIMATIONCHAINCONTROL_H

#include "AnimationChainModifierObserver.h"
#include "AnimationListViewRow.h"
#include "CGUIObserver.h"
#include "IDManagerObserver.h"
#include "ImageResource_t.h"
#include "Qo_Types.h"

class CGUIBaseTextField;
class CGUIImage;
class CGUIInputField;

namespace qev
{

class AnimationChainModifier;
class AnimationCmdExecutor;
class IDManager;

// The row of one animation chain in the animation editor's chain list: the
// chain's name (the name of its chain ID in the project's animation ID
// manager), a repeat icon while the chain repeats and a play icon while it
// is the active chain. A double click renames the chain in place through a
// queued rename command; the name shown follows only when the ID manager
// reports the rename, so a refused name leaves the old one. The row never
// owns the chain, and exists only while a project is open.
class AnimationChainControl : public AnimationListViewRow,
                              public AnimationChainModifierObserver,
                              public CGUIObserver,
                              public IDManagerObserver
{
public:
    // The name field's place in a row of the given width.
    static constexpr float NAME_MARGIN = 28.0f;
    static constexpr float NAME_Y = 4.0f;
    static constexpr float NAME_HEIGHT = 24.0f;
    static constexpr float ICON_WIDTH = 18.0f;
    static constexpr Qo_Int32 NAME_FONT = 5;
    static constexpr Qo_Int32 SELECTED_COLOR = 26;
    static constexpr Qo_Int32 NORMAL_COLOR = 27;
    static constexpr ImageResource_t PLAY_IMAGE = 710;
    static constexpr ImageResource_t PLAY_SELECTED_IMAGE = 712;
    static constexpr ImageResource_t REPEAT_IMAGE = 747;
    static constexpr ImageResource_t REPEAT_SELECTED_IMAGE = 749;

    AnimationChainControl(AnimationCmdExecutor* pExecutor, AnimationChainModifier* pChain,
                          CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                          const float& fHeight, const ObjectHandle_t& objectID);
    AnimationChainControl(const AnimationChainControl&) = delete;
    AnimationChainControl& operator=(const AnimationChainControl&) = delete;
    // Leaves the animation ID manager and the chain.
    ~AnimationChainControl() override;

    // Handled while the name is not being edited; into the name otherwise.
    bool DoButtonDown(const float& fX, const float& fY) override;
    bool DoClick(const float& fX, const float& fY) override;
    // Opens the name for editing.
    bool DoDoubleClick(const float& fX, const float& fY) override;

    void SetSelected(bool bSelected) override;
    void Deselect() override;

    // The repeat icon follows the chain's flag, the name its chain ID.
    void OnChainChanged(AnimationChainModifier* pChain) override;
    void OnChainModifierDeleted(AnimationChainModifier* pChain) override;
    // A renamed animation chain ID.
    void OnIDManagerChanged(IDManagerKind_t kind, IDManagerChange_t change) override;
    // The name input's commit: a rename command is queued.
    using CGUIObserver::OnNotification;
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;

    AnimationChainModifier* GetChainModifier() const { return m_pChain; }
    bool IsControlOf(const CGUIObject* pObject) const;
    bool IsEditing() const;
    // The play icon shows whether the row is the active chain.
    void SetActive(bool bActive);
    bool IsActive() const { return m_bActive; }
    // The name of the chain's chain ID; nothing without a chain or before
    // the chain has its framework chain.
    void UpdateName();

    CGUIBaseTextField* GetNameField() const { return m_pNameText; }
    CGUIInputField* GetNameInput() const { return m_pNameInput; }
    CGUIImage* GetRepeatIcon() const { return m_pRepeatIcon; }
    CGUIImage* GetPlayIcon() const { return m_pPlayIcon; }

private:
    void SetLook(Qo_Int32 iColor, ImageResource_t repeatImage, ImageResource_t playImage);
    Qo_String CurrentName() const;

    AnimationChainModifier* m_pChain;
    AnimationCmdExecutor* m_pExecutor;
    CGUIInputField* m_pNameInput;
    CGUIBaseTextField* m_pNameText;
    CGUIImage* m_pRepeatIcon;
    CGUIImage* m_pPlayIcon;
    bool m_bActive;
    // The manager the row observes: a project being closed is no longer
    // open when its rows go, and they must still leave it.
    IDManager* m_pObservedManager;
};

} // namespace qev

#endif
