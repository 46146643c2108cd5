#include "platform/desktop/FramePacing.h"

#include <algorithm>

#include "engine/Node.h"

double FramePacing::NextFrameIn(const eng::Work& work, bool busy, double scripted)
{
    if (busy || work.moving) return kFrame;
    double in = work.ambient ? kAmbientFrame : kLongestSleep;
    if (work.next >= 0) in = std::min(in, work.next);
    if (scripted >= 0) in = std::min(in, scripted);
    // A wait that ends within a frame is met by the next frame, as it would be at full pace.
    return std::max(in, kFrame);
}
