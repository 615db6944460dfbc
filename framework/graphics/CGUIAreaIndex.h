#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "CGUIRect.h"
#include "Qo_TListNode.h"

// A grid over the plane that finds, for a rectangle, the areas of an area list that may overlap it without
// walking the whole list. The list stays the owner of its nodes and their order; the index only refers to
// them, and its user files each node here as it links it there and takes the entry out as it unlinks the
// node. Every area is filed in each grid cell it touches, so two areas that share interior share a cell; an
// area that touches many cells is kept aside and offered for every rectangle. The cells are hashed, so
// filing and finding cost the same however many areas are filed; a rectangle that spans more cells than
// there are areas is offered every area instead. Only areas with finite corners can be filed.
class CGUIAreaIndex
{
public:
    using Node = Qo_TListNode<CGUIRect>;

    struct CellRange_t
    {
        int32_t x1;
        int32_t y1;
        int32_t x2;
        int32_t y2;
        uint64_t CellCount() const;
    };
    // One filed area.
    struct Entry_t
    {
        Node* pNode;
        CellRange_t cells;
        bool bAside;
        // The search that offered the area last, so that a search offers it once.
        uint32_t uiSearch;
    };

    // Whether an area can be filed: all four corners finite.
    static bool CanHold(const CGUIRect& area);

    void Clear();
    // The number of areas filed.
    size_t GetCount() const { return m_uiCount; }

    // The node's area must be one that CanHold accepts.
    void Add(Node* pNode);
    // The entry is one that FindCandidates gave since the last change.
    void Remove(Entry_t* pEntry);
    // The entry's area now lives in another node of the list, with the same area: it stays filed where it is.
    static void Relink(Entry_t* pEntry, Node* pNode) { pEntry->pNode = pNode; }

    // The filed areas that may overlap the rectangle, each once, in no particular order, valid until the
    // next change; the caller tests them. The rectangle must be one that CanHold accepts.
    const std::vector<Entry_t*>& FindCandidates(const CGUIRect& area);

private:
    static constexpr uint32_t NONE = 0xFFFFFFFFu;

    // A cell's areas are a chain of links in one shared pool, so that filing an area allocates nothing once
    // the pool has grown; a cell holds few areas, since filed areas never overlap.
    struct Link_t
    {
        Entry_t* pEntry;
        uint32_t uiNext;
    };
    struct Cell_t
    {
        uint64_t key;
        uint32_t uiFirst;
    };

    static CellRange_t CellsOf(const CGUIRect& area);
    static uint64_t CellKey(int32_t x, int32_t y);
    static uint32_t SlotOf(uint64_t key, uint32_t uiMask);
    // The cell of the key, or NONE.
    uint32_t FindCell(uint64_t key) const;
    uint32_t FindOrAddCell(uint64_t key);
    void GrowSlots();
    void File(uint32_t uiCell, Entry_t* pEntry);
    void Unfile(uint32_t uiCell, const Entry_t* pEntry);
    static void UnfileAside(std::vector<Entry_t*>& entries, Entry_t* pEntry);
    void Offer(Entry_t& entry);

    // The entries keep their addresses in the pool, which the cells hold; taken out, an entry waits in the
    // free list for the next area.
    std::deque<Entry_t> m_Pool;
    std::vector<Entry_t*> m_Free;
    size_t m_uiCount = 0;
    // The cells, found through an open-addressed table of cell numbers (NONE marks a free slot); an emptied
    // cell stays, as areas come back to the same places.
    std::vector<Cell_t> m_Cells;
    std::vector<uint32_t> m_Slots;
    std::vector<Link_t> m_Links;
    uint32_t m_uiFreeLink = NONE;
    std::vector<Entry_t*> m_Aside;
    std::vector<Entry_t*> m_Candidates;
    uint32_t m_uiSearch = 0;
};
