#ifndef REFERENCEMATCHER_H
#define REFERENCEMATCHER_H

#include "Qo_Types.h"

#include <memory>
#include <vector>

class CGUICompositeObject;
class CGUIObject;

// One object of a tree that the matcher compares, with its children when it
// is a composite, in the composite's child order.
struct ReferenceNode_t
{
    enum State_t
    {
        STATE_NOT_VISITED = 0,
        // Handled without a counterpart in the other tree.
        STATE_UNMATCHED = 1,
        STATE_MATCHED = 2
    };

    Qo_UInt32 state = STATE_NOT_VISITED;
    Qo_Int32 objectID = 0;
    // Not owned.
    CGUIObject* pObject = nullptr;
    Qo_UInt32 childCount = 0;
    std::vector<std::unique_ptr<ReferenceNode_t>> children;
};

// Keeps what the user set up on an existing dialog when the dialog is
// imported again: an imported object takes over the settings (behaviour,
// layouter, command, texts, values, flags) of the existing object with its
// object ID when both are of one class, and existing objects that no
// imported one matches move into the imported container of their parent's
// ID. Geometry, images and IDs stay those of the import. The trees are
// walked without recursion, as imported documents may nest deeply.
class ReferenceMatcher
{
public:
    // The modes of Apply.
    static constexpr int MATCH_BY_OBJECT_ID = 1;

    ReferenceMatcher();
    ~ReferenceMatcher();
    ReferenceMatcher(const ReferenceMatcher&) = delete;
    ReferenceMatcher& operator=(const ReferenceMatcher&) = delete;

    // Neither is owned.
    void SetObjects(CGUICompositeObject* pReference, CGUICompositeObject* pImported);
    // Mode 1 builds both trees and matches them; any other mode does nothing.
    void Apply(int iMode);

    void BuildTrees();
    // A node for a composite and its subtree; none for anything else.
    static std::unique_ptr<ReferenceNode_t> BuildNode(CGUIObject* pObject);
    static void AddChildNodes(ReferenceNode_t& node, CGUICompositeObject& composite);
    // The first node of that ID in pre-order; null when none.
    static ReferenceNode_t* FindNode(ReferenceNode_t* pNode, Qo_Int32 objectID);
    // The imported node and every node below it against the reference tree.
    void MatchNode(ReferenceNode_t* pImported, ReferenceNode_t* pReferenceRoot);
    // Moves the reference objects that nothing matched into the imported
    // tree, below the node and its subtree.
    void CarryOverUnmatched(ReferenceNode_t* pImportedRoot, ReferenceNode_t* pReference);

    ReferenceNode_t* GetReferenceTree() const { return m_pReferenceTree.get(); }
    ReferenceNode_t* GetImportedTree() const { return m_pImportedTree.get(); }

private:
    // O takes over Q's settings; the two are of one class.
    static void TakeOverSettings(CGUIObject& imported, CGUIObject& reference);

    CGUICompositeObject* m_pReferenceObject;
    std::unique_ptr<ReferenceNode_t> m_pReferenceTree;
    CGUICompositeObject* m_pImportedObject;
    std::unique_ptr<ReferenceNode_t> m_pImportedTree;
};

#endif
