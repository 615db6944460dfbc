/*
 * Detaches a model's views on construction and attaches them again on destruction.
 */
#include "DetachedTableViews.h"

#include "CGUITableModel.h"

namespace qev
{

DetachedTableViews::DetachedTableViews(CGUITableModel& model) : m_Model(model)
{
    // The list is complete before the first detach, so the indexes refer to an unchanged model.
    for (Qo_UInt32 i = 0; i < m_Model.GetViewCount(); ++i)
        m_Views.push_back(m_Model.GetView(i));
    for (CGUITableView* pView : m_Views)
        m_Model.DetachView(pView);
}

DetachedTableViews::~DetachedTableViews()
{
    for (CGUITableView* pView : m_Views)
        m_Model.AttachView(pView);
}

} // namespace qev
