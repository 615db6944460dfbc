#ifndef ANIMATIONCLASSID_H
#define ANIMATIONCLASSID_H

// The class IDs that animation blocks carry under "AnimationClassID"; 0
// stands for no animation.
enum AnimationClassID
{
    ANIMATION_MOVE = -1,
    ANIMATION_SIZE = -2,
    ANIMATION_MOVE_IN_OUT = -3,
    ANIMATION_BLINKING = -4,
    ANIMATION_STDGUIOBJECT = -5,
    ANIMATION_ATTRIBUTE = -6,
    ANIMATION_TRIGGER = -7
};

#endif // ANIMATIONCLASSID_H
