#pragma once

#include "FightBot.h"

namespace Playtest {

/// From the home menu, wins that many levels and ends at home. Like a thrifty player it buys each skill as soon as it
/// can, opens the free chest, sits through the ads that it is shown but asks for none, and tries a lost level again.
/// It logs one line for each level that it wins.
void PlayCampaign(Session& session, int levels, FightBot::Style style);

/// Takes whatever is on the screen, and finds the way to the home menu.
void GoHome(Session& session);

}  // namespace Playtest
