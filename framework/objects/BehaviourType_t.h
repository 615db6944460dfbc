#ifndef BEHAVIOURTYPE_T_H
#define BEHAVIOURTYPE_T_H

// The event kinds as command behaviours store them: one per callback of
// CGUIBehaviour (the wheel split by direction), and BT_DUMMY for no event.
// The numbers are part of the stream format.
enum BehaviourType_t
{
    BT_CLICK = 0,
    BT_LONG_CLICK = 1,
    BT_DOUBLE_CLICK = 2,
    BT_BUTTON_DOWN = 3,
    BT_BUTTON_UP = 4,
    BT_FOCUS_PREVIOUS = 5,
    BT_FOCUS_NEXT = 6,
    BT_DECREASE = 7,
    BT_INCREASE = 8,
    BT_DRAG = 9,
    BT_MOUSE_ENTER = 10,
    BT_MOUSE_LEAVE = 11,
    BT_MOUSE_MOVE = 12,
    BT_WHEEL_UP = 13,
    BT_WHEEL_DOWN = 14,
    BT_USER_EVENT = 15,
    BT_KEY_DOWN = 16,
    BT_KEY_UP = 17,
    BT_CHAR = 18,
    BT_GETFOCUS = 19,
    BT_LOSEFOCUS = 20,
    BT_DRAGEND = 21,
    BT_ONCREATE = 22,
    BT_ONDELETE = 23,
    BT_ONSHOW = 24,
    BT_ONHIDE = 25,
    BT_SCALE = 26,
    BT_ONDATAPOOL = 27,
    BT_DUMMY = 28
};

#endif // BEHAVIOURTYPE_T_H
