#ifndef DETACHEDTABLEVIEWS_H
#define DETACHEDTABLEVIEWS_H

#include <vector>

class CGUITableModel;
class CGUITableView;

namespace qev
{

// Takes every view off a table model for a refill and puts them back in
// their former order however the refill ends, so that each view rebuilds its
// rows once instead of once per added row.
class DetachedTableViews
{
public:
    explicit DetachedTableViews(CGUITableModel& model);
    ~DetachedTableViews();
    DetachedTableViews(const DetachedTableViews&) = delete;
    DetachedTableViews& operator=(const DetachedTableViews&) = delete;

private:
    CGUITableModel& m_Model;
    std::vector<CGUITableView*> m_Views;
};

} // namespace qev

#endif
