/*
 * The record's streaming hooks are empty; neither touches the stream.
 */
#include "AnimationChainResourceProperties.h"

namespace qev
{

void AnimationChainResourceProperties::ReadFromStream(int /*version*/) {}

void AnimationChainResourceProperties::WriteToStream() {}

} // namespace qev
