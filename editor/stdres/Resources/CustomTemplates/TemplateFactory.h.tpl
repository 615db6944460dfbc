#ifndef CUSTOMSTANDARDFACTORY_H
#define CUSTOMSTANDARDFACTORY_H

#include "CGUIFactory.h"

// The class tables of the stripped factory, one per kind: an
// ENTRY(class ID, class) for each framework class that the project's dialogs
// use. The editor writes them between these two markers.
/*<*STRIPPED_RESOURCES_DEFINES_BLK_BEGIN*/
/*<*STRIPPED_RESOURCES_DEFINES_BLK_END*/

// A table the editor has not written leaves its kind without classes.
#ifndef STRIPPED_CONTROL_TABLE
#define STRIPPED_CONTROL_TABLE
#endif
#ifndef STRIPPED_COMMAND_TABLE
#define STRIPPED_COMMAND_TABLE
#endif
#ifndef STRIPPED_BEHAVIOUR_TABLE
#define STRIPPED_BEHAVIOUR_TABLE
#endif
#ifndef STRIPPED_LAYOUTER_TABLE
#define STRIPPED_LAYOUTER_TABLE
#endif
#ifndef STRIPPED_TEXTTYPE_TABLE
#define STRIPPED_TEXTTYPE_TABLE
#endif

// The factory of a player built for one project, in place of the standard
// factory: it builds only the framework's classes that the tables above list,
// so that the player carries no code of classes that the project never uses.
// Every standard animation stays available, since animations are not part of
// the dialogs the tables are made from.
class CustomStandardFactory : public CGUIFactory
{
public:
    CustomStandardFactory() = default;
    ~CustomStandardFactory() override;

    CGUIObject* CreateControl(const Qo_Int32& iClassID) override;
    CGUILayouter* CreateLayouter(const Qo_Int32& iClassID) override;
    CGUIBehaviourDecorator* CreateBehaviour(const Qo_Int32& iClassID) override;
    CGUICommand* CreateCommand(const Qo_Int32& iClassID) override;
    CGUIText* CreateText(const Qo_Int32& iClassID) override;
    CGUIAnimation* CreateAnimation(const Qo_Int32& iClassID) override;
};

#endif
