#pragma once

// The user's accessibility settings that the effects follow: the system's animation effects
// (reduced motion when off) and high-contrast themes. Each effect reads them when it starts, so a
// change takes effect without a restart; a caller that knows better overrides them per call.
namespace fx {

// Whether an effect moves: as the system's "Animation effects" setting says, or always, or never.
enum class Motion { FollowSystem, Always, Never };

// Whether an effect draws in the system's high-contrast colours: as the system's high-contrast
// theme says, or always, or never.
enum class HighContrast { FollowSystem, Always, Never };

// Whether the system's animation effects are on (SPI_GETCLIENTAREAANIMATION); true where the
// system cannot say.
bool SystemAnimates();

// Whether a high-contrast theme is on (SPI_GETHIGHCONTRAST, HCF_HIGHCONTRASTON).
bool SystemHighContrast();

// Whether an effect asked with `motion` moves now.
bool Animates(Motion motion);

// Whether an effect asked with `highContrast` draws in the system's colours now.
bool InHighContrast(HighContrast highContrast);

}  // namespace fx
