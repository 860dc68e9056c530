#pragma once

/// Keeps a saved note of the rewards that the player has claimed. They are credited only when they land on
/// their counter, so without it, closing the app in those seconds would lose them. `type` is that of a
/// DiaItem.
namespace tumblor::InFlight {

/// Puts the amount on the note. Its flight has to follow.
void claim(int type, double amount);

/// Credits the amount, and takes it off the note.
void land(int type, double amount);

/// Credits what an earlier run of the app has left in the air.
void landLeftovers();

} // namespace tumblor::InFlight
