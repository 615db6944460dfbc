#include "BehaviourAttributeManager.h"

#include "CGUIBehaviourDecorator.h"
#include "CGUIObject.h"

#include <memory>

namespace
{

// A behaviour is deleted by the object it acts on: once the prototype has
// been streamed, a bare object takes it over and deletes it with itself,
// also when the streaming failed.
class PrototypeDisposal
{
public:
    explicit PrototypeDisposal(CGUIBehaviourDecorator* pBehaviour) : m_pBehaviour(pBehaviour) {}
    PrototypeDisposal(const PrototypeDisposal&) = delete;
    PrototypeDisposal& operator=(const PrototypeDisposal&) = delete;
    ~PrototypeDisposal()
    {
        if (m_pBehaviour == nullptr)
            return;
        const std::unique_ptr<CGUIObject> pOwner = std::make_unique<CGUIObject>(nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0);
        pOwner->SetBehaviour(m_pBehaviour);
    }

private:
    CGUIBehaviourDecorator* m_pBehaviour;
};

} // namespace

bool qev::BehaviourAttributeManager::AddBehaviour(const int& classID, const Qo_String& name,
                                                  CGUIBehaviourDecorator* pPrototype)
{
    const PrototypeDisposal disposal(pPrototype);
    return AddExtension(classID, name, pPrototype, false);
}
