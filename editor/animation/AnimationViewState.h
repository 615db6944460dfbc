#ifndef ANIMATIONVIEWSTATE_H
#define ANIMATIONVIEWSTATE_H

#include <vector>

namespace qev
{

// What the animation window shows of the chains: the current chain by its
// place in the chain list (-1 for none) and the selected animations by their
// places in it, in selection order.
struct AnimationViewState
{
    int chain = -1;
    std::vector<unsigned> selected;
};

} // namespace qev

#endif
