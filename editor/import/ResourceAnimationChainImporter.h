#ifndef RESOURCEANIMATIONCHAINIMPORTER_H
#define RESOURCEANIMATIONCHAINIMPORTER_H

#include "ResourceImporter.h"

#include <map>
#include <vector>

namespace qev
{

// The dialog import's animation chains: the start and stop commands of an
// imported dialog name chains of the source export, whose animations file
// ("Animations": the animations, then the chains) says what each one plays.
// The first time a dialog names a chain, the chain comes into the project as
// a new chain of the animation editor with new animations (their animated
// objects, images and other IDs remapped like the dialogs' own); later
// references get the same chain ID. A chain that cannot come along (no
// animations file, no such chain, a fault in the file) becomes 0, and the
// object that named it is noted for the import's result.
class ResourceAnimationChainImporter : public ResourceImporter
{
public:
    ResourceAnimationChainImporter();
    ~ResourceAnimationChainImporter() override;

    // Reads which chains the file holds, which animations each plays at what
    // offset, and where each animation's block lies; nothing is made yet.
    void PrepareResourcesFromFile(const Qo_String& rootFolder, const Qo_String& animationsFile) override;
    Qo_Int32 MapResourceID(Qo_Int32 sourceID) override;

    // The object (a project object ID, 0 for one without) of the dialog being
    // loaded named a chain that did not come along.
    void NoteDroppedChain(Qo_Int32 objectID);
    // Each such object once, as "<dialog>: <object ID name>", in the order
    // they were met.
    const std::vector<Qo_String>& GetDroppedChainObjects() const { return m_Dropped; }

    // A chain of the file: its type, whether it repeats, and each entry's
    // source animation ID and offset; the project's chain ID once made.
    struct SourceChain_t
    {
        int iChainType = 0;
        bool bCyclic = false;
        std::vector<std::pair<Qo_Int32, Qo_Int32>> entries;
        Qo_Int32 newID = 0;
    };
    const std::map<Qo_Int32, SourceChain_t>& GetChains() const { return m_Chains; }

private:
    // The chain made in the project, its ID; 0 after the log line when it
    // cannot be made.
    Qo_Int32 ImportChain(const SourceChain_t& chain);

    Qo_String m_File;
    std::map<Qo_Int32, SourceChain_t> m_Chains;
    // Source animation ID to the index of its block in the file; the first
    // block of an ID counts.
    std::map<Qo_Int32, Qo_Int32> m_AnimationBlocks;
    std::vector<Qo_String> m_Dropped;
};

} // namespace qev

#endif
