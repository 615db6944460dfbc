#ifndef OBSERVERLIST_H
#define OBSERVERLIST_H

#include <cstddef>
#include <vector>

namespace qev
{

// The ordered, unowned observer list of the animation editor's subjects.
// Observers are appended without a duplicate check and removed by their
// first registration. A walk stays sound while observers come and go from
// inside the calls it makes (a row deletes and makes bars while its
// animation tells them something): an observer removed during the walk is
// not called any more, one added during it is called only from the next
// walk on. Null entries are never called. GUI thread only.
template <typename TObserver>
class ObserverList
{
public:
    ObserverList() = default;
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;

    void Add(TObserver* pObserver) { m_Entries.push_back(pObserver); }

    // The first registration goes; during a walk its place is emptied and
    // the list closes up once no walk runs any more.
    void Remove(const TObserver* pObserver)
    {
        for (std::size_t i = 0; i < m_Entries.size(); ++i)
        {
            if (m_Entries[i] != pObserver || pObserver == nullptr)
                continue;
            if (m_uiWalks != 0)
            {
                m_Entries[i] = nullptr;
                m_bHoles = true;
            }
            else
            {
                m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return;
        }
    }

    void Clear()
    {
        if (m_uiWalks == 0)
        {
            m_Entries.clear();
            return;
        }
        for (TObserver*& pEntry : m_Entries)
            pEntry = nullptr;
        m_bHoles = true;
    }

    bool Contains(const TObserver* pObserver) const
    {
        for (const TObserver* pEntry : m_Entries)
        {
            if (pEntry == pObserver && pEntry != nullptr)
                return true;
        }
        return false;
    }

    // The registrations, duplicates included.
    std::size_t Count() const
    {
        std::size_t uiCount = 0;
        for (const TObserver* pEntry : m_Entries)
            uiCount += pEntry != nullptr ? 1 : 0;
        return uiCount;
    }

    // Calls call(observer) for every observer registered when the walk
    // began and not removed since, in list order.
    template <typename TCall>
    void ForEach(TCall call)
    {
        WalkScope scope(*this);
        const std::size_t uiEnd = m_Entries.size();
        for (std::size_t i = 0; i < uiEnd; ++i)
        {
            // Read anew at every step: the call may have emptied a place.
            TObserver* pObserver = m_Entries[i];
            if (pObserver != nullptr)
                call(*pObserver);
        }
    }

private:
    // Counts the walks under way; the last one to end closes the gaps, also
    // when a call throws.
    class WalkScope
    {
    public:
        explicit WalkScope(ObserverList& list) : m_List(list) { ++m_List.m_uiWalks; }
        ~WalkScope()
        {
            if (--m_List.m_uiWalks == 0 && m_List.m_bHoles)
                m_List.CloseGaps();
        }
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;

    private:
        ObserverList& m_List;
    };

    void CloseGaps()
    {
        std::size_t uiKept = 0;
        for (TObserver* pEntry : m_Entries)
        {
            if (pEntry != nullptr)
                m_Entries[uiKept++] = pEntry;
        }
        m_Entries.resize(uiKept);
        m_bHoles = false;
    }

    std::vector<TObserver*> m_Entries;
    unsigned m_uiWalks = 0;
    bool m_bHoles = false;
};

} // namespace qev

#endif
