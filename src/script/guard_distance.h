#pragma once

class gmChara;

/// Whether an attacking enemy player has the defender within its attack distance. False without a
/// defender or a fight.
bool inGuardDist(const gmChara* defender);
