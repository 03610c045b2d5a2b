#pragma once

/// The simulated team, which asks the player for lives and answers the player's own requests. It acts by
/// the wall clock, and saves whatever it does.
namespace Korvane::Vardelle::Teammates {

/// Gives a player who has no teammate the first one.
void Seed();

/// Adds the player's request. Its first life comes in half an hour to an hour, and the rest soon after.
void AskForLives();

/// Makes the request and sends the life that are due, if any.
void Act();

}  // namespace Korvane::Vardelle::Teammates
