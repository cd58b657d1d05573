#pragma once

namespace fx {

// Paints what is waiting to be painted on the calling thread (a window just shown or uncovered)
// and lets a frame reach the screen: Wine copies window surfaces to the display only when the
// thread looks at its queue. Input messages stay queued. Called after each frame of an animation.
void PresentFrame();

}  // namespace fx
