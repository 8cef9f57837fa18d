#pragma once
// The ice cream's template "EnvironmentIceCream" from compact tables: Emily and her cup, the plate
// with its three looks, the spatula with its two tools and its clips (the scrape calls
// IceCreamAddingStarted once per scoop), the toppings with their pieces and places in the cup, the
// candy stick, and the toppings' hint. Registering it replaces the stand-in and the scripted player's
// moves.
#include <string>
#include <vector>

namespace IceCreamContent {

void Register();
std::vector<std::string>
Check();  // scoops, looks, tools, the scrape's events, the toppings' pieces; one line per fault

}  // namespace IceCreamContent
