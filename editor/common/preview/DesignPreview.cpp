/*
 * Ends or briefly suspends the design preview when Find returns one; a DesignValues scope uses the
 * same preview from constructor to destructor.
 */
#include "DesignPreview.h"

namespace qev
{

void DesignPreview::End(Recording recording)
{
    if (DesignPreview* pPreview = Find())
        pPreview->EndPreview(recording);
}

DesignPreview::DesignValues::DesignValues() : m_pPreview(Find())
{
    if (m_pPreview != nullptr)
        m_pPreview->ShowDesignValues();
}

DesignPreview::DesignValues::~DesignValues()
{
    if (m_pPreview != nullptr)
        m_pPreview->ShowPreviewAgain();
}

} // namespace qev
