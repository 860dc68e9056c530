#pragma once

/// Keeps a saved note of the rewards that are on their way to a counter. They are credited only when they
/// land, so without it, closing the app in those two seconds would lose them. `type` is that of a DiaItem.
namespace tumblor::InFlight {

void takeOff(int type, double amount);

/// Credits the amount, and takes it off the note.
void land(int type, double amount);

/// Credits what an earlier run of the app has left in the air.
void landLeftovers();

} // namespace tumblor::InFlight
