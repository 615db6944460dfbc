#ifndef VIEWITEMGENERATORATTRIBUTEVALUE_H
#define VIEWITEMGENERATORATTRIBUTEVALUE_H

#include "ViewItemGeneratorAttributeCell.h"

#include "Qo_String.h"

namespace qev
{
struct AttributeIndex;
struct AttributeRecord;

// Makes the value cells of the attribute view: for each row it picks the
// control from the type code and the tag of the row's attribute record, so
// that a value is edited as text, as a check box, as a choice among the
// names the project or the vocabulary has for it, or through a button that
// opens the dialog that picks it. Group rows get no cell.
class ViewItemGeneratorAttributeValue : public ViewItemGeneratorAttributeCell
{
public:
    explicit ViewItemGeneratorAttributeValue(AttributeManager* pManager);
    ~ViewItemGeneratorAttributeValue() override;

    // Null for a group row and for a "ResourceSetName" row that does not
    // follow a "ResourceType" row with a number. A row without a record
    // throws AttributeNotFound.
    CGUIViewItem* CreateViewItem(CGUITableView* pTableView, const CGUIViewIndex& index) override;
    // A skinned input field 200 wide, empty; the view's cells edit in place,
    // so it is not asked for.
    CGUIObject* CreateEditor(CGUIViewItem* pItem) override;

private:
    // The cells of the integer kinds, chosen by tag.
    CGUIViewItem* CreateIntegerItem(CGUITableView* pTableView, const CGUIViewIndex& index,
                                    const AttributeIndex& attribute, const Qo_String& qualifiedTag) const;
    // The cells of text attributes: dialog names, resource set names or free
    // text.
    CGUIViewItem* CreateStringItem(CGUITableView* pTableView, const CGUIViewIndex& index,
                                   const AttributeRecord& record) const;
};
} // namespace qev

#endif
